// Every row of a geometry table that the exercise or the learner chooses has to be drawn in at
// least one approved picture; a row that no scene draws can slip by any number of pixels and
// every picture still matches. The test runs each scene, asks the window which rows it shows, and
// holds that against the rows of the tables the drawing code reads.

#include "scenes.h"

#include "codenumbers.h"

#include "modes/matrix/page/feedbacklayouts.h"
#include "modes/matrix/page/solutionlayouts.h"
#include "modes/matrix/rules/gridgeometry.h"
#include "modes/matrix/rules/judging.h"
#include "modes/square/rules/answerbuttons.h"
#include "modes/square/rules/squareplacements.h"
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

// A row is known only by its text: `rows` lists what has to be drawn, `drawn` reports what a
// window shows, and the two are matched as strings. Both sides must therefore build their names
// with the same helpers, or a drawn row counts as unlisted and the listed one as missing.
struct Table {
    std::string name;
    // The expected rows, worked out from the tables and rules of the drawing code, without a
    // window.
    Rows rows;
    // The rows the window shows right now.
    std::function<Rows(const TrainerDlgTestAccess&)> drawn;
};

// A form with a format is named by its shape, so two rows and three columns give "2x3". The forms
// without one get words, and whatever is neither NotDefined nor Scalar ends up as "none".
std::string formName(ResultForm form) {
    if (const std::optional<Format> format = formatOf(form)) {
        const judging::Shape shape = judging::shapeOf(*format);
        return std::to_string(shape.rows) + "x" + std::to_string(shape.columns);
    }
    return form == ResultForm::NotDefined ? "not defined"
           : form == ResultForm::Scalar   ? "scalar"
                                          : "none";
}
// Goes by way of the result form, so that a format and its result form give the same text and can
// meet in one table.
std::string formName(Format format) {
    return formName(resultFormOf(format));
}

// Puts the page in front where a table has separate rows for one form on several pages, as in
// "page 4, 2x2".
std::string onPage(Page page, const std::string& row) {
    return "page " + std::to_string(number(page)) + ", " + row;
}

// The forms numbered 0 .. count - 1.
Rows formsUpTo(int count) {
    // Takes the forms by number, so the size of a layout table can serve as `count` when its
    // entries are indexed by form.
    Rows rows;
    for (int form = 0; form < count; ++form) {
        rows.push_back(formName(asForm(form)));
    }
    return rows;
}

// The feedback to a wrong answer on `page` is on the board.
bool wrongFeedbackOn(const TrainerDlgTestAccess& dlg, Page page) {
    // Judges the last exercise, the one the feedback is about, and looks at it only once feedback
    // is known to be shown.
    return dlg.session.page() == page && dlg.session.feedbackShown() &&
           !dlg.session.lastExercise().answerRight;
}

// The forms of the inverse page, one for each of its placements.
std::vector<Format> inverseForms() {
    std::vector<Format> forms;
    for (const InversePlacement& row : kInversePlacements) {
        forms.push_back(row.format);
    }
    return forms;
}

// The answer grid is built by the form box of pages 1 - 3 and the product's box on page 4; page
// 6 builds it for its own format. Page 5 has an origin in the grid table but builds its field
// elsewhere.
struct GridPage {
    Page page;
    gridgeometry::Handler handler;
};
constexpr GridPage kGridPages[] = {
    {Page::Transpose, gridgeometry::Handler::FormBox},
    {Page::Sum, gridgeometry::Handler::FormBox},
    {Page::Scalar, gridgeometry::Handler::FormBox},
    {Page::Product, gridgeometry::Handler::ProductFormBox},
    {Page::Inverse, gridgeometry::Handler::FormBox},
};

// The forms for which a page builds an answer grid; the bracket table and the cell table both take
// their rows from here.
std::vector<ResultForm> gridForms(const GridPage& p) {
    std::vector<ResultForm> forms;
    // The inverse page takes its forms from its placements, so the handler given for it in
    // kGridPages plays no part here.
    if (p.page == Page::Inverse) {
        for (const Format format : inverseForms()) {
            forms.push_back(resultFormOf(format));
        }
        return forms;
    }
    // Tries each code from 0 up to and including Scalar and keeps those for which the grid
    // geometry has at least one cell, so a form added to the geometry in that range becomes a
    // required row by itself.
    for (int code = 0; code <= number(ResultForm::Scalar); ++code) {
        const ResultForm form = asForm(code);
        if (gridgeometry::gridCells(p.handler, p.page, form).count > 0) {
            forms.push_back(form);
        }
    }
    return forms;
}

