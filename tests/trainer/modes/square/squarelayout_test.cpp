// Where the boards and the feedback of the determinant, inverse and special-matrix pages land,
// measured in ink: every text and line is painted on its own with the dialog's real fonts, and
// its pixels must stay inside the page's area without touching the ink of any other piece.

#include "codenumbers.h"
#include "exercise/cellmath.h"
#include "modes/square/page/sketchpainter.h"
#include "modes/square/rules/answerbuttons.h"
#include "modes/square/rules/squarelayout.h"

#include "../support/dialogdriver.h"

#include "matwerk.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// One sketch and the area that all its ink must stay in. The name appears in the failure message.
struct LayoutCase {
    std::string name;
    Sketch sketch;
    platform::Rect area;
};

// Ink is anything clearly brighter than the black the piece is painted on.
bool isInk(QRgb pixel) {
    // Faint edge pixels from smoothed glyphs stay below this limit, so pieces whose soft edges
    // merely meet are not reported.
    constexpr int Threshold = 96;
    return qRed(pixel) > Threshold || qGreen(pixel) > Threshold || qBlue(pixel) > Threshold;
}

// Fills and pictures are left out before this is called, so whatever is not a text is a line.
std::string describe(const SketchItem& item) {
    if (const auto* text = std::get_if<SketchText>(&item)) {
        return "text '" + text->text + "' at " + std::to_string(text->x) + "," +
               std::to_string(text->y);
    }
    return "line";
}

// The band of canvas rows that one piece can reach. It is used both to clear and to scan, so the
// two steps agree: a text at y = 400 gives the rows 370 up to 514. Ink outside the band would go
// unseen, so a font taller than kTallestCell needs a larger value here.
std::pair<int, int> rowsNear(const SketchItem& item) {
    constexpr int Slack = 30;
    constexpr int kTallestCell = 84;
    if (const auto* text = std::get_if<SketchText>(&item)) {
        return {text->y - Slack, text->y + kTallestCell + Slack};
    }
    const auto& line = std::get<SketchLine>(item);
    return {std::min(line.from.y, line.to.y) - Slack, std::max(line.from.y, line.to.y) + Slack};
}

// Paints the pieces of a sketch one at a time and records in a map which piece last inked each
// pixel. A pixel that already has an owner is an overlap, and one beyond the area is a piece that
// sticks out.
class InkChecker {
  public:
    explicit InkChecker(TrainerDlgTestAccess& dialog) : dialog_(dialog) {
        // Logical and canvas pixels coincide on the offscreen platform.
        EXPECT_EQ(dialog.canvasPixelRatio(), 1.0);
    }

    // Empty when every piece stays inside the area and apart from the others.
    std::string faultsOf(const LayoutCase& c) {
        // The whole canvas, so that a piece far off its area is seen as well.
        const QImage& canvas = dialog_.canvas();
        const int x0 = 0;
        const int y0 = 0;
        const int x1 = canvas.width();
        const int y1 = canvas.height();
        const platform::Rect scanned{x0, y0, x1 - x0, y1 - y0};
        // One entry per canvas pixel, row by row, holding the index of the piece that inked it or
        // -1. The map outlives the clearing between pieces, which is how a later piece is compared
        // with those already wiped.
        std::vector<int> owner(static_cast<std::size_t>(scanned.w * scanned.h), -1);
        const auto& items = c.sketch.items();
        std::string faults;
        for (std::size_t n = 0; n < items.size(); ++n) {
            // Pictures and filled backgrounds may lie under other pieces, so they take no part in
            // the check.
            if (std::holds_alternative<SketchFill>(items[n]) ||
                std::holds_alternative<SketchPicture>(items[n])) {
                continue;
            }
            {
                // Blackens the band first, or the ink of earlier pieces would be counted as this
                // one's. The braces end the drawing context before the piece is painted.
                const auto [rowFrom, rowTo] = rowsNear(items[n]);
                platform::DrawingContext ctx(dialog_.window());
                ctx.fillRect({x0, rowFrom, x1 - x0, rowTo - rowFrom}, {0, 0, 0});
            }
            // A sketch holding just this piece goes through the same painter as a full one, so the
            // ink is measured with the real fonts and alignment.
            Sketch single;
            if (const auto* text = std::get_if<SketchText>(&items[n])) {
                single.text(*text);
            } else {
                const auto& line = std::get<SketchLine>(items[n]);
                single.line(line.from, line.to, line.width, line.colour);
            }
            paintSketch(dialog_.painting(), single);
            bool outside = false;
            int overlapWith = -1;
            bool anyInk = false;
            // A piece inks nothing far above or below its own cell.
            const auto [rowFrom, rowTo] = rowsNear(items[n]);
            // The band can reach past the canvas for pieces near its top or bottom, so the rows
            // are clamped before scan lines are read.
            for (int y = std::max(y0, rowFrom); y < std::min(y1, rowTo); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
                for (int x = x0; x < x1; ++x) {
                    if (!isInk(row[x])) {
                        continue;
                    }
                    anyInk = true;
                    // Edges of a rectangle count as inside, so one is taken off width and height:
                    // an area from x = 195 with width 600 ends at pixel 794.
                    const bool inside =
                        platform::hits({c.area.x, c.area.y, c.area.w - 1, c.area.h - 1}, {x, y});
                    outside = outside || !inside;
                    int& o = owner[static_cast<std::size_t>((y - y0) * scanned.w + (x - x0))];
                    // The first foreign owner met is kept for the message, while the pixel passes
                    // to the current piece. A third piece on the same spot is therefore reported
                    // against the latest one.
                    if (o >= 0 && overlapWith < 0) {
                        overlapWith = o;
                    }
                    o = static_cast<int>(n);
                }
            }
            // A text that leaves no ink would pass the other two checks without having been
            // tested, so it is a fault of its own. Texts made of spaces are exempt.
            if (!anyInk) {
                if (const auto* text = std::get_if<SketchText>(&items[n]);
                    text && text->text.find_first_not_of(' ') != std::string::npos) {
                    faults += "  no ink: " + describe(items[n]) + "\n";
                }
            }
            if (outside) {
                faults += "  outside: " + describe(items[n]) + "\n";
            }
            if (overlapWith >= 0) {
                faults += "  overlap: " + describe(items[n]) + " with " +
                          describe(items[static_cast<std::size_t>(overlapWith)]) + "\n";
            }
        }
        return faults;
    }

