#include "textwerk.h"
#include "window/picturebuttons.h"
#include "window/trainerdlg.h"

namespace {

constexpr platform::Rgb kWhite{255, 255, 255};
// A check-button picture left behind by the page before.
constexpr platform::Rect kCheckButtonArea{755, 500, 150, 25};

// The body of the hints page: lines 2 .. 13 of its texts, one below the other.
constexpr int kFirstHintLine = 2;
constexpr int kLastHintLine = 13;
constexpr platform::Point kFirstHintAt{200, 130};
constexpr int kHintLineSpacing = 28;

void drawButtonPicture(CTrainerDlg& dialog, picturebuttons::Button button) {
    const auto& b = picturebuttons::pictureButton(button);
    dialog.Draw_Bitmap(b.normal, b.place.x, b.place.y, b.place.w, b.place.h);
}

} // namespace

void CTrainerDlg::Show_Hints_Page() {
    Draw_Board();
    Title_Edit.setText(Text(Current_Page, 0));
    Instruction_Edit.setText(Text(Current_Page, 1));
    platform::DrawingContext ctx(*this);
    ctx.fillRect(kCheckButtonArea, kWhite);
    ctx.selectFont(Font_Verdana14);
    ctx.setTextAlign(platform::TextAlign::Left);
    ctx.setBackgroundTransparent(true);
    ctx.setTextColour(kWhite);
    int y = kFirstHintAt.y;
    for (int line = kFirstHintLine; line <= kLastHintLine; ++line) {
        ctx.drawText(kFirstHintAt.x, y, Text(Page_Hints, line));
        y += kHintLineSpacing;
    }
}

void CTrainerDlg::Show_Info_Page() {
    Title_Edit.setText(Text(Current_Page, 0));
    Instruction_Edit.setText(Text(Current_Page, 1));
    const auto& picture = picturebuttons::Info_Page_Picture;
    Draw_Bitmap(picture.number, picture.place.x, picture.place.y, picture.place.w, picture.place.h);
    drawButtonPicture(*this, picturebuttons::Button::Web_Link);
    drawButtonPicture(*this, picturebuttons::Button::Mail_Link);
}
