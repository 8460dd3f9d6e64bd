#pragma once

#include "dialogwindow.h"

#include <QSize>

#include <vector>

// A dialog window that records what its hooks see.
class TestWindow : public platform::DialogWindow {
  public:
    TestWindow() : platform::DialogWindow(QStringLiteral("Test"), QSize(917, 629)) {}

    int paints = 0;
    int completions = 0;
    int firstFrames = 0;
    // Whether the window was complete when a hook first saw input.
    bool completeAtFirstInput = false;
    std::vector<platform::KeyMessage> keys;
    std::vector<platform::Point> presses;
    std::vector<platform::Point> releases;
    int consumeKey = 0; // a key that the hook consumes, on key-down and key-up

  protected:
    void onPaint() override { ++paints; }
    void onCompleteWindow() override { ++completions; }
    void onFirstFrame() override { ++firstFrames; }
    void onLeftButtonDown(platform::Point p) override {
        noteInput();
        presses.push_back(p);
    }
    void onLeftButtonUp(platform::Point p) override {
        noteInput();
        releases.push_back(p);
    }
    bool preTranslateKey(const platform::KeyMessage& m) override {
        noteInput();
        keys.push_back(m);
        return m.key == consumeKey;
    }

  private:
    void noteInput() {
        if (keys.empty() && presses.empty() && releases.empty()) {
            completeAtFirstInput = completions == 1;
        }
    }
};

// The bounding box of every pixel of the canvas that differs from the background colour.
struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1; // inclusive, logical pixels
    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

inline InkBox inkBox(const platform::DialogWindow& w, platform::Rect area,
                     platform::Rgb background) {
    InkBox box{area.x + area.w, area.y + area.h, area.x - 1, area.y - 1};
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (w.canvasPixel({x, y}) != background) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    if (box.right < box.left) {
        return {};
    }
    return box;
}
