#pragma once

#include "font.h"
#include "geometry.h"

#include <QImage>
#include <QPainter>

#include <string_view>

namespace platform {

class DialogWindow;

enum class TextAlign { Left, Centre, Right };

// A drawing context for the whole client area. It paints straight into the window's backing
// canvas, also outside paint events, and has the window shown anew when it is released.
// Defaults: black text, opaque white text background, left alignment, the window's font.
class DrawingContext {
  public:
    explicit DrawingContext(DialogWindow& window);
    ~DrawingContext();
    DrawingContext(const DrawingContext&) = delete;
    DrawingContext& operator=(const DrawingContext&) = delete;

    void fillRect(const Rect& r, Rgb colour);

    void selectFont(const Font& font);
    void setTextColour(Rgb colour);
    void setTextAlign(TextAlign align);
    // Transparent: text only. Opaque: the text's own cell is first filled with the background
    // colour.
    void setBackgroundTransparent(bool transparent);
    void setBackgroundColour(Rgb colour);
    // One line of UTF-8 text; (x, y) is the reference point of the alignment at the top of the
    // cell.
    void drawText(int x, int y, std::string_view utf8);
    // UTF-8 text wrapped at its words into `area`, line under line from the area's top, aligned
    // within its width; when the lines do not all fit, the last one that does ends in "…".
    // Nothing falls outside the area; opaque, the whole area is filled first. For fonts of
    // natural width and no escapement.
    void drawTextInRect(const Rect& area, std::string_view utf8);

    // A solid line of the given width.
    void drawLine(Point from, Point to, Rgb colour, int width);

    // Copies the picture's rectangle (0, 0, w, h) to (x, y), unchanged. A null picture draws
    // nothing.
    void drawPicture(const QImage& picture, int x, int y, int w, int h);

  private:
    DialogWindow& window_;
    QPainter& painter_;
    Font font_;
    Rgb textColour_{0, 0, 0};
    Rgb backgroundColour_{255, 255, 255};
    TextAlign align_ = TextAlign::Left;
    bool transparent_ = false;
};

} // namespace platform
