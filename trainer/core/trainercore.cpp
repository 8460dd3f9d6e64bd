/*
 * Runs the trainer behind a front end: input comes in as calls, the session judges it, and a View
 * describing the whole screen goes back. The core holds what the learner has typed, the clock and
 * the recorded answers, while exercises, scores and feedback live in the session. As the session's
 * listener it learns of exercises shown and answers judged, and from these it measures the time
 * taken, records rows and drives the review. Calls that do not apply to the current page return
 * the view unchanged. After start(), pages change through openPage(), which leaves the old page
 * first.
 */
#include "core/trainercore.h"

#include "core/accessiblebuttons.h"
#include "core/fieldnames.h"
#include "core/scoretext.h"
#include "core/skill.h"
#include "core/spokenboard.h"
#include "core/spokenpage.h"
#include "exercise/cellmath.h"
#include "exercise/codes.h"
#include "exercise/modename.h"
#include "exercise/resultforms.h"
#include "exercise/shapes.h"
#include "exercise/textlines.h"
#include "modes/gauss/rules/gausssteps.h"
#include "modes/gauss/rules/spokengauss.h"
#include "modes/matrix/rules/gridgeometry.h"
#include "modes/matrix/rules/judging.h"
#include "modes/pagerules.h"
#include "modes/prozesse/rules/graph.h"
#include "modes/prozesse/rules/numbertext.h"
#include "modes/prozesse/rules/prozessesteps.h"
#include "modes/prozesse/rules/spokenprozesse.h"
#include "modes/square/rules/answerbuttons.h"
#include "textwerk.h"
#include "words.h"

#include <cstdio>
#include <span>
#include <utility>

namespace core {

namespace {

using words::Word;

// Packs the used cells row by row into a dense list. Cells is three wide, so a 2x2 matrix takes
// cells 0, 1, 3 and 4 and yields four entries.
MatrixValue matrixValue(const Cells& cells, shapes::Shape shape) {
    MatrixValue m{shape.rows, shape.columns, {}};
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            m.entries.push_back(cells[shapes::cellIndex(r, c)]);
        }
    }
    return m;
}

MatrixValue matrixValue(const Cells& cells, Format format) {
    return matrixValue(cells, shapes::shapeOf(format));
}

// The page alone decides, except for sums, where any operator code other than kAddition counts as
// subtraction.
Operation operationOf(const Exercise& e) {
    switch (e.page) {
    case Page::Transpose:
        return Operation::Transpose;
    case Page::Sum:
        return e.operatorCode == judging::kAddition ? Operation::Add : Operation::Subtract;
    case Page::Scalar:
        return Operation::ScalarMultiple;
    case Page::Product:
        return Operation::Product;
    case Page::Determinant:
        return Operation::Determinant;
    case Page::Inverse:
        return Operation::Inverse;
    case Page::Special:
        return Operation::Special;
    default:
        return Operation::None;
    }
}

// Expects a judged exercise, since product and determinant are read from the solution cells rather
// than worked out here. The members that are set tell the sort of result: a matrix with its form,
// a value, or a kind. The others keep their defaults.
CorrectSolution correctSolution(const Exercise& e) {
    CorrectSolution s;
    switch (e.page) {
    case Page::Transpose:
        // Without a transposed format both form and matrix keep their defaults.
        if (const std::optional<Format> turned = shapes::transposedFormat(e.formatA)) {
            s.form = resultFormOf(*turned);
            s.matrix =
                matrixValue(shapes::transposed(e.matrixA, shapes::shapeOf(e.formatA)), *turned);
        }
        break;
    case Page::Sum:
        if (e.formatA == e.formatB) {
            s.form = resultFormOf(e.formatA);
            s.matrix =
                matrixValue(judging::combineCells(e.matrixA, e.matrixB, e.operatorCode), e.formatA);
        } else {
            s.form = ResultForm::NotDefined;
        }
        break;
    case Page::Scalar:
        s.form = resultFormOf(e.formatA);
        s.matrix = matrixValue(judging::scaleCells(e.matrixA, e.scalar), e.formatA);
        break;
    case Page::Product:
        // The judge has left the product in the solution cells.
        s.form = shapes::productForm(e.formatA, e.formatB);
        // A matrix form yields a format, a scalar product only the number in cell 0. For
        // NotDefined the form alone is the answer.
        if (const std::optional<Format> format = formatOf(s.form)) {
            s.matrix = matrixValue(e.solution, *format);
        } else if (s.form == ResultForm::Scalar) {
            s.value = e.solution[0];
        }
        break;
    case Page::Determinant:
        if (isZeroReason(e.detKind)) {
            s.kind = e.detKind;
        } else {
            s.value = e.solution[0];
        }
        break;
    case Page::Inverse:
        s.form = resultFormOf(e.formatA);
        // The inverse is given in two parts, as the learner enters it: the adjugate as matrix and
        // the determinant as value. For (1, 2; 3, 4) that is (4, -2; -3, 1) and -2, so the entries
        // stay whole numbers.
        s.matrix = matrixValue(cellmath::adjugate(e.matrixA, e.formatA), e.formatA);
        s.value = cellmath::determinant(e.matrixA, e.formatA);
        break;
    case Page::Special:
        s.kind = e.specialKind;
        break;
    default:
        break;
    }
    return s;
}

