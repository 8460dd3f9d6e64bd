// Every row of a geometry table that the exercise or the learner chooses has to be drawn in at
// least one approved picture; a row that no scene draws can slip by any number of pixels and
// every picture still matches. The test runs each scene, asks the window which rows it shows, and
// holds that against the rows of the tables the drawing code reads.

#include "scenes.h"

#include "matrixpages/feedbacklayouts.h"
#include "matrixpages/gridgeometry.h"
#include "matrixpages/judging.h"
#include "matrixpages/solutionlayouts.h"
#include "squarepages/answerbuttons.h"
#include "squarepages/squareplacements.h"
#include "window/resultbrackets.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// One geometry table under test. The rows are matched purely as text, so the names in `rows` and
// the names `drawn` returns have to be built by the same helpers; a change of wording on one side
// alone fails both ways, as a row never drawn and as a drawn row not listed.
struct Table {
    std::string name;
    Rows rows;
    // The rows the window shows right now.
    std::function<Rows(const CTrainerDlg&)> drawn;
};

// A format is named by its shape, so two rows and three columns give "2x3". The isFormat test has
// to come before the lookup in kFormatShapes; a number that is no format and neither special form
// becomes "none".
std::string formName(int form) {
    if (judging::isFormat(form)) {
        const judging::Shape shape = judging::kFormatShapes[form];
        return std::to_string(shape.rows) + "x" + std::to_string(shape.columns);
    }
    return form == kFormNotDefined ? "not defined" : form == kFormScalar ? "scalar" : "none";
}

// The page is part of the name, so "page 1, 2x3" and "page 2, 2x3" are separate rows and each
// needs its own scene.
std::string onPage(int page, const std::string& row) {
    return "page " + std::to_string(page) + ", " + row;
}

// The forms numbered 0 .. count - 1.
Rows formsUpTo(int count) {
    Rows rows;
    for (int form = 0; form < count; ++form) {
        rows.push_back(formName(form));
    }
    return rows;
}

// The feedback to a wrong answer on `page` is on the board.
bool wrongFeedbackOn(const CTrainerDlg& dlg, int page) {
    // Reads lastExercise, the judged one: after an answer `exercise` already holds the next one on
    // the board.
    return dlg.Current_Page == page && dlg.Feedback_Shown && !dlg.lastExercise.answerRight;
}

// The forms of the inverse page, one for each of its placements.
std::vector<int> inverseForms() {
    std::vector<int> forms;
    for (const InversePlacement& row : kInversePlacements) {
        forms.push_back(row.format);
    }
    return forms;
}

// The answer grid is built by the form box of pages 1 - 3 and the product's box on page 4; page
// 6 builds it for its own format. Page 5 has an origin in the grid table but builds its field
// elsewhere.
struct GridPage {
    int page;
    gridgeometry::Handler handler;
};
constexpr GridPage kGridPages[] = {
    {kPageTranspose, gridgeometry::Handler::FormBox},
    {kPageSum, gridgeometry::Handler::FormBox},
    {kPageScalar, gridgeometry::Handler::FormBox},
    {kPageProduct, gridgeometry::Handler::ProductFormBox},
    {kPageInverse, gridgeometry::Handler::FormBox},
};

// Page 6 takes its forms from its placements. The other pages try each form from 0 to kFormScalar
// inclusive and keep those for which the geometry has at least one cell, so a form without cells
// demands no scene.
std::vector<int> gridForms(const GridPage& p) {
    if (p.page == kPageInverse) {
        return inverseForms();
    }
    std::vector<int> forms;
    for (int form = 0; form <= kFormScalar; ++form) {
        if (gridgeometry::gridCells(p.handler, p.page, form).count > 0) {
            forms.push_back(form);
        }
    }
    return forms;
}

// Keeps the `drawn` functions below silent on pages outside kGridPages, such as page 5, whose rows
// are not listed.
bool gridPage(int page) {
    for (const GridPage& p : kGridPages) {
        if (p.page == page) {
            return true;
        }
    }
    return false;
}

