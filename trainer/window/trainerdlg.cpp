#include "window/trainerdlg.h"

#include "accessibility/accessibility.h"
#include "appicon.h"
#include "core/fieldnames.h"
#include "exercise/codes.h"
#include "exercise/colours.h"
#include "exercise/resultforms.h"
#include "window/keyactions.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// A control rectangle of the dialog template, in dialog units.
struct TemplateRect {
    int x;
    int y;
    int w;
    int h;
};

// Dialog units of the template's 8-point font at 96 dpi: 6 / 4 px across, 13 / 8 px down.
// Edges are converted separately and rounded half away from zero, as the dialog manager does.
constexpr int toPixels(int units, int base, int divisor) {
    // Adding half the divisor before the division rounds to the nearest pixel. Example: 7 units
    // across are 10.5 px, and (84 + 4) / 8 gives 11. This rounding holds for units of zero or
    // more, as in the template table.
    return (2 * units * base + divisor) / (2 * divisor);
}

// The size is the difference of two rounded edges, so it can differ from the rounded size.
// Example: the instruction line starts at 7 units, 11 px, and ends at 604 units, 906 px; it is 895
// px wide, although 597 units alone would round to 896.
constexpr platform::Rect toPixels(const TemplateRect& r) {
    const int left = toPixels(r.x, 6, 4);
    const int top = toPixels(r.y, 13, 8);
    return {left, top, toPixels(r.x + r.w, 6, 4) - left, toPixels(r.y + r.h, 13, 8) - top};
}

enum ControlId : int {
    kExitButtonId = 2,
    kTitleEditId = 1000,
    kFocusSinkId = 1001,
    kInstructionEditId = 1002,
    kFormBoxId = 1005,
    kProductFormBoxId = 1006,
    kSolutionButtonId = 1007,
    kWorksheetButtonId = 1008,
    kProgressButtonId = 1009,
    kReviewButtonId = 1010,
    kReviewGoOnButtonId = 1011,
};

struct TemplateControl {
    ControlId id;
    TemplateRect rect;
};

// The controls of the dialog template, in template order. The hidden default button (id 1)
// needs no window: Enter that nobody consumes ends the dialog by itself.
constexpr TemplateControl kTemplateControls[] = {
    {kExitButtonId, {240, 60, 83, 16}}, {kFocusSinkId, {493, 7, 12, 8}},
    {kTitleEditId, {220, 7, 384, 20}},  {kInstructionEditId, {7, 31, 597, 14}},
    {kFormBoxId, {504, 47, 100, 209}},  {kProductFormBoxId, {504, 47, 100, 209}},
};

// Ties the template's 611 by 387 units to the window size given in the constructor: 916.5 rounds
// to 917 and 628.875 to 629.
static_assert(toPixels(TemplateRect{0, 0, 611, 387}).w == 917);
static_assert(toPixels(TemplateRect{0, 0, 611, 387}).h == 629);

// An id without a table row gives an empty rectangle, not an error, so a new template control
// needs its row as well as its id.
constexpr platform::Rect controlRect(ControlId id) {
    for (const auto& c : kTemplateControls) {
        if (c.id == id) {
            return toPixels(c.rect);
        }
    }
    return {};
}

// The board fonts, in the order in which they are created.
struct BoardFont {
    // A pointer to member, so that one loop can assign each font to its own field of DialogFonts.
    platform::Font DialogFonts::*member;
    platform::FontSpec spec;
};

constexpr BoardFont kBoardFonts[] = {
    {&DialogFonts::Font_Verdana20, {"Verdana", 20, 0, 1, 400}},
    {&DialogFonts::Font_Verdana48, {"Verdana", 48, -10, 1, 400}},
    {&DialogFonts::Font_Verdana80, {"Verdana", 80, -10, 1, 400}},
    {&DialogFonts::Font_Verdana64, {"Verdana", 64, 0, 1, 400}},
    {&DialogFonts::Font_Verdana84, {"Verdana", 84, 0, 1, 400}},
    {&DialogFonts::Font_Verdana14, {"Verdana", 14, 0, 0, 400}},
    {&DialogFonts::Font_Sans12, {"Microsoft Sans Serif", 12, 0, 0, 400}},
    {&DialogFonts::Font_Sans14, {"Microsoft Sans Serif", 14, 8, 0, 400}},
};

// The template's 8-point dialog font, for the controls that come with the template.
constexpr platform::FontSpec kDialogFont{"Microsoft Sans Serif", 12, 0, 0, 400};
constexpr platform::FontSpec kTitleFont{"Verdana", 18, 0, 0, 670};
constexpr platform::FontSpec kInstructionFont{"Verdana", 12, 0, 0, 400};

constexpr platform::Rgb kTitleColour{0, 0, 255};
constexpr platform::Rgb kInstructionColour{127, 127, 255};

// applicationDirPath needs an existing application object, so the dialog has to be constructed
// after it, as InitInstance does.
QString ownDirectoryOr(const QString& directory) {
    return directory.isEmpty() ? QCoreApplication::applicationDirPath() : directory;
}

} // namespace

