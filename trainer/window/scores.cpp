#include "core/picturebuttons.h"
#include "core/scoretext.h"
#include "exercise/codes.h"
#include "exercise/colours.h"
#include "exercise/modename.h"
#include "exercise/textlines.h"
#include "modes/pagerules.h"
#include "textwerk.h"
#include "window/boarddrawing.h"
#include "window/trainerdlg.h"
#include "words.h"

#include <array>

using boarddrawing::drawAligned;
using platform::TextAlign;

namespace {

constexpr platform::Rgb kScoreFrame{126, 0, 33};
constexpr platform::Rgb kScoreInside{255, 255, 102};
constexpr platform::Rgb kScoreModeName{140, 140, 120};
constexpr platform::Rgb kEvaluationModeName{255, 255, 102};

// The side bars start one pixel inside the top bar; the overlap has the same colour and does not
// show.
constexpr std::array<platform::Rect, 4> kScoreFrameParts{{
    {12, 492, 226, 3},
    {12, 494, 3, 122},
    {235, 494, 3, 122},
    {12, 613, 226, 3},
}};
// What the three-pixel frame leaves free: 226 - 6 = 220 wide and 124 - 6 = 118 high. It has to
// change together with the frame parts.
constexpr platform::Rect kScoreInsideArea{15, 495, 220, 118};

// Positions of the score box's texts, all centred.
struct ScoreBoxLayout {
    // The same fields hold window positions in kScoreBox and offsets from a block's point in
    // kBlockOffsets; the origin given to drawCounts makes up the difference.
    platform::Point modeName;
    platform::Point rightLabel;
    platform::Point wrongLabel;
    platform::Point rightCount;
    platform::Point wrongCount;
    platform::Point percentLabel;
    platform::Point percentText;
};
constexpr ScoreBoxLayout kScoreBox{{125, 498}, {47, 527},  {199, 527}, {47, 547},
                                   {199, 547}, {125, 573}, {120, 593}};

// The evaluation page: a block per mode, centred on these points, inside a table of lines. The
// row-reduction page takes the cell left of the product's, the process page the one right of it.
constexpr std::array<platform::Point, kExercisePages.size()> kModeBlocks{{
    {300, 130},
    {535, 130},
    {770, 130},
    {535, 240},
    {300, 350},
    {535, 350},
    {770, 350},
    {300, 240},
    {770, 240},
}};
struct Line {
    platform::Point from;
    platform::Point to;
};
constexpr std::array<Line, 4> kTableLines{{
    {{191, 239}, {885, 239}},
    {{191, 349}, {885, 349}},
    {{415, 115}, {415, 460}},
    {{650, 115}, {650, 460}},
}};
constexpr int kTableLineWidth = 2;
// Offsets of a block's texts from its point (the mode name stands on the point itself).
constexpr ScoreBoxLayout kBlockOffsets{{0, 0},   {-60, 26}, {60, 26}, {-60, 46},
                                       {60, 46}, {0, 70},   {0, 90}};

platform::Point offset(platform::Point p, platform::Point by) {
    return {p.x + by.x, p.y + by.y};
}

// The two counts, their labels and the percentage, placed by `layout` shifted to `origin`.
void drawCounts(platform::DrawingContext& ctx, const ScoreBoxLayout& layout, platform::Point origin,
                int right, int wrong) {
    ctx.setTextAlign(TextAlign::Centre);
    const auto text = [&](platform::Point at, std::string_view s) {
        const platform::Point p = offset(origin, at);
        ctx.drawText(p.x, p.y, s);
    };
    text(layout.rightLabel, words::word(words::Word::ScoreRightLabel));
    text(layout.wrongLabel, words::word(words::Word::ScoreWrongLabel));
    text(layout.rightCount, scoretext::countText(right));
    text(layout.wrongCount, scoretext::countText(wrong));
    text(layout.percentLabel, words::word(words::Word::ScorePercentLabel));
    text(layout.percentText, scoretext::percentageText(right, wrong));
}

} // namespace

void CTrainerDlg::Draw_Score_Box() {
    platform::DrawingContext ctx(*this);
    for (const platform::Rect& part : kScoreFrameParts) {
        ctx.fillRect(part, kScoreFrame);
    }
    ctx.fillRect(kScoreInsideArea, kScoreInside);

    // Opaque text, each on a white cell of its own size, as the box has always looked.
    if (isExercisePage(session.page())) {
        ctx.selectFont(fonts.Font_Verdana20);
        ctx.setTextColour(kScoreModeName);
        drawAligned(ctx, TextAlign::Centre, kScoreBox.modeName.x, kScoreBox.modeName.y,
                    modeName(session.page()));
    }
    ctx.selectFont(fonts.Font_Sans14);
    ctx.setTextColour(colour::kBlack);
    drawCounts(ctx, kScoreBox, {0, 0}, session.scores().Right_Count.countOf(session.page()),
               session.scores().Wrong_Count.countOf(session.page()));
}

void CTrainerDlg::Show_Evaluation_Page() {
    Draw_Board();

    platform::DrawingContext ctx(*this);
    for (const Line& line : kTableLines) {
        ctx.drawLine(line.from, line.to, colour::kBlack, kTableLineWidth);
    }
    controls.Title_Edit.setText(Text(textSection(Page::Evaluation), kTitleLine));
    controls.Instruction_Edit.setText(Text(textSection(Page::Evaluation), kInstructionLine));
    ctx.fillRect(picturebuttons::kCheckButtonPlace, colour::kWhite);

    ctx.setBackgroundTransparent(true);
    for (std::size_t k = 0; k < kExercisePages.size(); ++k) {
        const Page mode = kExercisePages[k];
        const platform::Point block = kModeBlocks[k];
        ctx.selectFont(fonts.Font_Verdana20);
        ctx.setTextColour(kEvaluationModeName);
        drawAligned(ctx, TextAlign::Centre, block.x, block.y, modeName(mode));
        ctx.selectFont(fonts.Font_Sans14);
        ctx.setTextColour(colour::kWhite);
        drawCounts(ctx, kBlockOffsets, block, session.scores().Right_Count[mode],
                   session.scores().Wrong_Count[mode]);
    }
}