Table resultBrackets() {
    Table table{"result brackets (kBrackets)", {}, {}};
    for (const GridPage& p : kGridPages) {
        for (int form : gridForms(p)) {
            // A form past the end of kBrackets has no entry there, so it is listed only in the
            // table of grid cells.
            if (form < static_cast<int>(kBrackets.size())) {
                table.rows.push_back(onPage(p.page, formName(form)));
            }
        }
    }
    table.drawn = [](const CTrainerDlg& dlg) -> Rows {
        // The brackets belong to the exercise on the board, not to the judged one. On pages 1 - 4
        // they are gone after the answer, so these rows come from scenes that stop before it.
        const int form = dlg.exercise.resultForm;
        if (gridPage(dlg.Current_Page) && form >= 0 && form < static_cast<int>(kBrackets.size())) {
            return {onPage(dlg.Current_Page, formName(form))};
        }
        return {};
    };
    return table;
}

Table gridCells() {
    Table table{"answer grid cells (gridgeometry)", {}, {}};
    for (const GridPage& p : kGridPages) {
        for (int form : gridForms(p)) {
            table.rows.push_back(onPage(p.page, formName(form)));
        }
    }
    table.drawn = [](const CTrainerDlg& dlg) -> Rows {
        const int form = dlg.exercise.resultForm;
        // A chosen form alone does not count as drawn: the first cell must exist in the window
        // too.
        if (gridPage(dlg.Current_Page) && form != kFormNone && dlg.controls.Grid_Cell[0].exists()) {
            return {onPage(dlg.Current_Page, formName(form))};
        }
        return {};
    };
    return table;
}

Table feedbackBands() {
    Table table{"feedback bands (kFeedbackBands)", {}, {}};
    for (const PageBand& band : kFeedbackBands) {
        table.rows.push_back("page " + std::to_string(band.page));
    }
    table.drawn = [](const CTrainerDlg& dlg) -> Rows {
        // Neither the form nor the result of the answer matters here, so a right answer covers the
        // band of its page as well as a wrong one.
        if (dlg.Feedback_Shown) {
            return {"page " + std::to_string(dlg.Current_Page)};
        }
        return {};
    };
    return table;
}

// A table of the wrong-answer feedback on `page` whose row is chosen by `row`.
Table wrongFeedback(std::string name, int page, Rows rows,
                    std::function<Rows(const Exercise&)> row) {
    // The lambda copies `page` and `row` because it is called long after this function has
    // returned.
    return {std::move(name), std::move(rows), [page, row](const CTrainerDlg& dlg) -> Rows {
                return wrongFeedbackOn(dlg, page) ? row(dlg.lastExercise) : Rows{};
            }};
}

// The learner's form; nothing is drawn when none was chosen.
Rows chosenForm(const Exercise& e) {
    return e.resultForm == kFormNone ? Rows{} : Rows{formName(e.resultForm)};
}

// Callers pass the size of a layout table, so a row added to that table also adds a row here that
// some scene must draw.
Rows formatsAndNotDefined(std::size_t formats) {
    Rows rows = formsUpTo(static_cast<int>(formats));
    rows.push_back(formName(kFormNotDefined));
    return rows;
}

