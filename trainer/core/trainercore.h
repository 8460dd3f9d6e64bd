#pragma once

// The one interface a front end drives: the window, the browser page and the transcript all call
// these operations, named after what the learner does, and show the plain values they return.
// A front end never judges, never asks the engine and never knows a mode's rules. Each operation
// asks the session (and through it the engine) in exactly the order the window's routines do for
// the same action, so a seeded engine gives the same exercises behind every front end.

#include "core/answerrow.h"
#include "core/keyboard.h"
#include "core/recordedanswer.h"
#include "core/review.h"
#include "core/reviewrun.h"
#include "core/session.h"
#include "exercise/exercise.h"
#include "exercise/worksteps.h"
#include "modes/gauss/rules/gaussmodel.h"
#include "modes/prozesse/rules/prozessemodel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

// A matrix of the engine's pages: its rows and columns, the entries row by row.
struct MatrixValue {
    int rows = 0;
    int columns = 0;
    std::vector<int> entries;
};

struct Operand {
    std::string name; // "A", "B"
    MatrixValue matrix;
};

// What stands between and around the operands on the board.
enum class Operation {
    None,
    Transpose,
    Add,
    Subtract,
    ScalarMultiple,
    Product,
    Determinant,
    Inverse,
    Special
};

// One answer field: its place in the answer grid (0 .. 8 the cells row by row, 9 the inverse
// page's determinant), its name as a screen reader says it, and what the learner typed.
struct AnswerField {
    int cell = 0;
    int row = 0; // of the result, from 0; the determinant field and single fields are row 0
    int column = 0;
    std::string name;
    std::string text;
};

struct ResultFormOffer {
    ResultForm form = ResultForm::None;
    std::string label;
};

// An answer button of page 5 or 7: what it names and its words.
struct AnswerButtonOffer {
    AnswerKind kind;
    std::string label;
};

// Page 8's board: the matrix so far with its bar, the kinds to choose from and the fields.
struct RowReductionBoard {
    stufenwerk::ExerciseKind kind = stufenwerk::ExerciseKind::System;
    stufenwerk::KindChoice kindChoice = stufenwerk::KindChoice::Mixed;
    std::vector<std::string> kindLabels; // in the order of gausspage::kKindChoices
    int rows = 0;
    int columns = 0;
    int leftColumns = 0;
    std::vector<std::string> cells; // row by row, as the board writes the fractions
    // The fields of the new matrix: their names, what they hold (the board's values until the
    // learner types), and whether the command in the field changes their row.
    std::vector<std::string> cellNames;
    std::vector<std::string> typedCells;
    std::vector<bool> changedRows; // by row
    std::string command;
    std::string result;
    std::string commandLabel;
    std::string resultLabel;
    std::string resultHint;
    std::string goalButton;
    gausspage::Feedback feedback;
    int tries = 0; // on the path of the exercise on the board
};

// A matrix or vector of the process page, its entries row by row in German notation ("0,7",
// "1/3", "410").
struct ProcessTable {
    std::string name; // "M", "x₀", "L"
    int rows = 0;
    int columns = 0;
    std::vector<std::string> cells;
};

struct ProcessArrow {
    int from = 0; // states from 0
    int to = 0;
    std::string probability;
};

// Page 9's board: the kinds to choose from, what is given (matrices and vectors, or the graph),
// the fields of the answer and the last try.
struct ProcessBoard {
    prozesse::Kind kind = prozesse::Kind::GraphToMatrix;
    int kindChoice = 0;                  // 0 "gemischt", then the kinds in their order
    std::vector<std::string> kindLabels; // "gemischt" first
    std::string kindLabel;
    std::string convention;
    std::vector<ProcessTable> given;
    // The graph of the matrix, for an exercise that shows it instead of the matrix.
    std::vector<std::string> states;
    std::vector<ProcessArrow> arrows;
    std::vector<std::string> graphInWords;
    std::string answerName;
    int answerRows = 0;
    int answerColumns = 0;
    std::vector<std::string> cellNames; // row by row
    std::vector<std::string> typedCells;
    // The last try: a refused cell's reason, or the verdict and how to go on.
    std::string message;
    bool refused = false;
    // Cells a refusal could not read, or the wrong entries of a verdict, row by row.
    std::vector<bool> markedCells;
    // The exercise on the board is judged; checking again brings the next one.
    bool answered = false;
    std::optional<ProcessTable> solution;
};

struct Board {
    Page page = Page::MainMenu;
    std::string title;
    std::string instruction;
    std::vector<Operand> operands;
    Operation operation = Operation::None;
    int scalar = 0; // page 3
    ResultForm resultForm = ResultForm::None;
    std::vector<ResultFormOffer> resultForms; // empty on a page without a form box
    std::vector<AnswerField> fields;
    std::vector<AnswerButtonOffer> answerButtons;
    bool checkOffered = false;
    // The hints page's and the information page's lines below the title.
    std::vector<std::string> lines;
    std::optional<RowReductionBoard> rowReduction;
    std::optional<ProcessBoard> process;
};

// What the correct answer of the judged exercise is.
struct CorrectSolution {
    ResultForm form = ResultForm::None;
    std::optional<MatrixValue> matrix;
    std::optional<int> value;       // a scalar product, a determinant, det A of an inverse
    std::optional<AnswerKind> kind; // the reason or the kind a button should have named
};

