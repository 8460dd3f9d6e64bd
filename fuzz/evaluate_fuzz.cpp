// Any grid texts judged on any exercise page of the real window (offscreen). The input picks the
// page, the engine's seed and the result form, then fills the answer cells; the evaluation must
// read each cell as the C library would, count exactly one answer on that page, and paint its
// feedback, whatever the cells hold.
//
// Input layout: byte 0 page (1 + b % 8), bytes 1-4 seed, byte 5 the form item the learner
// picks (pages 1-4), byte 6 bit 0 the verdict of an answer button (page 5 with a reason, page 7);
// the rest are the texts of cells 0, 1, ... 9, separated by '\n'.
//
// On the row-reduction page (8) the seed picks the exercise, byte 6 bit 1 chooses "Ziel
// erreicht" instead of a step, and the texts fill the command field, the cells of the new
// matrix row by row and the result field. Only a finished exercise counts; a try that is not
// accepted leaves the board as it was, and an accepted step keeps its reduced form.

#include "codenumbers.h"
#include "dialogdriver.h"
#include "fuzzcheck.h"
#include "modes/pagerules.h"
#include "window/trainerdlg.h"

#include "rowmatrix.h"

#include <QApplication>
#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kHeaderSize = 7;

DialogDriver& driver() {
    static int argc = 1;
    static char name[] = "evaluate_fuzz";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    // One application and one window for the whole run; each input opens its page afresh.
    static auto* application = new QApplication(argc, argv);
    static auto* window = new DialogDriver();
    (void)application;
    return *window;
}

bool answeredByButton(const TrainerDlgTestAccess& d) {
    return isAnsweredByButtons(d.session.page(), d.session.exercise().detKind);
}

// On page 1 a 2 x 3 or 3 x 2 exercise ignores the learner's cells outside the transposed
// result, and these may read as 0 in the snapshot of the judged exercise.
bool ignoredTransposeCell(const TrainerDlgTestAccess& d, int k) {
    if (d.session.page() != Page::Transpose) {
        return false;
    }
    return (d.session.lastExercise().formatA == Format::Matrix2x3 && k % 3 == 2) ||
           (d.session.lastExercise().formatA == Format::Matrix3x2 && k >= 6);
}

// The next text of the input, up to its '\n'.
std::string_view nextText(std::string_view& rest) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view text = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return text;
}

void tryRowReduction(DialogDriver& d, std::uint32_t seed, bool claimsGoal, std::string_view rest) {
    TrainerDlgTestAccess& dialog = d.inside();
    auto& page = dialog.gaussPage;
    dialog.session.editRowReduction().restart(seed);
    dialog.Open_Exercise_Page(Page::Gauss);
    const stufenwerk::Matrix before = page.model().current();
    page.commandField().setText(nextText(rest));
    for (int r = 0; r < before.rows(); ++r) {
        for (int c = 0; c < before.columns(); ++c) {
            const std::string_view text = nextText(rest);
            if (!page.cellField(r, c).widget()->isReadOnly()) {
                page.cellField(r, c).setText(text);
            }
        }
    }
    page.resultField().setText(nextText(rest));

    const auto right = dialog.session.scores().Right_Count;
    const auto wrong = dialog.session.scores().Wrong_Count;
    if (claimsGoal) {
        page.claimGoal();
    } else {
        dialog.Evaluate_Answer();
    }
    dialog.Run_Page_Routine(Page::Gauss);
    d.flush();

    const gausspage::Outcome outcome = page.model().feedback().outcome;
    const bool finished = outcome == gausspage::Outcome::GoalReached;
    for (int code = 0; code < Scores::kSlots; ++code) {
        const Page p = asPage(code);
        const double grown = dialog.session.scores().Right_Count[p] - right[p] +
                             dialog.session.scores().Wrong_Count[p] - wrong[p];
        FUZZ_CHECK(grown == (p == Page::Gauss && finished ? 1.0 : 0.0),
                   "page 8: %g answers counted on page %d", grown, code);
    }
    FUZZ_CHECK(page.commandField().exists(), "page 8 lost its fields");
    if (outcome == gausspage::Outcome::StepAccepted) {
        FUZZ_CHECK(stufenwerk::reducedRowEchelon(page.model().current()) ==
                       stufenwerk::reducedRowEchelon(before),
                   "page 8 accepted a step that changes the reduced form");
    } else if (!finished) {
        FUZZ_CHECK(page.model().current() == before, "page 8 changed the board on a rejected try");
    }
}

