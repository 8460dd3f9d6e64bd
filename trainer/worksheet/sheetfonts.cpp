#include "worksheet/sheetfonts.h"

#include <array>

namespace worksheet {

namespace {

struct FontSpec {
    const char* family;
    qreal size; // points
    bool bold;
};
// Sans-serif for the words around the mathematics, as in the "Lösungsweg" window.
constexpr std::array<FontSpec, kFontCount> kFonts{{
    {"DejaVu Sans", 15, true},
    {"DejaVu Sans", 10, false},
    {"DejaVu Sans", 8.5, false},
    {"DejaVu Sans", 10.5, true},
    {"DejaVu Sans", 9, false},
}};

} // namespace

QFont font(FontRole role) {
    const FontSpec& spec = kFonts[role];
    QFont f(QString::fromLatin1(spec.family));
    f.setPixelSize(qRound(spec.size * kFontPixelsPerPoint));
    f.setBold(spec.bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFontMetricsF metrics(FontRole role) {
    return QFontMetricsF(font(role));
}

} // namespace worksheet