// The wrong entries of the learner's answer, as the worked solution marks them.
std::vector<std::array<int, 2>> wrongEntries(const worksteps::Formula& answer) {
    // Collects {row, column} pairs counted from zero out of marks that the worked solution has
    // already set; nothing is judged again here.
    std::vector<std::array<int, 2>> wrong;
    for (const worksteps::Item& item : answer) {
        if (const auto* m = std::get_if<worksteps::Matrix>(&item)) {
            for (int r = 0; r < m->rows; ++r) {
                for (int c = 0; c < m->columns; ++c) {
                    if (m->marks[shapes::cellIndex(r, c)] == worksteps::Mark::Wrong) {
                        wrong.push_back({r, c});
                    }
                }
            }
        } else if (const auto* n = std::get_if<worksteps::Number>(&item)) {
            // A plain number has no place in a grid and is reported as {0, 0}.
            if (n->mark == worksteps::Mark::Wrong) {
                wrong.push_back({0, 0});
            }
        }
    }
    return wrong;
}

// The cells follow row by row, so (r, c) is found at r * columns + c.
ProcessTable processTable(std::string name, const prozesse::Table& table) {
    ProcessTable t{std::move(name), table.rows, table.columns, {}};
    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < table.columns; ++c) {
            t.cells.push_back(prozesse::germanNumber(table.at(r, c)));
        }
    }
    return t;
}

std::string titleOf(Page page) {
    return Text(textSection(page), kTitleLine);
}

} // namespace

// Works out the local date by integer arithmetic, with the offset given by the caller instead of
// the machine's time zone. Time 0 with an offset of 3600 gives "01.01.1970, 01:00 Uhr".
std::string localTimeText(std::int64_t timeUtc, int utcOffsetSeconds) {
    const std::int64_t local = timeUtc + utcOffsetSeconds;
    std::int64_t days = local / 86400;
    std::int64_t seconds = local % 86400;
    // Division truncates towards zero, so a time before 1970 leaves a negative rest. One second
    // before 1970 gives day 0 and -1 s, which becomes day -1 and 86399 s, that is 23:59 on 31
    // December 1969.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Days since 1970-01-01 to the civil date (Howard Hinnant's algorithm).
    days += 719468;
    // An era is the 400 years, or 146097 days, after which the Gregorian calendar repeats. The
    // shift above makes the count start on 1 March of year 0, so a leap day falls at the end of a
    // counted year.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365. 1 January 1970 is day 135080 of era 4:
    // (135080 - 92 + 3 - 0) / 365 = 369.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March here. For 1 January 1970 dayOfYear is 306 and mp is 10, which gives
    // day 306 - 306 + 1 = 1 and month 10 - 9 = 1.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the counted year that began the March before, so they need
    // one more: 369 + 1600 + 1 = 1970.
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[40];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d, %02d:%02d Uhr", static_cast<int>(day),
                  static_cast<int>(month), static_cast<int>(year), static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds % 3600 / 60));
    return text;
}

// The lambda handed to the review holds this object's address, so a core must stay where it was
// built. It reads clock_ when it is called, so times are written with the offset of that moment.
TrainerCore::TrainerCore(std::uint64_t rowReductionSeed)
    : session_(rowReductionSeed), review_(session_, [this](std::int64_t timeUtc) {
          return localTimeText(timeUtc, clock_.utcOffsetSeconds);
      }) {
    // Without this entry exerciseShown(), rowReductionShown() and answerJudged() would not be
    // called, and no answer would be timed or recorded.
    session_.addListener(this);
}

TrainerCore::~TrainerCore() = default;

View TrainerCore::start() {
    session_.start(Page::MainMenu);
    resetFields();
    return viewSaying(spokenpage::pageInWords(titleOf(Page::MainMenu), {}));
}

// The typed texts and the note that a solution was opened belong to the page being left. Without
// the reset they would turn up on the next page, whose fields share cellTexts_.
void TrainerCore::leave() {
    session_.leavePage();
    solutionOpened_ = false;
    resetFields();
}

// The row-reduction fields are filled from the board rather than emptied. The process page's cells
// are not touched, since showProcess() sizes them for its exercise.
void TrainerCore::resetFields() {
    cellTexts_.fill({});
    command_.clear();
    result_.clear();
    fillRowReductionCells();
}

