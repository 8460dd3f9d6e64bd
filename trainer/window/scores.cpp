#include "textwerk.h"
#include "window/boarddrawing.h"
#include "window/colours.h"
#include "window/picturebuttons.h"
#include "window/scoretext.h"
#include "window/trainerdlg.h"

#include <array>

using boarddrawing::drawAligned;
using platform::TextAlign;

namespace {

constexpr platform::Rgb Score_Frame{126, 0, 33};
constexpr platform::Rgb Score_Inside{255, 255, 102};
constexpr platform::Rgb Score_Mode_Name{140, 140, 120};
constexpr platform::Rgb Evaluation_Mode_Name{255, 255, 102};

constexpr std::array<platform::Rect, 4> Score_Frame_Parts{{
    {12, 492, 226, 3},
    {12, 494, 3, 122},
    {235, 494, 3, 122},
    {12, 613, 226, 3},
}};
constexpr platform::Rect Score_Inside_Area{15, 495, 220, 118};

// Positions of the score box's texts, all centred.
struct ScoreBoxLayout {
    platform::Point modeName;
    platform::Point rightLabel;
    platform::Point wrongLabel;
    platform::Point rightCount;
    platform::Point wrongCount;
    platform::Point percentLabel;
    platform::Point percentText;
};
constexpr ScoreBoxLayout Score_Box{{125, 498}, {47, 527},  {199, 527}, {47, 547},
                                   {199, 547}, {125, 573}, {120, 593}};

// The evaluation page: a block per mode, centred on these points, inside a table of lines.
constexpr std::array<platform::Point, 7> Mode_Blocks{{
    {300, 130},
    {535, 130},
    {770, 130},
    {535, 240},
    {300, 350},
    {535, 350},
    {770, 350},
}};
struct Line {
    platform::Point from;
    platform::Point to;
};
constexpr std::array<Line, 4> Table_Lines{{
    {{191, 239}, {885, 239}},
    {{191, 349}, {885, 349}},
    {{415, 115}, {415, 460}},
    {{650, 115}, {650, 460}},
}};
constexpr int Table_Line_Width = 2;
// Offsets of a block's texts from its point (the mode name stands on the point itself).
constexpr ScoreBoxLayout Block_Offsets{{0, 0},   {-60, 26}, {60, 26}, {-60, 46},
                                       {60, 46}, {0, 70},   {0, 90}};

constexpr int First_Mode = 1;
constexpr int Last_Mode = 7;

double countOf(const std::array<double, 10>& counts, int page) {
    return page >= 0 && page < static_cast<int>(counts.size()) ? counts[page] : 0.0;
}

platform::Point offset(platform::Point p, platform::Point by) {
    return {p.x + by.x, p.y + by.y};
}

// The two counts, their labels and the percentage, placed by `layout` shifted to `origin`.
void drawCounts(platform::DrawingContext& ctx, const ScoreBoxLayout& layout, platform::Point origin,
                double right, double wrong) {
    ctx.setTextAlign(TextAlign::Centre);
    const auto text = [&](platform::Point at, const std::string& s) {
        const platform::Point p = offset(origin, at);
        ctx.drawText(p.x, p.y, s);
    };
    text(layout.rightLabel, "Richtig");
    text(layout.wrongLabel, "Falsch");
    text(layout.rightCount, scoretext::countText(right));
    text(layout.wrongCount, scoretext::countText(wrong));
    text(layout.percentLabel, "Prozentuale Auswertung");
    text(layout.percentText, scoretext::percentageText(right, wrong));
}

} // namespace

void CTrainerDlg::Draw_Score_Box() {
    platform::DrawingContext ctx(*this);
    for (const platform::Rect& part : Score_Frame_Parts) {
        ctx.fillRect(part, Score_Frame);
    }
    ctx.fillRect(Score_Inside_Area, Score_Inside);

    // Opaque text, each on a white cell of its own size, as the box has always looked.
    if (Current_Page >= First_Mode && Current_Page <= Last_Mode) {
        ctx.selectFont(fonts.Font_Verdana20);
        ctx.setTextColour(Score_Mode_Name);
        drawAligned(ctx, TextAlign::Centre, Score_Box.modeName.x, Score_Box.modeName.y,
                    Text(98, Current_Page));
    }
    ctx.selectFont(fonts.Font_Sans14);
    ctx.setTextColour(colour::kBlack);
    drawCounts(ctx, Score_Box, {0, 0}, countOf(scores.Right_Count, Current_Page),
               countOf(scores.Wrong_Count, Current_Page));
}

void CTrainerDlg::Show_Evaluation_Page() {
    Draw_Board();

    platform::DrawingContext ctx(*this);
    for (const Line& line : Table_Lines) {
        ctx.drawLine(line.from, line.to, colour::kBlack, Table_Line_Width);
    }
    controls.Title_Edit.setText(Text(Page_Evaluation, 0));
    controls.Instruction_Edit.setText(Text(Page_Evaluation, 1));
    ctx.fillRect(picturebuttons::kCheckButtonPlace, colour::kWhite);

    ctx.setBackgroundTransparent(true);
    for (int mode = First_Mode; mode <= Last_Mode; ++mode) {
        const platform::Point block = Mode_Blocks[mode - First_Mode];
        ctx.selectFont(fonts.Font_Verdana20);
        ctx.setTextColour(Evaluation_Mode_Name);
        drawAligned(ctx, TextAlign::Centre, block.x, block.y, Text(98, mode));
        ctx.selectFont(fonts.Font_Sans14);
        ctx.setTextColour(colour::kWhite);
        drawCounts(ctx, Block_Offsets, block, scores.Right_Count[mode], scores.Wrong_Count[mode]);
    }
}
