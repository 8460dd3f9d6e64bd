#include "font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

// The faces the board was laid out with, their free stand-ins, and the original faces' cell
// metrics (win ascent and descent in font units), which fix where their baseline lies in the cell.
struct FaceSubstitute {
    const char* face;
    const char* substitute;
    double ascent;
    double descent;
};

constexpr FaceSubstitute kSubstitutes[] = {
    {"Verdana", "DejaVu Sans", 2059.0, 430.0},
    {"Microsoft Sans Serif", "Liberation Sans", 1888.0, 430.0},
};

const FaceSubstitute* substituteFor(const QString& face) {
    for (const auto& s : kSubstitutes) {
        if (face.compare(QLatin1String(s.face), Qt::CaseInsensitive) == 0) {
            return &s;
        }
    }
    return nullptr;
}

// Pixels per em at which the original faces' smoothing table turns smoothing off.
constexpr int kFirstUnsmoothed = 9;
constexpr int kLastUnsmoothed = 16;

// Large enough that the metrics' rounding to whole pixels does not matter.
constexpr int kReferencePixelSize = 1000;

// Cell height (ascent + descent) per em of one installed face and weight.
double cellPerEm(const QFont& face) {
    static QHash<QString, double> cache;
    const QString key = face.family() + QLatin1Char('/') + QString::number(face.weight());
    if (auto it = cache.constFind(key); it != cache.constEnd()) {
        return it.value();
    }
    QFont reference(face);
    reference.setPixelSize(kReferencePixelSize);
    const QFontMetricsF metrics(reference);
    double ratio = (metrics.ascent() + metrics.descent()) / kReferencePixelSize;
    if (ratio <= 0.0) {
        ratio = 1.0;
    }
    cache.insert(key, ratio);
    return ratio;
}

// Asking the font database resolves the family through the system's font configuration, which
// is slow; the program asks for the same two faces again and again, and adds no fonts of its own.
bool isInstalled(const QString& family) {
    static QHash<QString, bool> known;
    if (auto it = known.constFind(family); it != known.constEnd()) {
        return it.value();
    }
    const bool installed = QFontDatabase::hasFamily(family);
    known.insert(family, installed);
    return installed;
}

QString installedFamily(const QString& wanted, bool* substituted) {
    *substituted = false;
    if (isInstalled(wanted)) {
        return wanted;
    }
    if (const auto* s = substituteFor(wanted)) {
        *substituted = true;
        return QString::fromLatin1(s->substitute);
    }
    return wanted; // unknown face: fontconfig picks its nearest match
}

} // namespace

Font::Font(const FontSpec& spec, Smoothing smoothing)
    : spec_(spec), smoothing_(smoothing), resolved_(std::make_shared<std::optional<Resolved>>()) {}

const Font::Resolved& Font::resolved() const {
    if (!resolved_) {
        static const Resolved unresolved;
        return unresolved;
    }
    if (resolved_->has_value()) {
        return **resolved_;
    }
    Resolved& r = resolved_->emplace();
    if (spec_.height <= 0) {
        return r;
    }
    const QString wanted = QString::fromUtf8(spec_.face ? spec_.face : "");
    bool substituted = false;
    r.qfont = QFont(installedFamily(wanted, &substituted));
    r.qfont.setStyleHint(QFont::SansSerif);
    r.qfont.setWeight(static_cast<QFont::Weight>(std::clamp(spec_.weight, 100, 900)));
    // Board text is placed glyph by glyph as the layout expects, without pair kerning.
    r.qfont.setKerning(false);

    const double pixelSize = spec_.height / cellPerEm(r.qfont);
    r.qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));

    // Small board text is drawn without smoothing, as the original faces were at these sizes.
    // That also keeps text drawn again on the same spot (transparently) from growing bolder.
    if (smoothing_ == Smoothing::AsDesigned && r.qfont.pixelSize() >= kFirstUnsmoothed &&
        r.qfont.pixelSize() <= kLastUnsmoothed) {
        r.qfont.setStyleStrategy(QFont::NoAntialias);
    }

    const QFontMetricsF metrics(r.qfont);
    const auto* original = substituted ? substituteFor(wanted) : nullptr;
    r.baseline = original ? spec_.height * original->ascent / (original->ascent + original->descent)
                          : metrics.ascent();

    const int width = std::abs(spec_.width);
    if (width != 0 && metrics.averageCharWidth() > 0.0) {
        r.horizontalScale = width / metrics.averageCharWidth();
    }
    return r;
}

} // namespace platform