CTrainerDlg::CTrainerDlg(QString pictureDirectory)
    : platform::DialogWindow(QStringLiteral("Korvina"), QSize(917, 629)),
      Bitmap_Library(ownDirectoryOr(pictureDirectory)), App_Icon(applicationIcon()) {
    session.addListener(&progressRecorder);
    session.addListener(&progressControl);
    session.addListener(&answerFollower);
}

CTrainerDlg::~CTrainerDlg() = default;

void CTrainerDlg::onInitDialog() {
    accessibility::install(*this);
    setWindowIcon(App_Icon);
    // Described only: a font is looked up when it is first drawn with.
    fonts.Font_Title = platform::Font(kTitleFont);
    fonts.Font_Instruction = platform::Font(kInstructionFont);
    for (const auto& font : kBoardFonts) {
        fonts.*font.member = platform::Font(font.spec);
    }
    // The first page's first picture tells whether the picture library is there.
    session.start(Page::MainMenu);
}

void CTrainerDlg::onShown() {
    accessibility::replacePlainTree(*this);
    const platform::Font dialogFont(kDialogFont);
    worksheetControl.create(*this, kWorksheetButtonId);
    worksheetControl.setFont(dialogFont);
    progressControl.create(*this, session,
                           {kProgressButtonId, kReviewButtonId, kReviewGoOnButtonId},
                           [this](Page page) { Open_Exercise_Page(page); });
    // The progress window and the review read the file: it is opened when they first do.
    progressControl.setLogSource([this] {
        progressRecorder.openLog();
        return progressRecorder.log();
    });
    progressControl.setFont(dialogFont);
}

void CTrainerDlg::onCompleteWindow() {
    // The template's controls.
    controls.Exit_Button.create(*this, controlRect(kExitButtonId), kExitButtonId,
                                "terminate application");
    controls.Exit_Button.setVisible(false);
    controls.Exit_Button.onClicked([this] { endDialog(platform::DialogResult::Cancel); });
    controls.Focus_Sink.create(*this, controlRect(kFocusSinkId), kFocusSinkId);

    platform::EditField::Style textLine;
    textLine.readOnly = true;
    textLine.border = false;
    textLine.tabStop = false;
    textLine.align = platform::TextAlign::Right;
    textLine.takesFocus = false;
    controls.Title_Edit.create(*this, controlRect(kTitleEditId), kTitleEditId, textLine);
    controls.Title_Edit.setColours(kTitleColour, colour::kWhite);
    controls.Instruction_Edit.create(*this, controlRect(kInstructionEditId), kInstructionEditId,
                                     textLine);
    controls.Instruction_Edit.setColours(kInstructionColour, colour::kWhite);
    controls.Title_Edit.setAccessibleName(fieldnames::kTitle);
    controls.Instruction_Edit.setAccessibleName(fieldnames::kInstruction);

    controls.Form_Box.create(*this, controlRect(kFormBoxId), kFormBoxId, true);
    controls.Product_Form_Box.create(*this, controlRect(kProductFormBoxId), kProductFormBoxId,
                                     true);
    // The product's box offers the scalar first, then the items of the other box: the formats
    // and "nicht definiert".
    controls.Product_Form_Box.addItem(resultFormLabel(ResultForm::Scalar));
    for (int index = boxIndexOf(ResultForm::Matrix1x2); index <= boxIndexOf(ResultForm::NotDefined);
         ++index) {
        controls.Form_Box.addItem(resultFormLabel(formOfBoxIndex(index)));
        controls.Product_Form_Box.addItem(resultFormLabel(formOfBoxIndex(index)));
    }
    controls.Form_Box.setAccessibleName(fieldnames::kFormBox);
    controls.Product_Form_Box.setAccessibleName(fieldnames::kFormBox);
    solutionControl.create(*this, kSolutionButtonId, [this] { keyactions::openSolution(*this); });
    solutionControl.setOnLookedAt([this] { progressRecorder.solutionShown(); });
    // The main menu's controls were made first, for the first frame; they belong after the
    // template's controls, where screen readers and the stacking meet them.
    for (QPushButton* made :
         {worksheetControl.button().widget(), progressControl.progressButton().widget(),
          progressControl.reviewButton().widget()}) {
        made->raise();
    }
    const platform::Font dialogFont(kDialogFont);
    progressControl.createHidden(dialogFont);
    controls.Form_Box.onSelectionChanged([this] { On_Form_Box_Change(); });
    controls.Product_Form_Box.onSelectionChanged([this] { On_Product_Form_Box_Change(); });
    controls.Exit_Button.setFont(dialogFont);
    solutionControl.setFont(dialogFont);
    controls.Form_Box.setFont(dialogFont);
    controls.Product_Form_Box.setFont(dialogFont);

    controls.Title_Edit.setFont(fonts.Font_Title);
    controls.Instruction_Edit.setFont(fonts.Font_Instruction);

    controls.Form_Box.setVisible(false);
    controls.Product_Form_Box.setVisible(false);
}

void CTrainerDlg::onPaint() {
    Paint_Page();
}

void CTrainerDlg::attachAnswerLog(std::unique_ptr<progress::ProgressLog> log) {
    progressRecorder.attach(std::move(log));
}