void TrainerCore::fillRowReductionCells() {
    // The fields start with the board's values, as the learner may type them back.
    const stufenwerk::Matrix& board = session_.rowReduction().current();
    // Row by row, as typeRowReductionCell() indexes them. The texts must be renewed whenever the
    // board changes, or old entries would be handed in with the next step.
    rowReductionCells_.clear();
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            rowReductionCells_.push_back(board.at(r, c).asciiText());
        }
    }
}

// Leaves the old page, brings up the new one and speaks what it shows: title, instruction, and
// then the exercise, hints or scores. Opening the page that is already open goes the same way, so
// typed texts are lost.
View TrainerCore::openPage(Page page) {
    leave();
    if (page == Page::Gauss) {
        session_.openExercisePage(page);
        // An exercise left in progress is taken up once, when the page first opens.
        if (keptToResume_) {
            // The kept exercise goes in before the page is shown, and the fields are refilled
            // after that, so that they hold the entries of the resumed board.
            session_.resumeRowReduction(*keptToResume_);
            keptToResume_.reset();
        }
        session_.showRowReduction();
        resetFields();
    } else if (page == Page::Prozesse) {
        session_.openExercisePage(page);
        showProcess();
    } else if (isEnginePage(page)) {
        session_.openExercisePage(page);
        // The form box starts on its first item; pages answered otherwise have no grid.
        if (hasFormBox(page)) {
            session_.chooseResultForm(ResultForm::Matrix1x2);
        } else if (page == Page::Determinant || page == Page::Special) {
            session_.chooseResultForm(ResultForm::None);
        }
        session_.showExercise();
    } else {
        session_.openPage(page);
    }
    // The board is built once, for the words and the view alike.
    View v = view();
    // The process page's words say its instruction themselves.
    std::string spoken = spokenpage::pageInWords(
        v.board.title, page == Page::Prozesse ? std::string() : v.board.instruction);
    // Each group of pages has its own speaker; pages in none of these branches are announced by
    // title and instruction alone.
    if (page == Page::Gauss) {
        spoken = spokenpage::joined({spoken, spokengauss::spokenExercise(session_.rowReduction())});
    } else if (page == Page::Prozesse) {
        spoken = spokenpage::joined({spoken, prozesse::spokenPage(session_.processes())});
    } else if (isEnginePage(page)) {
        spoken =
            spokenpage::joined({spoken, spokenboard::exerciseInWords(page, session_.exercise())});
    } else if (page == Page::Hints) {
        spoken = spokenpage::joined({spoken, spokenboard::hintsInWords()});
    } else if (page == Page::Evaluation) {
        spoken = spokenpage::joined({spoken, spokenboard::scoresInWords(session_.scores())});
    }
    v.spoken = std::move(spoken);
    return v;
}

// Ignored on pages without a form box. Choosing the form already shown empties the grid as well.
View TrainerCore::chooseResultForm(ResultForm form) {
    if (!hasFormBox(session_.page())) {
        return view();
    }
    session_.chooseResultForm(form);
    // The grid is built anew for the form.
    cellTexts_.fill({});
    return viewSaying(spokenpage::formInWords(resultFormLabel(form)));
}

// Moves the choice list of the current page by step. A step that leads to no choice leaves the
// page as it is: on the process page index 0 with step -1 gives -1 and changes nothing.
View TrainerCore::stepChoice(int step) {
    const Page page = session_.page();
    if (hasFormBox(page)) {
        const std::optional<ResultForm> form =
            steppedResultForm(page, session_.exercise().resultForm, step);
        return form ? chooseResultForm(*form) : view();
    }
    if (page == Page::Gauss) {
        const std::optional<stufenwerk::KindChoice> choice =
            gausspage::steppedKind(session_.rowReduction().kindChoice(), step);
        return choice ? chooseRowReductionKind(*choice) : view();
    }
    if (page == Page::Prozesse) {
        const int index = session_.processes().choiceIndex() + step;
        return index >= 0 && index < prozesse::kKindChoiceCount ? chooseProcessKind(index) : view();
    }
    return view();
}

// Settles which cells may be typed into: view() shows these fields, typeCell() accepts only them
// off the process page, and gatheredAnswer() reads only them. A change here therefore reaches
// display, input and judging together.
std::vector<AnswerField> TrainerCore::fieldsOf(Page page, ResultForm form) const {
    std::vector<AnswerField> fields;
    auto add = [&](int cell, int row, int column) {
        fields.push_back({cell, row, column, fieldnames::gridCellName(page, form, cell),
                          cellTexts_[static_cast<std::size_t>(cell)]});
    };
    // Grid cells are numbered three to a row, so cell 5 of a matrix is row 1, column 2. A form
    // that is no matrix has no rows and columns, and its cell is reported as 0, 0.
    const bool matrixForm = formatOf(form).has_value();
    auto addGrid = [&](gridgeometry::Handler handler) {
        for (const gridgeometry::CellPlacement& placement :
             gridgeometry::gridCells(handler, page, form)) {
            // Read-only cells take no typing and so are no answer fields.
            if (!placement.readOnly) {
                add(placement.index, matrixForm ? placement.index / 3 : 0,
                    matrixForm ? placement.index % 3 : 0);
            }
        }
    };
    if (page == Page::Product) {
        addGrid(gridgeometry::Handler::ProductFormBox);
    } else if (hasFormBox(page)) {
        addGrid(gridgeometry::Handler::FormBox);
    } else if (page == Page::Inverse) {
        // The determinant under the fraction bar comes first, as Tab goes.
        add(gridgeometry::kExtraCellIndex, 0, 0);
        addGrid(gridgeometry::Handler::FormBox);
    } else if (page == Page::Determinant && !isZeroReason(session_.exercise().detKind)) {
        // One number is asked for, in cell 0. Where the reason for a zero is asked there is no
        // field.
        add(0, 0, 0);
    }
    return fields;
}

