/*
 * Finds another process's window on the X server and judges from its pixels whether it has drawn
 * its content. The constructor opens one connection and looks up the process-id property, and the
 * queries share both; they need an open display, so isOpen() has to be checked first. A caller
 * takes a window id from mappedWindowOf and passes it to isPainted and sizeOf. These ask the
 * server afresh on each call, so a window that has gone gives false or "?".
 */
#include "xscreen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace compare {

namespace {

// A watched window may vanish between two requests; that is no reason to end the measurement,
// as Xlib's default handler would.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

constexpr int kSmallestSide = 64;
constexpr int kSampledRows = 8;

} // namespace

XScreen::XScreen() : display_(XOpenDisplay(nullptr)) {
    if (display_) {
        // The handler applies to the whole process, not just this display. With it, failed
        // requests surface as the zero or null results tested below.
        XSetErrorHandler(ignoreXErrors);
        netWmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
    }
}

XScreen::~XScreen() {
    if (display_) {
        XCloseDisplay(display_);
    }
}

unsigned long XScreen::mappedWindowOf(pid_t pid) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Lists direct children of the root only, which is where top-level windows sit unless a window
    // manager reparents them.
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
        return 0;
    }
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, children[i], &attributes) ||
            attributes.map_state != IsViewable || attributes.width < kSmallestSide ||
            attributes.height < kSmallestSide) {
            continue;
        }
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, children[i], netWmPid_, 0, 1, False, XA_CARDINAL, &type,
                               &format, &items, &after, &data) == Success &&
            data) {
            // Xlib hands format-32 data over as an array of longs, even where a long has 64 bits,
            // hence the cast.
            if (format == 32 && items == 1 &&
                static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
                found = children[i];
            }
            XFree(data);
        }
    }
    if (children) {
        XFree(children);
    }
    return found;
}

bool XScreen::isPainted(unsigned long window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes)) {
        return false;
    }
    // A few whole rows are enough to tell a painted window from an empty one, and cheap to fetch
    // while the program under test is still starting.
    long lit = 0;
    long seen = 0;
    for (int row = 0; row < kSampledRows; ++row) {
        // Samples the middle of eight equal bands: a height of 629 gives rows 39, 117 and so on to
        // 589.
        const int y = attributes.height * (2 * row + 1) / (2 * kSampledRows);
        XImage* image = XGetImage(display_, window, 0, y, static_cast<unsigned>(attributes.width),
                                  1, AllPlanes, ZPixmap);
        if (!image) {
            return false;
        }
        for (int x = 0; x < attributes.width; ++x) {
            // The mask drops the top byte, so alpha or padding bits cannot make a black pixel
            // count as lit.
            lit += (XGetPixel(image, x, 0) & 0xffffff) != 0 ? 1 : 0;
        }
        seen += attributes.width;
        XDestroyImage(image);
    }
    return seen > 0 && 2 * lit > seen;
}

std::string XScreen::sizeOf(unsigned long window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes)) {
        return "?";
    }
    return std::to_string(attributes.width) + " x " + std::to_string(attributes.height);
}

} // namespace compare