// False for a page without an entry in kGridPages, such as page 5, which then reports no grid or
// bracket rows.
bool gridPage(Page page) {
    for (const GridPage& p : kGridPages) {
        if (p.page == page) {
            return true;
        }
    }
    return false;
}

// The lower bound is tested first, so a form before Matrix1x2 is turned away before its table
// index is taken; the second test keeps the index inside kBrackets.
bool hasBrackets(ResultForm form) {
    return form >= ResultForm::Matrix1x2 && tableIndex(form) < kBrackets.size();
}

// The listing and the window query both filter by hasBrackets, so a form without brackets is
// neither demanded nor reported.
Table resultBrackets() {
    Table table{"result brackets (kBrackets)", {}, {}};
    for (const GridPage& p : kGridPages) {
        for (const ResultForm form : gridForms(p)) {
            if (hasBrackets(form)) {
                table.rows.push_back(onPage(p.page, formName(form)));
            }
        }
    }
    // Reads the current exercise, not the last one: the brackets belong to the form now chosen for
    // the answer.
    table.drawn = [](const TrainerDlgTestAccess& dlg) -> Rows {
        const ResultForm form = dlg.session.exercise().resultForm;
        if (gridPage(dlg.session.page()) && hasBrackets(form)) {
            return {onPage(dlg.session.page(), formName(form))};
        }
        return {};
    };
    return table;
}

Table gridCells() {
    Table table{"answer grid cells (gridgeometry)", {}, {}};
    for (const GridPage& p : kGridPages) {
        for (const ResultForm form : gridForms(p)) {
            table.rows.push_back(onPage(p.page, formName(form)));
        }
    }
    table.drawn = [](const TrainerDlgTestAccess& dlg) -> Rows {
        const ResultForm form = dlg.session.exercise().resultForm;
        // A chosen form is not enough: the first cell must exist in the window, or a scene would
        // count for a grid that is not there.
        if (gridPage(dlg.session.page()) && form != ResultForm::None &&
            dlg.controls.Grid_Cell[0].exists()) {
            return {onPage(dlg.session.page(), formName(form))};
        }
        return {};
    };
    return table;
}

// One row for each page with a band. Feedback to a right answer counts as well as to a wrong one,
// unlike in the tables made by wrongFeedback.
Table feedbackBands() {
    Table table{"feedback bands (kFeedbackBands)", {}, {}};
    for (const PageBand& band : kFeedbackBands) {
        table.rows.push_back("page " + std::to_string(number(band.page)));
    }
    table.drawn = [](const TrainerDlgTestAccess& dlg) -> Rows {
        if (dlg.session.feedbackShown()) {
            return {"page " + std::to_string(number(dlg.session.page()))};
        }
        return {};
    };
    return table;
}

// A table of the wrong-answer feedback on `page` whose row is chosen by `row`.
Table wrongFeedback(std::string name, Page page, Rows rows,
                    std::function<Rows(const Exercise&)> row) {
    // The lambda holds copies of `page` and `row`, because it is called long after this function
    // has returned. `row` is asked only while wrong feedback is on that page; otherwise the table
    // reports nothing.
    return {std::move(name), std::move(rows), [page, row](const TrainerDlgTestAccess& dlg) -> Rows {
                return wrongFeedbackOn(dlg, page) ? row(dlg.session.lastExercise()) : Rows{};
            }};
}

// The learner's form; nothing is drawn when none was chosen.
Rows chosenForm(const Exercise& e) {
    // An empty list instead of the name "none", which no table lists and which would fail the test
    // as an unlisted row.
    return e.resultForm == ResultForm::None ? Rows{} : Rows{formName(e.resultForm)};
}

// Gives one row more than `formats`: the forms 0 to formats - 1, then "not defined".
Rows formatsAndNotDefined(std::size_t formats) {
    Rows rows = formsUpTo(static_cast<int>(formats));
    rows.push_back(formName(ResultForm::NotDefined));
    return rows;
}