// Stores the raw text and parses nothing. The process page has its own list of cells, whose length
// varies with the exercise. Elsewhere the number must belong to a current field, so an index out
// of range never reaches cellTexts_.
View TrainerCore::typeCell(int cell, const std::string& text) {
    const Page page = session_.page();
    if (page == Page::Prozesse) {
        if (cell >= 0 && cell < static_cast<int>(processCells_.size())) {
            processCells_[static_cast<std::size_t>(cell)] = text;
        }
        return view();
    }
    for (const AnswerField& field : fieldsOf(page, session_.exercise().resultForm)) {
        if (field.cell == cell) {
            cellTexts_[static_cast<std::size_t>(cell)] = text;
        }
    }
    return view();
}

// Parses the text of each current field. The determinant's cell goes to its own member, and cells
// without a field keep the defaults of FieldAnswer.
FieldAnswer TrainerCore::gatheredAnswer() const {
    FieldAnswer answer;
    for (const AnswerField& field : fieldsOf(session_.page(), session_.exercise().resultForm)) {
        const int value = judging::parseCellText(field.text);
        if (field.cell == gridgeometry::kExtraCellIndex) {
            answer.determinantField = value;
        } else {
            answer.cells[static_cast<std::size_t>(field.cell)] = value;
        }
    }
    return answer;
}

// Judges what has been typed and brings the next exercise in one go. The row-reduction and process
// pages have their own course and branch off first.
View TrainerCore::check() {
    const Page page = session_.page();
    if (page == Page::Gauss) {
        return stepRowReduction();
    }
    if (page == Page::Prozesse) {
        return checkProcess();
    }
    if (!isCheckButtonShown(page, session_.exercise().detKind)) {
        return view();
    }
    // If the session takes no answer, the typed texts stay as they are. They may be cleared only
    // after this call, which reads them.
    if (!session_.answer(gatheredAnswer())) {
        return view();
    }
    cellTexts_.fill({});
    // The page's routine runs again and brings the next exercise.
    session_.showExercise();
    // By now exercise() is the new one and lastExercise() the judged one, so verdict and next task
    // can be spoken together.
    return viewSaying(
        spokenboard::boardInWords(page, session_.exercise(), session_.lastExercise()));
}

// Takes the same course as check(), with the pressed kind as the answer; the texts of any fields
// are passed along too.
View TrainerCore::pressAnswerButton(AnswerKind kind) {
    const Page page = session_.page();
    if (!isAnsweredByButtons(page, session_.exercise().detKind)) {
        return view();
    }
    if (!session_.answerWithButton(kind, gatheredAnswer())) {
        return view();
    }
    cellTexts_.fill({});
    session_.showExercise();
    return viewSaying(
        spokenboard::boardInWords(page, session_.exercise(), session_.lastExercise()));
}

View TrainerCore::chooseRowReductionKind(stufenwerk::KindChoice choice) {
    if (session_.page() != Page::Gauss) {
        return view();
    }
    // The fields are reset only when the session took the choice; otherwise the learner's typing
    // stays. The kind is spoken either way.
    if (session_.chooseRowReductionKind(choice)) {
        resetFields();
    }
    return viewSaying(spokengauss::spokenKindChoice(session_.rowReduction()));
}

// Only stores the command. view() uses it at once to mark the rows it would change, and
// stepRowReduction() hands it in.
View TrainerCore::typeCommand(const std::string& text) {
    command_ = text;
    return view();
}

View TrainerCore::typeRowReductionCell(int row, int column, const std::string& text) {
    const stufenwerk::Matrix& board = session_.rowReduction().current();
    // Outside the board nothing is stored. On a board of 4 columns, row 1, column 2 is entry 6.
    if (row >= 0 && row < board.rows() && column >= 0 && column < board.columns()) {
        rowReductionCells_[static_cast<std::size_t>(row * board.columns() + column)] = text;
    }
    return view();
}

View TrainerCore::typeResult(const std::string& text) {
    result_ = text;
    return view();
}

