#pragma once

#include <QFont>

#include <memory>
#include <optional>

namespace platform {

// A font described the way the board's geometry was laid out: the character-cell height
// (ascent + descent), an optional average character width, and an escapement.
struct FontSpec {
    const char* face = "Verdana";
    int height = 0; // character-cell height in pixels (> 0)
    int width = 0;  // average character width; 0 = natural, negative counts as its absolute value
    int escapement = 0; // tenths of a degree
    int weight = 400;   // 100 .. 900
};

// A font made from a FontSpec. Faces this platform lacks are mapped to installed free faces
// ("Verdana" -> DejaVu Sans, "Microsoft Sans Serif" -> Liberation Sans), sized so that the
// character cell has the requested height, and stretched horizontally to the requested width.
//
// The face is looked up and measured when the font is first used, not when it is made: the
// window makes all its fonts at start, and most of them are only needed on later pages. Copies
// share what was measured.
// Small text is drawn without smoothing, as the original faces were at those sizes; text laid out
// anew for a legible, smooth look asks for smoothing at every size.
enum class Smoothing { AsDesigned, Always };

class Font {
  public:
    Font() = default;
    explicit Font(const FontSpec& spec, Smoothing smoothing = Smoothing::AsDesigned);

    const FontSpec& spec() const { return spec_; }
    const QFont& qfont() const { return resolved().qfont; }
    // Horizontal glyph scale that reproduces the requested average width (1.0 when natural).
    double horizontalScale() const { return resolved().horizontalScale; }
    // Distance from the top of the character cell to the baseline, in pixels.
    double baseline() const { return resolved().baseline; }
    bool isValid() const { return spec_.height > 0; }

  private:
    struct Resolved {
        QFont qfont;
        double horizontalScale = 1.0;
        double baseline = 0.0;
    };
    const Resolved& resolved() const;

    FontSpec spec_{};
    Smoothing smoothing_ = Smoothing::AsDesigned;
    std::shared_ptr<std::optional<Resolved>> resolved_;
};

} // namespace platform