// Each table picks its row by what its layout depends on: the format of A, the learner's form, or
// the form of the right result.
std::vector<Table> matrixFeedback() {
    std::vector<Table> tables;
    tables.push_back(wrongFeedback("page 1 solution by A (kTransposeLayouts)", Page::Transpose,
                                   formsUpTo(kTransposeLayouts.size()),
                                   [](const Exercise& e) { return Rows{formName(e.formatA)}; }));
    // Keyed by the form the learner chose, not by A, so covering these rows takes scenes with
    // different wrong forms.
    tables.push_back(
        wrongFeedback("page 1 learner's transpose by form (kClaimClose, kClaimBracketTops, ...)",
                      Page::Transpose, formatsAndNotDefined(judging::kFormatCount),
                      [](const Exercise& e) { return chosenForm(e); }));
    // One scene covers two rows here. If A and B have the same format, the row is reported twice
    // and the scene is counted twice in the printed number.
    tables.push_back(wrongFeedback("page 2 operands A and B (kOperandBLayouts)", Page::Sum,
                                   formsUpTo(kOperandBLayouts.size()), [](const Exercise& e) {
                                       return Rows{formName(e.formatA), formName(e.formatB)};
                                   }));
    // A sum exists only for equal formats: 2x3 and 2x3 give the row "2x3", while 2x3 and 3x2 give
    // "not defined".
    tables.push_back(
        wrongFeedback("page 2 sum (kResultLayouts)", Page::Sum,
                      formatsAndNotDefined(kResultLayouts.size()), [](const Exercise& e) {
                          return Rows{e.formatA == e.formatB ? formName(e.formatA)
                                                             : formName(ResultForm::NotDefined)};
                      }));
    tables.push_back(wrongFeedback("page 3 solution by A (kScalarLayouts)", Page::Scalar,
                                   formsUpTo(kScalarLayouts.size()),
                                   [](const Exercise& e) { return Rows{formName(e.formatA)}; }));
    // formsUpTo leaves out its end, hence the + 1 that brings Scalar into the list. The row
    // follows from the operands, whatever form the learner chose.
    tables.push_back(wrongFeedback(
        "page 4 product by form (kProductColumns, kProductBracketTops)", Page::Product,
        formsUpTo(number(ResultForm::Scalar) + 1), [](const Exercise& e) {
            return Rows{formName(judging::productForm(e.formatA, e.formatB))};
        }));

    // Pages 2, 3 and 4 share this table and its rows carry no page, so a form drawn on one of them
    // is covered for all three.
    Table answers{"learner's answer on the solution line (kAnswerLayouts)",
                  formatsAndNotDefined(kAnswerLayouts.size()),
                  {}};
    // Added by hand, because formatsAndNotDefined lists only the formats and "not defined".
    answers.rows.push_back(formName(ResultForm::Scalar));
    answers.drawn = [](const TrainerDlgTestAccess& dlg) -> Rows {
        for (const Page page : {Page::Sum, Page::Scalar, Page::Product}) {
            if (wrongFeedbackOn(dlg, page)) {
                return chosenForm(dlg.session.lastExercise());
            }
        }
        return {};
    };
    tables.push_back(answers);
    return tables;
}

// Each reason for a zero determinant has a row of its own, as in "3x3, kind 2"; the other kinds
// share the row "value" of their format.
std::string determinantRow(Format format, DeterminantKind detKind) {
    return formName(format) +
           (isZeroReason(detKind) ? ", kind " + std::to_string(number(detKind)) : ", value");
}