  private:
    // Not owned: the dialog must outlive the checker.
    TrainerDlgTestAccess& dialog_;
};

// The wording comes from the same calls for all cases, so the measured widths follow the texts
// these functions return rather than copies kept here.
const std::string kVerdictRight = Text_berechnen(1, true);
const std::string kVerdictWrong = Text_berechnen(1, false);
const std::string kNotSentence = Text_nicht(99);

Cells filled(int value) {
    Cells a;
    a.fill(value);
    return a;
}

// Learner's values that a layout must survive: small, long and the longest an int can be.
const int kLearnerValues[] = {0, 7, -12, 123456, INT_MIN, INT_MAX};

// Each call of add yields two cases from the same input, the feedback in its band and the board in
// the exercise area.
std::vector<LayoutCase> determinantCases() {
    std::vector<LayoutCase> cases;
    const auto add = [&](const std::string& name, const Cells& a, Format format, int kind,
                         int solution, int answer, bool right) {
        const DeterminantFeedback f{right,
                                    a,
                                    format,
                                    asReason(kind),
                                    solution,
                                    answer,
                                    right ? kVerdictRight : kVerdictWrong,
                                    Text_nicht(kind),
                                    kNotSentence};
        cases.push_back(
            {"feedback " + name, determinantFeedbackSketch(f), kDeterminantFeedbackBand});
        cases.push_back({"board " + name, determinantBoard(a, format, asReason(kind)),
                         kDeterminantExerciseArea});
    };
    for (Format format : {Format::Matrix2x2, Format::Matrix3x3}) {
        const std::string size = format == Format::Matrix2x2 ? "2x2" : "3x3";
        for (int kind = 0; kind < 10; ++kind) {
            // Proportional lines reach two digits.
            const int entry = kind == 4 || kind == 5 ? -45 : -9;
            // A matrix filled with one value has determinant 0. The solution given here is not
            // derived from it and serves to make the text long, as does INT_MIN with its eleven
            // characters.
            add(size + " kind " + std::to_string(kind), filled(entry), format, kind, -4860, INT_MIN,
                false);
        }
        for (int answer : kLearnerValues) {
            add(size + " answer " + std::to_string(answer), filled(-9), format, 7, 2916, answer,
                false);
        }
        add(size + " right", filled(-9), format, 7, 0, 0, true);
    }
    // Seeded so that a failing exercise number names the same matrix on the next run.
    DialogDriver::seed(7);
    for (int n = 0; n < 60; ++n) {
        Cells a{};
        int kind = 0;
        const Format format = n % 2 == 0 ? Format::Matrix2x2 : Format::Matrix3x3;
        Determinante_erstellen(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8],
                               engineCode(format), &kind);
        // Even n is 2x2, so that size meets the values 0, -12 and INT_MIN here and 3x3 meets 7,
        // 123456 and INT_MAX. The loop over answers above covers all six for both sizes.
        add("engine exercise " + std::to_string(n), a, format, kind,
            cellmath::determinant(a, format).value_or(0), kLearnerValues[n % 6], false);
    }
    return cases;
}