// Hands the command and the typed entries to the session together. Only an accepted step clears
// the command and refills the fields from the new board; after any other outcome the typing stays,
// so the learner can correct it.
View TrainerCore::stepRowReduction() {
    if (session_.page() != Page::Gauss) {
        return view();
    }
    const gausspage::Feedback& feedback = session_.stepRowReduction(command_, rowReductionCells_);
    if (feedback.outcome == gausspage::Outcome::StepAccepted) {
        command_.clear();
        fillRowReductionCells();
    }
    return viewSaying(spokengauss::spokenPage(session_.rowReduction()));
}

// When the session takes the claim, the page is shown again and the typed texts start afresh;
// otherwise the result stays in its field. What is spoken is the page as it stands afterwards.
View TrainerCore::claimGoal() {
    if (session_.page() != Page::Gauss) {
        return view();
    }
    if (session_.claimRowReductionGoal(result_)) {
        session_.showRowReduction();
        resetFields();
    }
    return viewSaying(spokengauss::spokenPage(session_.rowReduction()));
}

void TrainerCore::showProcess() {
    session_.showProcess();
    // Asked for after the session has shown its exercise, because the number of cells follows from
    // it. The assignment also wipes what was typed for the one before.
    const prozesse::Shape shape = prozesse::answerShape(session_.processes().exercise());
    processCells_.assign(static_cast<std::size_t>(shape.rows * shape.columns), {});
    // The session tells no one of a process shown; its time counts from here.
    shownAtUtc_ = clock_.nowUtc;
}

View TrainerCore::chooseProcessKind(int choiceIndex) {
    if (session_.page() != Page::Prozesse || choiceIndex < 0 ||
        choiceIndex >= prozesse::kKindChoiceCount) {
        return view();
    }
    // As in showProcess(), cells and start time are renewed, but only if the session took the
    // choice. Otherwise neither the typing nor the time already spent is lost.
    if (session_.chooseProcessKind(prozesse::ProzesseModel::choiceAt(choiceIndex))) {
        const prozesse::Shape shape = prozesse::answerShape(session_.processes().exercise());
        processCells_.assign(static_cast<std::size_t>(shape.rows * shape.columns), {});
        shownAtUtc_ = clock_.nowUtc;
    }
    return viewSaying(prozesse::spokenExercise(session_.processes().exercise()));
}

// One command with two meanings: before a verdict it judges the cells, after it it brings the next
// exercise. While answered() is false, each call judges the cells again.
View TrainerCore::checkProcess() {
    if (session_.processes().answered()) {
        // The verdict stood; Enter goes on to the next exercise.
        showProcess();
        return viewSaying(prozesse::spokenExercise(session_.processes().exercise()));
    }
    session_.answerProcess(processCells_);
    return viewSaying(prozesse::spokenVerdict(session_.processes()));
}

// Builds the process page's part of the board from the model and processCells_ without changing
// either. The solution is filled in only once the exercise is answered, so a front end cannot show
// it early.
ProcessBoard TrainerCore::processBoard() const {
    const prozesse::ProzesseModel& model = session_.processes();
    const prozesse::Exercise& e = model.exercise();
    ProcessBoard p;
    p.kind = e.kind;
    p.kindChoice = model.choiceIndex();
    // The mixed choice comes first, so the labels of the single kinds start at index 1.
    p.kindLabels.emplace_back(words::word(Word::GaussKindMixed));
    for (const Word name : words::kProzesseKindNames) {
        p.kindLabels.emplace_back(words::word(name));
    }
    p.kindLabel = std::string(words::word(Word::KindLabel));
    p.convention = std::string(words::word(Word::ProzesseConvention));
    for (const prozesse::GivenTable& given : prozesse::givenTables(e)) {
        p.given.push_back(processTable(given.name, given.table));
    }
    // Only this kind carries a graph. States, arrows and words come from the same graph, derived
    // from the exercise's matrix, so they agree.
    if (e.kind == prozesse::Kind::GraphToMatrix) {
        const prozesse::Graph graph = prozesse::graphOf(e.matrix);
        for (const std::string_view state : graph.states) {
            p.states.emplace_back(state);
        }
        for (const prozesse::Arrow& arrow : graph.arrows) {
            p.arrows.push_back({arrow.from, arrow.to, prozesse::germanNumber(arrow.probability)});
        }
        p.graphInWords = prozesse::graphInWords(graph);
    }
    const prozesse::Shape shape = prozesse::answerShape(e);
    p.answerName = prozesse::answerName(e);
    p.answerRows = shape.rows;
    p.answerColumns = shape.columns;
    // Names follow row by row, the same order as the typed cells, so one index serves both lists.
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            p.cellNames.push_back(prozesse::fieldName(e, r, c));
        }
    }
    p.typedCells = processCells_;
    p.answered = model.answered();
    if (const std::optional<prozesse::Judgement>& last = model.lastTry()) {
        p.refused = last->outcome == prozesse::Outcome::Refused;
        // After a refusal there is nothing to go on to yet, so the words about going on are added
        // only to a verdict.
        p.message = p.refused ? last->message
                              : last->message + " " + std::string(words::word(Word::ProzesseGoOn));
        // A refusal marks only the cells it could not read; a verdict every wrong entry.
        for (const prozesse::EntryMark mark : last->marks) {
            p.markedCells.push_back(p.refused ? mark == prozesse::EntryMark::Unread
                                              : mark != prozesse::EntryMark::Right);
        }
        if (p.answered) {
            p.solution = processTable(p.answerName, last->solution);
        }
    }
    return p;
}