std::vector<Table> squarePages() {
    Rows determinantRows;
    // A format can have several placements; the set keeps it once, so each pair of format and kind
    // is listed once.
    std::set<Format> formats;
    for (const DeterminantPlacement& row : kDeterminantPlacements) {
        formats.insert(row.format);
    }
    for (const Format format : formats) {
        // FirstComputed is included and stands for the computed determinants, which determinantRow
        // does not tell apart.
        for (int code = 0; code <= number(DeterminantKind::FirstComputed); ++code) {
            determinantRows.push_back(determinantRow(format, asReason(code)));
        }
    }
    Rows inverseRows;
    for (const Format format : inverseForms()) {
        inverseRows.push_back(formName(format));
    }
    // The kinds come from the answer buttons, not from kSpecialPlacements;
    // KindsReachEveryPlacement checks that they still reach all of its placements.
    Rows specialRows;
    for (const AnswerButton& button : kSpecialAnswerButtons) {
        specialRows.push_back("kind " + std::to_string(number(button.kind)));
    }

    std::vector<Table> tables;
    // Makes a query for the board itself: it answers whenever the page is open, with or without
    // feedback, and goes by the current exercise.
    const auto board = [](Page page, std::function<std::string(const Exercise&)> row) {
        return [page, row](const TrainerDlgTestAccess& dlg) {
            return dlg.session.page() == page ? Rows{row(dlg.session.exercise())} : Rows{};
        };
    };
    // These three name the rows for both the board and the feedback table of their page, so the
    // two cannot drift apart in wording.
    const auto determinant = [](const Exercise& e) { return determinantRow(e.formatA, e.detKind); };
    const auto inverse = [](const Exercise& e) { return formName(e.formatA); };
    const auto special = [](const Exercise& e) {
        return "kind " + std::to_string(number(e.specialKind));
    };

    tables.push_back({"page 5 board by format and kind (kDeterminantPlacements)", determinantRows,
                      board(Page::Determinant, determinant)});
    // The capture by value matters: `determinant` is a local of this function, and the query runs
    // after it has returned.
    tables.push_back(wrongFeedback("page 5 feedback by format and kind", Page::Determinant,
                                   determinantRows,
                                   [=](const Exercise& e) { return Rows{determinant(e)}; }));
    tables.push_back({"page 6 board by format (kInversePlacements)", inverseRows,
                      board(Page::Inverse, inverse)});
    tables.push_back(wrongFeedback("page 6 feedback by format", Page::Inverse, inverseRows,
                                   [=](const Exercise& e) { return Rows{inverse(e)}; }));
    tables.push_back(
        {"page 7 board by kind (kSpecialPlacements)", specialRows, board(Page::Special, special)});
    tables.push_back(wrongFeedback("page 7 feedback by kind", Page::Special, specialRows,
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
    // Collects addresses, not contents: kinds that share a placement count once, and two
    // placements with equal numbers still count as two. A size below that of the table means that
    // some placement is out of reach of the listed rows.
    std::set<const MatrixPlacement*> determinant;
    for (const Format format : {Format::Matrix2x2, Format::Matrix3x3}) {
        for (int code = 0; code <= number(DeterminantKind::FirstComputed); ++code) {
            determinant.insert(&determinantPlacement(format, asReason(code)));
        }
    }
    EXPECT_EQ(determinant.size(), kDeterminantPlacements.size());

    std::set<const InversePlacement*> inverse;
    for (const Format format : inverseForms()) {
        inverse.insert(&inversePlacement(format));
    }
    EXPECT_EQ(inverse.size(), kInversePlacements.size());

    std::set<const SpecialPlacement*> special;
    // Walks the same buttons that squarePages makes its rows from, so the check holds for exactly
    // those rows.
    for (const AnswerButton& button : kSpecialAnswerButtons) {
        special.insert(&specialPlacement(std::get<SpecialKind>(button.kind)));
    }
    EXPECT_EQ(special.size(), kSpecialPlacements.size());
}

// Prints the table of which scenes draw each row, and fails for a row no scene draws or a row
// drawn that the table does not list.
TEST(SceneCoverage, EveryTableRowIsDrawnByAScene) {
    const std::vector<Table> tables = allTables();
    // One map for each table, under the same index as in `tables`: from a row to the names of the
    // scenes that draw it.
    std::vector<std::map<std::string, std::vector<std::string>>> drawnBy(tables.size());
    for (const Scene& scene : sortedScenes()) {
        if (scene.picture) {
            continue; // a printed page, not the window
        }
        // Declared before the driver, so it is destroyed after it and the empty folder lasts as
        // long as the window may read from it.
        QTemporaryDir noPictures;
        // A new driver for each scene, so nothing a former scene left in the window can count for
        // this one.
        DialogDriver driver(scene.seed, scene.withoutPictures ? noPictures.path() : QString());
        scene.run(driver);
        driver.flush();
        // The tables are asked once, after the scene has run to its end; a row shown only on the
        // way there does not count.
        for (std::size_t t = 0; t < tables.size(); ++t) {
            for (const std::string& row : tables[t].drawn(driver.inside())) {
                drawnBy[t][row].push_back(scene.name);
            }
        }
    }

    for (std::size_t t = 0; t < tables.size(); ++t) {
        const Table& table = tables[t];
        std::cout << table.name << ": " << table.rows.size() << " rows\n";
        const std::set<std::string> listed(table.rows.begin(), table.rows.end());
        for (const std::string& row : table.rows) {
            // Looks up with find, since operator[] would add an empty entry for a missing row, and
            // the loop below takes the first scene of each entry.
            const auto found = drawnBy[t].find(row);
            if (found == drawnBy[t].end()) {
                // Does not end the test, so one run names all the missing rows.
                ADD_FAILURE() << table.name << ": no scene draws " << row;
                continue;
            }
            std::cout << "  " << row << ": " << found->second.size() << " scenes, "
                      << found->second.front() << "\n";
        }
        // The opposite direction: a drawn row that is not listed means that the listing above no
        // longer matches what the window can show. Each entry here was made by adding a scene, so
        // front() has one to return.
        for (const auto& [row, scenes] : drawnBy[t]) {
            EXPECT_TRUE(listed.count(row)) << table.name << ": " << scenes.front() << " draws "
                                           << row << ", which the table does not list";
        }
    }
}

} // namespace
