/*
 * Paints the window according to Current_Page and supplies the drawing primitives for pictures,
 * the board and the answer parentheses. Paint_Page sets the text lines, draws the button rows and
 * the board, and then hands over to the page's own routine, with feedback drawn last. The
 * primitives each open their own drawing context, so they can be called one after another without
 * passing one along. Result_Form links the last two methods: Draw_Result_Brackets reads it to
 * choose a table row, and Reset_Answer_Input sets it back to Form_None.
 */
#include "textwerk.h"
#include "window/picturebuttons.h"
#include "window/trainerdlg.h"

namespace {

using platform::Rect;
using platform::Rgb;

// One solid rectangle of the board. The pieces in kBoard overlap just where their colours agree,
// at the frame corners, and together cover x 175 to 905 and y 100 to 480. A changed edge therefore
// has to be matched in the neighbouring pieces, or a gap or a covered strip appears.
struct BoardFill {
    Rect rect;
    Rgb colour;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kFrameBrown{100, 52, 4};
constexpr Rgb kBoardGreen{0, 85, 25};
constexpr Rgb kWhite{255, 255, 255};

// The board: a black, a brown and a black frame around the green field.
constexpr BoardFill kBoard[] = {
    {{175, 100, 730, 5}, kBlack},        {{175, 475, 730, 5}, kBlack},
    {{175, 105, 5, 370}, kBlack},        {{900, 105, 5, 370}, kBlack},
    {{180, 105, 720, 10}, kFrameBrown},  {{180, 465, 720, 10}, kFrameBrown},
    {{180, 110, 10, 355}, kFrameBrown},  {{890, 110, 10, 355}, kFrameBrown},
    {{190, 115, 700, 5}, kBlack},        {{190, 460, 700, 5}, kBlack},
    {{190, 115, 5, 350}, kBlack},        {{885, 115, 5, 350}, kBlack},
    {{195, 120, 690, 340}, kBoardGreen},
};

constexpr Rect kScoreBoxPlace{12, 492, 226, 124};

// Where the parentheses of the answer grid stand, relative to the page's anchor.
struct BracketPlace {
    int rows;         // selects the font: one, two or three rows
    // Negative for the larger fonts, which moves their taller glyphs up.
    int dy;           // both parentheses
    int closeProduct; // ")" on the product page
    int closeOther;   // ")" on the other pages
};

// Result_Form is the index, so the row order must follow the result forms: 0 and 1 have one row, 2
// to 4 have two, 5 to 7 have three.
constexpr BracketPlace kBrackets[] = {
    {1, 0, 95, 90},     {1, 0, 135, 130}, {2, -17, 53, 48}, {2, -17, 92, 88},
    {2, -17, 133, 128}, {3, -34, 53, 48}, {3, -34, 93, 88}, {3, -34, 135, 130},
};

// The point at which "(" is centred horizontally, before dy is applied. Pages without a case get
// the window's origin, so a new page with a bracketed grid needs an entry here.
platform::Point bracketAnchor(int page) {
    switch (page) {
    case Page_Transpose:
    case Page_Scalar:
        return {435, 150};
    case Page_Sum:
    case Page_Product:
        return {535, 192};
    case Page_Inverse:
        return {500, 151};
    default:
        return {0, 0};
    }
}

void drawPicture(CTrainerDlg& dialog, const picturebuttons::Picture& picture) {
    dialog.Draw_Bitmap(picture.number, picture.place.x, picture.place.y, picture.place.w,
                       picture.place.h);
}

} // namespace

void CTrainerDlg::Paint_Page() {
    const auto& quit = picturebuttons::pictureButton(picturebuttons::Button::Quit);
    Draw_Bitmap(quit.normal, quit.place.x, quit.place.y, quit.place.w, quit.place.h);
    if (Current_Page != Page_Main_Menu) {
        drawPicture(*this, picturebuttons::Header_Picture);
    }
    switch (Current_Page) {
    case Page_Main_Menu:
        Draw_Button_Column(No_Selected_Page);
        Draw_Bottom_Row(No_Selected_Page);
        drawPicture(*this, picturebuttons::Main_Menu_Picture);
        break;
    case Page_Transpose:
    case Page_Sum:
    case Page_Scalar:
    case Page_Product:
    case Page_Determinant:
    case Page_Inverse:
    case Page_Special:
        Title_Edit.setText(Text(Current_Page, 0));
        Instruction_Edit.setText(
            Text(Current_Page, Current_Page == Page_Determinant && Det_Kind <= 5 ? 2 : 1));
        Draw_Button_Column(Current_Page);
        Draw_Bottom_Row(No_Selected_Page);
        Draw_Board();
        if (Current_Page == Page_Special) {
            Draw_Special_Answer_Buttons();
        }
        // Runs after Draw_Board, whose green field would otherwise wipe out the exercise.
        Run_Page_Routine(Current_Page);
        if (Feedback_Shown) {
            Draw_Feedback();
        }
        break;
    case Page_Resource_Error:
        Instruction_Edit.setText(Text(Page_Resource_Error, 0));
        Reset_Answer_Input();
        Exit_Button.setVisible(true);
        break;
    case Page_Hints:
    case Page_Info:
    case Page_Evaluation:
        Draw_Bottom_Row(Current_Page);
        Draw_Button_Column(No_Selected_Page);
        if (Current_Page == Page_Hints) {
            Show_Hints_Page();
        } else if (Current_Page == Page_Info) {
            Show_Info_Page();
        } else {
            Show_Evaluation_Page();
        }
        break;
    default:
        break;
    }
}

// The picture is drawn inside the callback and its reference is not kept, so nothing here depends
// on the image after showPicture returns.
void CTrainerDlg::Draw_Bitmap(int number, int x, int y, int width, int height) {
    Bitmap_Library.showPicture(number, canvasPixelRatio(), [&](const QImage& picture) {
        platform::DrawingContext ctx(*this);
        ctx.drawPicture(picture, x, y, width, height);
    });
}

void CTrainerDlg::Draw_Board() {
    platform::DrawingContext ctx(*this);
    for (const auto& fill : kBoard) {
        ctx.fillRect(fill.rect, fill.colour);
    }
}

void CTrainerDlg::Draw_Result_Brackets() {
    // Forms outside the table have no parentheses, and this check also protects the index below.
    if (Result_Form < 0 || Result_Form >= static_cast<int>(std::size(kBrackets))) {
        return;
    }
    const BracketPlace& place = kBrackets[Result_Form];
    const platform::Point anchor = bracketAnchor(Current_Page);
    const platform::Font& font = place.rows == 1   ? Font_Verdana20
                                 : place.rows == 2 ? Font_Verdana48
                                                   : Font_Verdana80;
    // Example: form 3 on the sum page has the anchor 535, 192 and the row {2, -17, 92, 88}. "(" is
    // centred at x 535 and ")" at x 623, both at y 175; on the product page ")" would move to x
    // 627.
    const int close = Current_Page == Page_Product ? place.closeProduct : place.closeOther;

    platform::DrawingContext ctx(*this);
    ctx.selectFont(font);
    ctx.setTextAlign(platform::TextAlign::Centre);
    // Keeps the text background from painting over the board around the glyphs.
    ctx.setBackgroundTransparent(true);
    ctx.setTextColour(kWhite);
    ctx.drawText(anchor.x, anchor.y + place.dy, "(");
    ctx.drawText(anchor.x + close, anchor.y + place.dy, ")");
}

// Returns the answer area to its state before a form is chosen: both boxes hidden, the cell
// widgets destroyed and the form reset, so that no parentheses are drawn for a grid that is gone.
// The score box area is whitened as well.
void CTrainerDlg::Reset_Answer_Input() {
    Form_Box.setVisible(false);
    Product_Form_Box.setVisible(false);
    for (auto& cell : Grid_Cell) {
        cell.destroy();
    }
    Result_Form = Form_None;
    platform::DrawingContext ctx(*this);
    ctx.fillRect(kScoreBoxPlace, kWhite);
}