// Built like the determinant cases, with feedback and board for each input. The right flag is
// handed in and not worked out from d and u, so a case must set it itself.
std::vector<LayoutCase> inverseCases() {
    std::vector<LayoutCase> cases;
    const auto add = [&](const std::string& name, const Cells& a, Format format, int d,
                         const Cells& u, bool right) {
        const InverseFeedback f{right,       a, format, d, u, right ? kVerdictRight : kVerdictWrong,
                                kNotSentence};
        cases.push_back({"feedback " + name, inverseFeedbackSketch(f), kInverseFeedbackBand});
        cases.push_back({"board " + name, inverseBoard(a, format), kInverseExerciseArea});
    };
    // Corrected a11 of 10 with the rest at +-9 gives three-digit cofactors.
    const Cells wide3{10, 9, -9, 9, -9, 9, -9, 9, 9};
    // The determinant is 10 * -9 - 81 = -171, which gives the solution's fraction a three-digit
    // denominator with a sign.
    const Cells wide2{10, -9, 0, -9, -9, 0, 0, 0, 0};
    const Cells singular{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int value : kLearnerValues) {
        const std::string v = std::to_string(value);
        add("3x3 three-digit cofactors, learner " + v, wide3, Format::Matrix3x3, value,
            filled(value), false);
        add("2x2, learner " + v, wide2, Format::Matrix2x2, value, filled(value), false);
        add("3x3 singular, learner " + v, singular, Format::Matrix3x3, value, filled(value), false);
    }
    add("3x3 singular, right", singular, Format::Matrix3x3, 0,
        cellmath::adjugate(singular, Format::Matrix3x3), true);
    add("2x2 right", wide2, Format::Matrix2x2, 0, filled(0), true);
    DialogDriver::seed(11);
    for (int n = 0; n < 60; ++n) {
        Cells a{};
        const Format format = n % 2 == 0 ? Format::Matrix2x2 : Format::Matrix3x3;
        Inverse_erstellen(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8],
                          engineCode(format));
        // The correct adjugate with one cell raised by 1: a wrong answer of ordinary width, next
        // to the extreme ones above.
        Cells u = cellmath::adjugate(a, format);
        u[0] += 1;
        add("engine exercise " + std::to_string(n), a, format,
            cellmath::determinant(a, format).value_or(0), u, false);
    }
    return cases;
}

// Three cases for each of the eight kinds: wrong feedback, right feedback and the board. The
// sentence is looked up per kind, since its length affects the layout.
std::vector<LayoutCase> specialCases() {
    std::vector<LayoutCase> cases;
    for (int kind = 0; kind < 8; ++kind) {
        for (bool right : {false, true}) {
            const SpecialFeedback f{
                right, filled(-9), asKind(kind), right ? kVerdictRight : kVerdictWrong,
                Text(textSection(Page::Special), specialKindLine(asKind(kind)))};
            cases.push_back({"feedback kind " + std::to_string(kind) + (right ? " right" : ""),
                             specialFeedbackSketch(f), kSpecialFeedbackBand});
        }
        cases.push_back({"board kind " + std::to_string(kind),
                         specialBoard(filled(-9), asKind(kind)), kSpecialExerciseArea});
    }
    return cases;
}

class SquareLayout : public ::testing::Test {
  protected:
    // The driver must stay declared before the checker. Members are built in this order and
    // destroyed in reverse, and the checker keeps a reference into the dialog.
    DialogDriver driver;
    InkChecker checker{driver.inside()};

    // EXPECT lets the run go on after a bad case, so one run lists the faults of all layouts.
    void checkAll(const std::vector<LayoutCase>& cases) {
        for (const LayoutCase& c : cases) {
            const std::string faults = checker.faultsOf(c);
            EXPECT_TRUE(faults.empty()) << c.name << ":\n" << faults;
        }
    }
};

// The checker itself must see a piece that leaves the area and two pieces that touch.
TEST_F(SquareLayout, CheckerSeesPiecesOutsideTheAreaAndOnTopOfEachOther) {
    Sketch outside;
    // The text is anchored at x = 880, while the area ends at 794.
    outside.text({880, 400, "  -123"});
    EXPECT_NE(checker.faultsOf({"outside", outside, {195, 320, 600, 133}}).find("outside"),
              std::string::npos);
    Sketch overlapping;
    overlapping.text({300, 400, "det A ="});
    // Starts 30 pixels to the right of the first text and 5 lower, and so runs into its letters.
    overlapping.text({330, 405, ", nicht"});
    EXPECT_NE(checker.faultsOf({"overlap", overlapping, kDeterminantFeedbackBand}).find("overlap"),
              std::string::npos);
    // The cleared bands of these two overlap, since the first reaches down to 444 and the second
    // starts at 370. The result must still be empty: shared bands are no fault, shared ink is.
    Sketch apart;
    apart.text({300, 330, "det A ="});
    apart.text({300, 400, ", nicht"});
    EXPECT_EQ(checker.faultsOf({"apart", apart, kDeterminantFeedbackBand}), "");
}

// Board and feedback are separate sketches, each held to its own area. They are not checked
// against each other.
TEST_F(SquareLayout, DeterminantBoardAndFeedbackStayInsideTheirAreas) {
    checkAll(determinantCases());
}

// The widest lines come from here, with a determinant and nine long cells side by side.
TEST_F(SquareLayout, InverseBoardAndFeedbackStayInsideTheirAreas) {
    checkAll(inverseCases());
}

// Each kind is filled with -9, so cells that a kind does not show hold a printable value too.
TEST_F(SquareLayout, SpecialBoardAndFeedbackStayInsideTheirAreas) {
    checkAll(specialCases());
}

} // namespace
