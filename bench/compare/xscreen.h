#pragma once

// Watches the windows of other processes on the X server named by DISPLAY: when one is mapped and
// when its content has been painted.

#include <sys/types.h>

#include <string>

struct _XDisplay;

namespace compare {

class XScreen {
  public:
    XScreen();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    bool isOpen() const { return display_ != nullptr; }

    // The first viewable top-level window that the process has put on the screen (its
    // _NET_WM_PID), 0 while there is none. Helper windows of a few pixels are passed over.
    unsigned long mappedWindowOf(pid_t pid);

    // True once most of the window shows something other than the black root behind it. The
    // windows measured have no background of their own, so until their first frame arrives they
    // show what lay beneath.
    bool isPainted(unsigned long window);

    // Width x height of the window, for the report.
    std::string sizeOf(unsigned long window);

  private:
    _XDisplay* display_ = nullptr;
    unsigned long netWmPid_ = 0;
};

} // namespace compare