// Page 9: the texts go into the answer's cells; a readable answer is counted once on page 9,
// a refused one nowhere, and the fields stay.
void tryProcess(DialogDriver& d, std::uint32_t seed, std::string_view rest) {
    TrainerDlgTestAccess& dialog = d.inside();
    auto& page = dialog.prozessePage;
    dialog.session.editProcesses() = prozesse::ProzesseModel(seed);
    dialog.Open_Exercise_Page(Page::Prozesse);
    const prozesse::Shape shape = prozesse::answerShape(page.model().exercise());
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            page.cellField(r, c).setText(nextText(rest));
        }
    }
    const auto right = dialog.session.scores().Right_Count;
    const auto wrong = dialog.session.scores().Wrong_Count;
    dialog.Evaluate_Answer();
    dialog.Run_Page_Routine(Page::Prozesse);
    d.flush();

    const bool judged = page.model().answered();
    for (int code = 0; code < Scores::kSlots; ++code) {
        const Page p = asPage(code);
        const double grown = dialog.session.scores().Right_Count[p] - right[p] +
                             dialog.session.scores().Wrong_Count[p] - wrong[p];
        FUZZ_CHECK(grown == (p == Page::Prozesse && judged ? 1.0 : 0.0),
                   "page 9: %g answers counted on page %d", grown, code);
    }
    FUZZ_CHECK(page.cellField(0, 0).exists(), "page 9 lost its fields");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, kHeaderSize> header{};
    for (std::size_t i = 0; i < kHeaderSize && i < size; ++i) {
        header[i] = data[i];
    }
    const Page page = kExercisePages[header[0] % kExercisePages.size()];
    const std::uint32_t seed =
        header[1] | header[2] << 8 | header[3] << 16 | static_cast<std::uint32_t>(header[4]) << 24;

    DialogDriver& d = driver();
    if (page == Page::Gauss) {
        std::string_view texts;
        if (size > kHeaderSize) {
            texts = std::string_view(reinterpret_cast<const char*>(data) + kHeaderSize,
                                     size - kHeaderSize);
        }
        tryRowReduction(d, seed, (header[6] & 2) != 0, texts);
        return 0;
    }
    if (page == Page::Prozesse) {
        std::string_view texts;
        if (size > kHeaderSize) {
            texts = std::string_view(reinterpret_cast<const char*>(data) + kHeaderSize,
                                     size - kHeaderSize);
        }
        tryProcess(d, seed, texts);
        return 0;
    }
    TrainerDlgTestAccess& dialog = d.inside();
    DialogDriver::seed(seed);
    dialog.Open_Exercise_Page(page);
    if (page <= Page::Scalar) {
        d.choose(dialog.controls.Form_Box, header[5] % dialog.controls.Form_Box.count());
    } else if (page == Page::Product) {
        d.choose(dialog.controls.Product_Form_Box,
                 header[5] % dialog.controls.Product_Form_Box.count());
    }

    std::string_view rest;
    if (size > kHeaderSize) {
        rest =
            std::string_view(reinterpret_cast<const char*>(data) + kHeaderSize, size - kHeaderSize);
    }
    for (auto& cell : dialog.controls.Grid_Cell) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        if (cell.exists()) {
            cell.setText(rest.substr(0, end));
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    // What the cells hold now, as the field keeps it (it may shorten or repair the text).
    std::array<int, 10> expected{};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const auto& cell = dialog.controls.Grid_Cell[k];
        expected[k] = cell.exists() ? fuzzing::referenceCellValue(cell.text()) : 0;
    }

    if (answeredByButton(dialog)) {
        dialog.session.editBoard().answerRight = (header[6] & 1) != 0;
    }
    const auto right = dialog.session.scores().Right_Count;
    const auto wrong = dialog.session.scores().Wrong_Count;
    dialog.Evaluate_Answer();
    dialog.Run_Page_Routine(page);
    d.flush();

    for (int p = 0; p < 10; ++p) {
        const double grown = dialog.session.scores().Right_Count[asPage(p)] - right[asPage(p)] +
                             dialog.session.scores().Wrong_Count[asPage(p)] - wrong[asPage(p)];
        FUZZ_CHECK(grown == (asPage(p) == page ? 1.0 : 0.0),
                   "page %d: %g answers counted on page %d", number(page), grown, p);
    }
    FUZZ_CHECK((dialog.session.scores().Right_Count[page] > right[page]) ==
                   dialog.session.lastExercise().answerRight,
               "page %d counted the verdict the other way round", number(page));
    FUZZ_CHECK(dialog.session.feedbackShown(), "page %d shows no feedback after the answer",
               number(page));
    FUZZ_CHECK(!dialog.session.newExerciseDue(), "page %d has no new exercise", number(page));
    for (int k = 0; k < 9; ++k) {
        const int got = dialog.session.lastExercise().answer[k];
        FUZZ_CHECK(got == expected[k] || (got == 0 && ignoredTransposeCell(dialog, k)),
                   "page %d: cell %d reads as %d, the C library reads %d", number(page), k, got,
                   expected[k]);
    }
    if (page == Page::Inverse) {
        FUZZ_CHECK(dialog.session.lastExercise().solution[0] == expected[9],
                   "page 6: the determinant field reads as %d, the C library reads %d",
                   dialog.session.lastExercise().solution[0], expected[9]);
    }
    return 0;
}