// Gives a solution only while the session offers one. It cannot be const, because the first
// opening is noted in the record of the answer.
std::optional<worksteps::WorkedSolution> TrainerCore::workedSolution() {
    if (!session_.solutionOffered()) {
        return std::nullopt;
    }
    // The newest record is the one that the offered solution belongs to. Opening it again changes
    // nothing; answerJudged() clears the flag for the next answer.
    if (!solutionOpened_ && !recorded_.empty()) {
        recorded_.back().solutionOpened = true;
    }
    solutionOpened_ = true;
    // The dereferences below rely on the offer tested above: it must hold only when there is a
    // finished or answered exercise.
    if (session_.page() == Page::Gauss) {
        return gausspage::gaussSolution(*session_.rowReduction().lastFinished());
    }
    if (session_.page() == Page::Prozesse) {
        return prozesse::processSolution(*session_.processes().lastAnswered());
    }
    return worksteps::workedSolution(session_.lastExercise());
}

// Starts the time that answerJudged() measures; the exercise itself is not needed.
void TrainerCore::exerciseShown(const Exercise& /*shown*/) {
    shownAtUtc_ = clock_.nowUtc;
}

void TrainerCore::rowReductionShown() {
    shownAtUtc_ = clock_.nowUtc;
}

void TrainerCore::answerJudged(const JudgedAnswer& judged) {
    // Counts whole seconds by clock_: shown at 1000 and judged at 1042 gives 42.
    const double seconds = static_cast<double>(clock_.nowUtc - shownAtUtc_);
    // A row reduction or a process is looked for first; without either the plain exercise must be
    // set, as it is dereferenced untested. The final false says that the solution has not been
    // opened, which workedSolution() changes later.
    progress::RecordedAnswer row =
        judged.rowReduction
            ? progress::recordedRowReduction(*judged.rowReduction, clock_.nowUtc, seconds, false)
        : judged.process
            ? progress::recordedProcess(*judged.process, clock_.nowUtc, seconds, false)
            : progress::recordedAnswer(*judged.exercise, clock_.nowUtc, seconds, false);
    solutionOpened_ = false;
    // This copy must come first, because the next line moves row away. rows_ also holds the
    // earlier answers from setRecordedRows(), while recorded_ gets those judged here.
    rows_.push_back({row.timeUtc, row.skill, row.right});
    recorded_.push_back(std::move(row));
    // The review follows the judged answer, as on the desktop.
    review_.afterAnswer(judged.page, rows_.back().skill, rows_.back().right, clock_.nowUtc);
}

// Nothing is kept until the path has at least one step, so an untouched exercise is not resumed.
std::optional<std::string> TrainerCore::keptRowReduction() const {
    if (session_.rowReduction().path().empty()) {
        return std::nullopt;
    }
    return gausspage::encodeKept(session_.rowReduction().kept());
}

// Only stored for now; the next opening of the row-reduction page takes it up and then drops it.
void TrainerCore::setKeptRowReduction(const std::string& encoded) {
    keptToResume_ = gausspage::decodeKept(encoded);
}

// Replaces the whole list, so answers judged before this call no longer count for the review
// unless the given rows contain them.
void TrainerCore::setRecordedRows(std::vector<progress::AnswerRow> rows) {
    rows_ = std::move(rows);
}

View TrainerCore::startReview() {
    // Without pictures there are no pages to review on.
    if (session_.page() == Page::ResourceError) {
        return view();
    }
    // If the review does not start, the page stays as it is and the review's notice is spoken
    // instead.
    if (!review_.start(rows_, clock_.nowUtc)) {
        return viewSaying(review_.notice());
    }
    return continueReview();
}

// Goes to the page the review names. openPage() leaves the current page first, so unfinished
// typing there is lost.
View TrainerCore::continueReview() {
    if (!review_.active()) {
        return view();
    }
    return openPage(review_.page());
}

