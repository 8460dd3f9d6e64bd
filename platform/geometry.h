#pragma once

// Plain client-area geometry shared by the platform layer and the program.
namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// A rectangle as left, top, width, height in client pixels.
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// Hit rectangles are closed ranges: both edges x .. x + w and y .. y + h belong to them.
constexpr bool hits(const Rect& r, Point p) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

} // namespace platform