// The verdict of the answer judged last on this page, while its feedback stands.
struct Verdict {
    Page page = Page::MainMenu;
    bool right = false;
    std::string message; // "Richtig!", "Leider falsch!", page 8's message
    CorrectSolution correct;
    // The learner's answer as entered, each entry marked.
    worksteps::LearnerAnswer learner;
    // The cells of the learner's matrix that are wrong, row by row from 0 (page 8: of the board).
    std::vector<std::array<int, 2>> wrongEntries;
};

struct PageCount {
    Page page = Page::MainMenu;
    std::string mode;
    int right = 0;
    int wrong = 0;
    int percent = 0;
};

// A review in progress, or why none runs.
struct ReviewState {
    bool active = false;
    std::string skill;
    Page page = Page::MainMenu;
    // The review's page is another than the one shown: "Weiter wiederholen" is offered.
    bool goOnOffered = false;
    std::string notice;
};

// Everything a front end shows after an action.
struct View {
    Board board;
    std::optional<Verdict> verdict;
    bool solutionOffered = false;
    std::vector<PageCount> counts;
    ReviewState review;
    // The screen reader's words for what changed: the page opened, the verdict, the board.
    std::string spoken;
};

// Now, as the learner's clock says it.
struct Clock {
    std::int64_t nowUtc = 0;
    int utcOffsetSeconds = 0;
};

// A time as the learner reads it, "12.05.2026, 14:30 Uhr", utcOffsetSeconds east of UTC.
std::string localTimeText(std::int64_t timeUtc, int utcOffsetSeconds);

class TrainerCore final : private SessionListener {
  public:
    // The engine's seed is the caller's (it belongs to the engine); page 8's sequence follows
    // `rowReductionSeed`.
    explicit TrainerCore(std::uint64_t rowReductionSeed = 0);
    TrainerCore(const TrainerCore&) = delete;
    TrainerCore& operator=(const TrainerCore&) = delete;
    ~TrainerCore() override;

    // A fresh start on the main menu: nothing counted.
    View start();
    // Any page: the main menu, an exercise page, the hints, information or evaluation page.
    View openPage(Page page);
    // A form picked in the form box (pages 1 to 4); the grid is built anew and empty.
    View chooseResultForm(ResultForm form);
    // Page Up (-1) / Page Down (+1): the form box's item, or page 8's kind.
    View stepChoice(int step);
    // The learner's text in answer field `cell` (see AnswerField); a field the page does not show
    // takes nothing.
    View typeCell(int cell, const std::string& text);
    // The check button or Enter: judges the fields on pages 1 to 6, checks the step on page 8.
    View check();
    // An answer button of page 5 or 7.
    View pressAnswerButton(AnswerKind kind);

    // Page 8.
    View chooseRowReductionKind(stufenwerk::KindChoice choice);
    View typeCommand(const std::string& text);
    View typeRowReductionCell(int row, int column, const std::string& text);
    View typeResult(const std::string& text);
    // The step from the command field and the cells.
    View stepRowReduction();
    // "Ziel erreicht" with the result field's text.
    View claimGoal();

    // Page 9: the kind box's item, 0 "gemischt", then the kinds. Its cells are typed with
    // typeCell (row by row from 0) and checked with check(), which brings the next exercise
    // once the verdict stands.
    View chooseProcessKind(int choiceIndex);

    // The worked solution of the answer judged last, while it is offered; opening it is recorded
    // with the answer.
    std::optional<worksteps::WorkedSolution> workedSolution();

    // The review: the answers recorded so far (the browser's storage, the learner's file) and
    // now. Starting opens the page of the first skill due; going on opens the review's page again.
    void setRecordedRows(std::vector<progress::AnswerRow> rows);
    void setClock(Clock clock) { clock_ = clock; }
    View startReview();
    View continueReview();

    // Page 8's exercise in progress as the learner's file keeps it (gausspage::encodeKept): the
    // one on the board while it has tries on its path, nothing otherwise. A front end stores it
    // after each action and hands it back at the next sitting, before page 8 is first opened,
    // which takes it up again.
    std::optional<std::string> keptRowReduction() const;
    void setKeptRowReduction(const std::string& encoded);

    // Every answer judged in this sitting, in the file's and the CSV's words, oldest first.
    const std::vector<progress::RecordedAnswer>& recordedAnswers() const { return recorded_; }

    // What a key of the key table stands for (keyboard::commandFor), done on the page shown:
    // the same actions as the operations above. The worked solution, the worksheet, the progress
    // window and quitting are the front end's own and change nothing here.
    View perform(keyboard::Command command);

    // The view of the current state, without an action.
    View view() const;
    const Session& session() const { return session_; }

  private:
    void exerciseShown(const Exercise& shown) override;
    void rowReductionShown() override;
    void answerJudged(const JudgedAnswer& judged) override;

    void leave();
    void showBoard();
    void resetFields();
    void fillRowReductionCells();
    FieldAnswer gatheredAnswer() const;
    std::vector<AnswerField> fieldsOf(Page page, ResultForm form) const;
    View viewSaying(std::string spoken) const;
    void showProcess();
    View checkProcess();
    ProcessBoard processBoard() const;

    Session session_;
    // What the learner typed into the answer grid, by cell (0 .. 9), and on page 8.
    std::array<std::string, 10> cellTexts_{};
    // Page 9's cells, row by row.
    std::vector<std::string> processCells_;
    std::string command_;
    std::vector<std::string> rowReductionCells_;
    std::string result_;

    Clock clock_;
    std::vector<progress::AnswerRow> rows_;
    std::vector<progress::RecordedAnswer> recorded_;
    std::int64_t shownAtUtc_ = 0;
    bool solutionOpened_ = false;
    std::optional<gausspage::KeptExercise> keptToResume_;
    ReviewRun review_;
};

} // namespace core