// Carries out a keyboard command through the same methods that serve direct calls, so both obey
// the same tests. What a key means depends on the page and the kind of determinant exercise, both
// read before anything changes.
View TrainerCore::perform(keyboard::Command command) {
    using keyboard::Action;
    const Page page = session_.page();
    const DeterminantKind detKind = session_.exercise().detKind;
    switch (command.action) {
    case Action::OpenPage:
        return openPage(pageOfMode(command.argument));
    case Action::OpenEvaluation:
        return openPage(Page::Evaluation);
    case Action::OpenInfo:
        return openPage(Page::Info);
    case Action::OpenHints:
        return openPage(Page::Hints);
    case Action::ClaimGoal:
        return claimGoal();
    case Action::Review:
        // With a review running on another page the key leads back to it; otherwise, also on the
        // review's own page, it starts one.
        return review_.active() && review_.page() != page ? continueReview() : startReview();
    case Action::AnswerButton: {
        // The argument is a place among the buttons shown now, counted from zero, so 0 is the
        // first of them. An empty list turns every digit away.
        const std::span<const AnswerButton> shown = shownAnswerButtons(page, detKind);
        if (command.argument < 0 || command.argument >= static_cast<int>(shown.size())) {
            return view(); // a digit typed into a field
        }
        return pressAnswerButton(shown[static_cast<std::size_t>(command.argument)].kind);
    }
    case Action::Check:
        switch (enterKeyOn(page, detKind)) {
        case EnterKey::Check:
            return check();
        case EnterKey::RowReductionStep:
            // Enter in the result field with a result typed states it; the front end, which
            // knows the focus, calls claimGoal() then.
            return stepRowReduction();
        default:
            return view();
        }
    case Action::PreviousForm:
    case Action::NextForm:
        // The two form commands become steps of +1 and -1, and only on pages where these keys have
        // a use.
        return pageKeysOn(page) == PageKeys::Nothing
                   ? view()
                   : stepChoice(command.action == Action::NextForm ? 1 : -1);
    default:
        return view();
    }
}

// Adds words to a finished view. Calls that return view() itself leave spoken empty, so a front
// end has nothing to announce.
View TrainerCore::viewSaying(std::string spoken) const {
    View v = view();
    v.spoken = std::move(spoken);
    return v;
}