std::vector<Table> matrixFeedback() {
    std::vector<Table> tables;
    tables.push_back(wrongFeedback("page 1 solution by A (kTransposeLayouts)", kPageTranspose,
                                   formsUpTo(kTransposeLayouts.size()),
                                   [](const Exercise& e) { return Rows{formName(e.formatA)}; }));
    // The row follows the learner's choice, not the solution. A scalar claimed on this page would
    // come back as "scalar", which is not listed, and fail the test.
    tables.push_back(
        wrongFeedback("page 1 learner's transpose by form (kClaimClose, kClaimBracketTops, ...)",
                      kPageTranspose, formatsAndNotDefined(judging::kFormatCount),
                      [](const Exercise& e) { return chosenForm(e); }));
    tables.push_back(wrongFeedback("page 2 operands A and B (kOperandBLayouts)", kPageSum,
                                   formsUpTo(kOperandBLayouts.size()), [](const Exercise& e) {
                                       // One picture covers two rows: a 3x3 matrix A with a 2x3
                                       // matrix B draws both layouts.
                                       return Rows{formName(e.formatA), formName(e.formatB)};
                                   }));
    tables.push_back(wrongFeedback(
        "page 2 sum (kResultLayouts)", kPageSum, formatsAndNotDefined(kResultLayouts.size()),
        [](const Exercise& e) {
            // The form of the right sum, whatever the learner chose: equal formats keep their
            // shape, while 3x3 with 2x3 gives "not defined".
            return Rows{formName(e.formatA == e.formatB ? e.formatA : kFormNotDefined)};
        }));
    tables.push_back(wrongFeedback("page 3 solution by A (kScalarLayouts)", kPageScalar,
                                   formsUpTo(kScalarLayouts.size()),
                                   [](const Exercise& e) { return Rows{formName(e.formatA)}; }));
    tables.push_back(wrongFeedback("page 4 product by form (kProductColumns, kProductBracketTops)",
                                   kPageProduct, formsUpTo(kFormScalar + 1), [](const Exercise& e) {
                                       // The form of the right product, worked out from both
                                       // operands: 2x2 times 2x3 counts for the row "2x3" even
                                       // when the learner claimed 3x3.
                                       return Rows{
                                           formName(judging::productForm(e.formatA, e.formatB))};
                                   }));

    // Built by hand because wrongFeedback ties a table to a single page, and this layout is shared
    // by pages 2 - 4. A form drawn on one of the three pages covers its row for them all.
    Table answers{"learner's answer on the solution line (kAnswerLayouts)",
                  formatsAndNotDefined(kAnswerLayouts.size()),
                  {}};
    answers.rows.push_back(formName(kFormScalar));
    answers.drawn = [](const CTrainerDlg& dlg) -> Rows {
        for (int page : {kPageSum, kPageScalar, kPageProduct}) {
            if (wrongFeedbackOn(dlg, page)) {
                return chosenForm(dlg.lastExercise);
            }
        }
        return {};
    };
    tables.push_back(answers);
    return tables;
}

// Kinds answered by buttons keep their number; the others share one row for each format, such as
// "3x3, value".
std::string determinantRow(int format, int detKind) {
    return formName(format) +
           (isButtonExercise(detKind) ? ", kind " + std::to_string(detKind) : ", value");
}

std::vector<Table> squarePages() {
    Rows determinantRows;
    // A format can occur in several placements; the set lists it once, so its rows are not
    // repeated.
    std::set<int> formats;
    for (const DeterminantPlacement& row : kDeterminantPlacements) {
        formats.insert(row.format);
    }
    for (int format : formats) {
        // Stops at the first computed kind, since later computed kinds would only give the same
        // "value" row again.
        for (int detKind = 0; detKind <= kFirstComputedDetKind; ++detKind) {
            determinantRows.push_back(determinantRow(format, detKind));
        }
    }
    Rows inverseRows;
    for (int format : inverseForms()) {
        inverseRows.push_back(formName(format));
    }
    Rows specialRows;
    // The rows come from the answer buttons, not from kSpecialPlacements; KindsReachEveryPlacement
    // checks that these kinds reach each placement.
    for (const AnswerButton& button : kSpecialAnswerButtons) {
        specialRows.push_back("kind " + std::to_string(button.kind));
    }

    std::vector<Table> tables;
    // The board counts as drawn as soon as its page is open, with or without feedback, and is read
    // from the current exercise.
    const auto board = [](int page, std::function<std::string(const Exercise&)> row) {
        return [page, row](const CTrainerDlg& dlg) {
            return dlg.Current_Page == page ? Rows{row(dlg.exercise)} : Rows{};
        };
    };
    // Each of these names a row for both tables of its page: the board passes in the current
    // exercise, the feedback the judged one.
    const auto determinant = [](const Exercise& e) { return determinantRow(e.formatA, e.detKind); };
    const auto inverse = [](const Exercise& e) { return formName(e.formatA); };
    const auto special = [](const Exercise& e) { return "kind " + std::to_string(e.specialKind); };

    tables.push_back({"page 5 board by format and kind (kDeterminantPlacements)", determinantRows,
                      board(kPageDeterminant, determinant)});
    tables.push_back(wrongFeedback("page 5 feedback by format and kind", kPageDeterminant,
                                   determinantRows,
                                   [=](const Exercise& e) { return Rows{determinant(e)}; }));
    tables.push_back(
        {"page 6 board by format (kInversePlacements)", inverseRows, board(kPageInverse, inverse)});
    tables.push_back(wrongFeedback("page 6 feedback by format", kPageInverse, inverseRows,
                                   [=](const Exercise& e) { return Rows{inverse(e)}; }));
    tables.push_back(
        {"page 7 board by kind (kSpecialPlacements)", specialRows, board(kPageSpecial, special)});
    tables.push_back(wrongFeedback("page 7 feedback by kind", kPageSpecial, specialRows,
                                   [=](const Exercise& e) { return Rows{special(e)}; }));
    return tables;
}