// Describes the whole screen from the current state, built from scratch each time and without
// changing anything. The verdict may belong to the exercise before the one on the board, since
// check() and pressAnswerButton() bring the next one at once.
View TrainerCore::view() const {
    View v;
    const Page page = session_.page();
    const Exercise& e = session_.exercise();
    Board& b = v.board;
    b.page = page;
    if (page == Page::Gauss) {
        const gausspage::GaussModel& model = session_.rowReduction();
        const stufenwerk::Exercise& exercise = model.exercise();
        const words::KindWords& kindWords = gausspage::wordsOf(exercise.kind);
        b.title = std::string(words::word(Word::GaussModeName));
        b.instruction = std::string(words::word(kindWords.instruction));
        RowReductionBoard r;
        r.kind = exercise.kind;
        r.kindChoice = model.kindChoice();
        for (const Word name : words::kGaussKindNames) {
            r.kindLabels.emplace_back(words::word(name));
        }
        const stufenwerk::Matrix& m = model.current();
        r.rows = m.rows();
        r.columns = m.columns();
        r.leftColumns = exercise.leftColumns;
        for (int row = 0; row < m.rows(); ++row) {
            for (int column = 0; column < m.columns(); ++column) {
                // These are the texts for reading; the typing fields start from asciiText()
                // instead.
                r.cells.push_back(m.at(row, column).text());
            }
        }
        // Previews the typed command: the rows it would change are marked before the step is made.
        const gausspage::RowSet changed = model.changedRows(command_);
        for (int row = 0; row < m.rows(); ++row) {
            r.changedRows.push_back(changed[static_cast<std::size_t>(row)]);
            for (int column = 0; column < m.columns(); ++column) {
                // Names count rows and columns from 1, while the entries are indexed from 0.
                r.cellNames.push_back(words::fill(
                    Word::CellName, {std::to_string(row + 1), std::to_string(column + 1)}));
            }
        }
        r.typedCells = rowReductionCells_;
        r.command = command_;
        r.result = result_;
        r.commandLabel = std::string(words::word(Word::CommandLabel));
        r.resultLabel = std::string(words::word(Word::ResultWord));
        r.resultHint = std::string(words::word(kindWords.resultHint));
        r.goalButton = std::string(words::word(Word::GoalReached));
        r.feedback = model.feedback();
        r.tries = static_cast<int>(model.path().size());
        b.rowReduction = std::move(r);
    } else if (page == Page::Prozesse) {
        b.title = std::string(words::word(Word::ProzesseTitle));
        b.instruction = prozesse::instruction(session_.processes().exercise());
        b.checkOffered = true;
        b.process = processBoard();
    } else if (isEnginePage(page)) {
        b.title = titleOf(page);
        b.instruction = Text(textSection(page), instructionLine(page, e.detKind));
        b.operation = operationOf(e);
        b.operands.push_back({"A", matrixValue(e.matrixA, e.formatA)});
        if (page == Page::Sum || page == Page::Product) {
            b.operands.push_back({"B", matrixValue(e.matrixB, e.formatB)});
        }
        b.scalar = page == Page::Scalar ? e.scalar : 0;
        b.resultForm = e.resultForm;
        if (hasFormBox(page)) {
            const ResultForm last =
                page == Page::Product ? ResultForm::Scalar : ResultForm::NotDefined;
            // Walks the box in its own order from Matrix1x2 and stops after the page's last form.
            // The loop has no other end, so that form must lie on the walk.
            for (ResultForm form = ResultForm::Matrix1x2;;
                 form = formOfBoxIndex(boxIndexOf(form) + 1)) {
                b.resultForms.push_back({form, std::string(resultFormLabel(form))});
                if (form == last) {
                    break;
                }
            }
        }
        b.fields = fieldsOf(page, e.resultForm);
        const PageButtons shown = pageButtons(page, e.detKind);
        b.checkOffered = shown.check;
        // Pairs button i with the name at firstKey + i, so the button tables and the names must
        // keep the same order.
        const auto offer = [&b](std::span<const AnswerButton> buttons, int firstKey) {
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                b.answerButtons.push_back({buttons[i].kind, accessiblebuttons::buttonName(
                                                                firstKey + static_cast<int>(i))});
            }
        };
        if (shown.determinantAnswers) {
            offer(kDeterminantAnswerButtons, accessiblebuttons::kFirstDeterminantAnswer);
        } else if (shown.specialAnswers) {
            offer(kSpecialAnswerButtons, accessiblebuttons::kFirstSpecialAnswer);
        }
    } else {
        b.title = titleOf(page);
        // The main menu gets no instruction; start() likewise speaks its title alone.
        if (page != Page::MainMenu) {
            b.instruction = Text(textSection(page), kInstructionLine);
        }
        if (page == Page::Hints) {
            for (int line = kFirstHintLine; line <= kLastHintLine; ++line) {
                b.lines.push_back(Text(textSection(Page::Hints), line));
            }
            for (const Word line : words::kOwnHints) {
                b.lines.emplace_back(words::word(line));
            }
        }
    }

    if (session_.feedbackShown() && isEnginePage(page)) {
        // After an answer the board already holds the next exercise, so everything in this verdict
        // must come from the judged one, not from e.
        const Exercise& judged = session_.lastExercise();
        Verdict verdict;
        verdict.page = page;
        verdict.right = judged.answerRight;
        verdict.message = Text_berechnen(1, judged.answerRight);
        verdict.correct = correctSolution(judged);
        verdict.learner = worksteps::workedSolution(judged).learner;
        verdict.wrongEntries = wrongEntries(verdict.learner.answer);
        v.verdict = std::move(verdict);
    } else if (page == Page::Gauss && session_.solutionOffered()) {
        // The message comes from the model's feedback, not from the finished exercise. Solution
        // and wrong entries are not filled in here.
        const gausspage::FinishedExercise& finished = *session_.rowReduction().lastFinished();
        Verdict verdict;
        verdict.page = page;
        verdict.right = finished.right;
        verdict.message = session_.rowReduction().feedback().message;
        v.verdict = std::move(verdict);
    } else if (page == Page::Prozesse && session_.solutionOffered()) {
        const prozesse::AnsweredExercise& answered = *session_.processes().lastAnswered();
        Verdict verdict;
        verdict.page = page;
        verdict.right = answered.right();
        verdict.message = answered.judgement.message;
        verdict.learner = prozesse::processSolution(answered).learner;
        // The marks run row by row: with 3 columns, mark 5 becomes row 1, column 2.
        const int columns = prozesse::answerShape(answered.exercise).columns;
        for (std::size_t k = 0; k < answered.judgement.marks.size(); ++k) {
            if (answered.judgement.marks[k] != prozesse::EntryMark::Right) {
                const int index = static_cast<int>(k);
                verdict.wrongEntries.push_back({index / columns, index % columns});
            }
        }
        v.verdict = std::move(verdict);
    }
    v.solutionOffered = session_.solutionOffered();

    const Scores& scores = session_.scores();
    // Every exercise page gets an entry, answered or not, so the list keeps its length and order.
    for (const Page mode : kExercisePages) {
        const int right = scores.Right_Count[mode];
        const int wrong = scores.Wrong_Count[mode];
        v.counts.push_back(
            {mode, modeName(mode), right, wrong, scoretext::roundedPercentage(right, wrong)});
    }

    v.review.active = review_.active();
    v.review.skill = review_.skill();
    v.review.page = review_.page();
    // The same test that perform() makes for the review key: going on is offered only while the
    // review waits on another page.
    v.review.goOnOffered = review_.active() && review_.page() != page;
    v.review.notice = review_.notice();
    return v;
}

} // namespace core