std::vector<Table> allTables() {
    std::vector<Table> tables{resultBrackets(), gridCells(), feedbackBands()};
    for (std::vector<Table> more : {matrixFeedback(), squarePages()}) {
        tables.insert(tables.end(), more.begin(), more.end());
    }
    return tables;
}

// The rows listed for the square pages reach every placement the drawing code can choose.
TEST(SceneCoverage, KindsReachEveryPlacement) {
    // Collects addresses, so kinds that share a placement count once. The sizes agree only when
    // each placement is chosen by at least one listed pair of format and kind.
    std::set<const MatrixPlacement*> determinant;
    for (int format : {kFormat2x2, kFormat3x3}) {
        for (int detKind = 0; detKind <= kFirstComputedDetKind; ++detKind) {
            determinant.insert(&determinantPlacement(format, detKind));
        }
    }
    EXPECT_EQ(determinant.size(), kDeterminantPlacements.size());

    // If two placements had the same format, the lookup by format could reach only one of them and
    // the set would come out too small.
    std::set<const InversePlacement*> inverse;
    for (int format : inverseForms()) {
        inverse.insert(&inversePlacement(format));
    }
    EXPECT_EQ(inverse.size(), kInversePlacements.size());

    std::set<const SpecialPlacement*> special;
    for (const AnswerButton& button : kSpecialAnswerButtons) {
        special.insert(&specialPlacement(button.kind));
    }
    EXPECT_EQ(special.size(), kSpecialPlacements.size());
}

// Prints the table of which scenes draw each row, and fails for a row no scene draws or a row
// drawn that the table does not list.
TEST(SceneCoverage, EveryTableRowIsDrawnByAScene) {
    const std::vector<Table> tables = allTables();
    // Runs parallel to `tables`: drawnBy[t] maps a row name of tables[t] to the scenes that drew
    // it.
    std::vector<std::map<std::string, std::vector<std::string>>> drawnBy(tables.size());
    for (const Scene& scene : sortedScenes()) {
        // Declared before the driver so that the empty folder is still there until the window has
        // been destroyed.
        QTemporaryDir noPictures;
        DialogDriver driver(scene.seed, scene.withoutPictures ? noPictures.path() : QString());
        scene.run(driver);
        // The window has to settle before it is asked. Only this final state counts, as in the
        // picture renderScene takes; what a scene showed on the way does not.
        driver.flush();
        for (std::size_t t = 0; t < tables.size(); ++t) {
            for (const std::string& row : tables[t].drawn(driver.dialog())) {
                drawnBy[t][row].push_back(scene.name);
            }
        }
    }

    for (std::size_t t = 0; t < tables.size(); ++t) {
        const Table& table = tables[t];
        std::cout << table.name << ": " << table.rows.size() << " rows\n";
        const std::set<std::string> listed(table.rows.begin(), table.rows.end());
        for (const std::string& row : table.rows) {
            const auto found = drawnBy[t].find(row);
            if (found == drawnBy[t].end()) {
                // Not fatal, so one run reports all the missing rows.
                ADD_FAILURE() << table.name << ": no scene draws " << row;
                continue;
            }
            std::cout << "  " << row << ": " << found->second.size() << " scenes, "
                      << found->second.front() << "\n";
        }
        // The opposite check: a drawn name missing from the list means that the listing above no
        // longer matches what the window can show. An entry exists only once a scene was added, so
        // front() has a value.
        for (const auto& [row, scenes] : drawnBy[t]) {
            EXPECT_TRUE(listed.count(row)) << table.name << ": " << scenes.front() << " draws "
                                           << row << ", which the table does not list";
        }
    }
}

} // namespace
