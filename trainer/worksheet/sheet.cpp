/*
 * Draws the exercises of each group and turns them into the formulas, labels and steps that the
 * question pages and the key print. The random drawing starts in makeSheet, which hands each
 * exercise on as finished data; the functions after it get no engine and work from the exercise
 * alone, so they can be called in whatever order the layout needs. The exercise's variant type
 * picks the path: an engine exercise goes through a switch on its page, a row reduction to the
 * gausspage functions, a process to the prozesse functions. Numeric and matrix results are worked
 * out again from the operands, not read from a stored answer.
 */
#include "worksheet/sheet.h"

#include "exercise/cellmath.h"
#include "exercise/codes.h"
#include "exercise/modename.h"
#include "exercise/nextexercise.h"
#include "exercise/textlines.h"

#include "generator.h"
#include "matwerk_instance.h"
#include "modes/gauss/rules/gausssteps.h"
#include "modes/matrix/rules/judging.h"
#include "modes/pagerules.h"
#include "modes/prozesse/rules/exercisemaker.h"
#include "modes/prozesse/rules/prozessesteps.h"
#include "modes/prozesse/rules/spokenprozesse.h"
#include "modes/square/rules/answerbuttons.h"
#include "modes/square/rules/squarelayout.h"
#include "textwerk.h"
#include "words.h"

#include <array>
#include <cstdint>

using words::Word;

namespace worksheet {

namespace {

using worksteps::Formula;
using worksteps::Symbol;

// The pages' engine calls, answered by an engine object of the sheet's own.
class SheetEngine final : public ExerciseEngine {
  public:
    // The engine is the wrapper's only state. What it draws depends on this seed and on the calls
    // made so far, so an extra, missing or reordered call can change the exercises that follow in
    // the group.
    explicit SheetEngine(std::uint32_t seed) : engine_(seed) {}

    void makeMatrix(const CellPointers& cells, int format) override {
        engine_.makeMatrix(cells, format);
    }
    int drawFormat() override { return engine_.drawFormat(); }
    bool drawEqualFormats() override { return engine_.drawEqualFormats(); }
    void chooseOperator(int& code, bool choose) override { engine_.chooseOperator(code, choose); }
    void makeDeterminant(const CellPointers& cells, int format, int& kind) override {
        engine_.makeDeterminant(cells, format, kind);
    }
    void makeInverse(const CellPointers& cells, int format) override {
        engine_.makeInverse(cells, format);
    }
    int makeSpecial(const CellPointers& cells) override { return engine_.makeSpecial(cells); }

  private:
    matwerk::Instance engine_;
};

// A sheet's row reductions take the kinds in turn, so any three in a row show each kind once.
// Keeps page 9's seeds apart from page 8's, which start from the same code.
constexpr std::uint64_t kProcessSeedSalt = 0x50726f7a65737365ULL;

// Indexed by the exercise's place within its mode, modulo 3: with a count of 5 the sheet gets
// System, Rank, Inverse, System, Rank. Reordering the entries changes the exercises that a known
// code stands for.
constexpr std::array<stufenwerk::KindChoice, 3> kRowReductionKinds{
    stufenwerk::KindChoice::System, stufenwerk::KindChoice::Rank, stufenwerk::KindChoice::Inverse};

// As the page routines do for a new exercise: page 2 asks for its operator first.
Exercise nextExercise(Page page, ExerciseEngine& engine) {
    Exercise e;
    // The operator goes into e before makeNextExercise receives the same e. Asking for it
    // afterwards would change the order of the engine calls and with it the sheet that a code
    // gives.
    if (page == Page::Sum) {
        operatorChoice(e, true, engine);
    }
    makeNextExercise(page, e, engine);
    return e;
}

worksteps::Matrix matrixOf(const Cells& cells, Format format) {
    worksteps::Matrix m;
    // A value that is no format leaves the matrix as constructed, without cells, so shapeOf is not
    // asked about it. For a real format the cells are copied whole, and rows and columns tell how
    // much of them counts.
    if (judging::isFormat(format)) {
        m.rows = judging::shapeOf(format).rows;
        m.columns = judging::shapeOf(format).columns;
        m.cells = cells;
    }
    return m;
}

// The add functions append one piece at the end of the formula, so the order of the calls is the
// order on paper. The argument's type picks the overload, and a plain string literal becomes a
// Text piece.
void add(Formula& f, std::string text) {
    f.emplace_back(worksteps::Text{std::move(text)});
}
void add(Formula& f, Symbol s) {
    f.emplace_back(s);
}
void add(Formula& f, worksteps::Matrix m) {
    f.emplace_back(std::move(m));
}
void addNumber(Formula& f, int value) {
    f.emplace_back(worksteps::Number{value});
}
void addScript(Formula& f, std::string text) {
    f.emplace_back(worksteps::Script{std::move(text), true});
}

// "A = (…)"
void named(Formula& f, const char* name, worksteps::Matrix m) {
    add(f, name);
    add(f, Symbol::Equals);
    add(f, std::move(m));
}

// "1 / det A · adj A"
void inverseRule(Formula& f) {
    worksteps::Fraction oneOver;
    oneOver.numerator = {worksteps::Number{1}};
    oneOver.denominator = {worksteps::Text{"det A"}};
    f.emplace_back(std::move(oneOver));
    add(f, Symbol::Times);
    add(f, "adj A");
}

void inverseName(Formula& f) {
    add(f, "A");
    addScript(f, "−1");
}

// Catalogue texts end in "!" or "."; a label and a key line stand without it.
std::string withoutStop(std::string text) {
    // Strips the whole run of closing marks, not just one. The test for empty comes first because
    // a text made up only of such marks ends up empty, and back() must not be called on an empty
    // string.
    while (!text.empty() && (text.back() == '!' || text.back() == '.')) {
        text.pop_back();
    }
    return text;
}

// ", da zwei Zeilen gleich sind." gives "da zwei Zeilen gleich sind".
std::string reasonLabel(DeterminantKind reason) {
    std::string text = withoutStop(Text_nicht(zeroReasonCode(reason)));
    // The argument is a set of characters, not a prefix, so a run of commas and spaces in any
    // order is skipped. If nothing else is left the result is npos, and substr would throw on
    // that, hence the check below.
    const std::size_t start = text.find_first_not_of(", ");
    return start == std::string::npos ? text : text.substr(start);
}

// The tick boxes and the key's result both take their text from here, so the key repeats the label
// of the right box word for word. The same holds for reasonLabel and the zero determinants.
std::string kindLabel(SpecialKind kind) {
    return "A " + withoutStop(Text(textSection(Page::Special), specialKindLine(kind)));
}

std::string notDefined() {
    return Text(kNotDefinedSection, kTitleLine);
}

// Takes the finished left side, such as A + B, and continues it with words instead of an equals
// sign and a matrix. It replaces f, so anything added to f beforehand is lost.
void notDefinedResult(Formula& f, Formula lhs) {
    f = std::move(lhs);
    add(f, std::string(words::word(Word::IsWord)) + notDefined());
}

Formula twoOperandName(Symbol op) {
    Formula f;
    add(f, "A");
    add(f, op);
    add(f, "B");
    return f;
}

} // namespace

Sheet makeSheet(const SheetOptions& options) {
    Sheet sheet;
    sheet.options = options;
    // Works on the sheet's own copy, so the caller's options stay as they were. It has to run
    // before the drawing, because one engine sequence runs on from mode to mode and the order of
    // the modes therefore decides what each of them gets.
    normaliseModes(sheet.options.modes);
    for (int g = 0; g < sheet.options.groups; ++g) {
        // One engine serves all the engine modes of a group. With code 4711, group 0 starts from
        // 4711 and group 1 from 4712, so group B of code 4711 equals group A of code 4712 when
        // modes and count are the same.
        SheetEngine engine(static_cast<std::uint32_t>(sheet.options.code + g));
        stufenwerk::SplitMix64 rowReductionSeeds(
            static_cast<std::uint64_t>(sheet.options.code + g));
        // A sequence of its own, so that page 9 moves neither page 8's seeds nor the engine.
        stufenwerk::SplitMix64 processSeeds(static_cast<std::uint64_t>(sheet.options.code + g) ^
                                            kProcessSeedSalt);
        GroupSheet group;
        group.group = g;
        // The count applies to each mode: three modes with a count of 5 give 15 exercises in a
        // group. The nesting also fixes their order, from which the layout takes the printed
        // numbers.
        for (int mode : sheet.options.modes) {
            for (int k = 0; k < sheet.options.count; ++k) {
                // In this branch and the next the kind follows from k, which restarts with each
                // mode and group, so the same position has the same kind in each group. Only the
                // seed taken from the sequence makes the exercises differ.
                if (pageOfMode(mode) == Page::Prozesse) {
                    // The kinds in turn, so a sheet of six or more has each of them.
                    group.exercises.emplace_back(prozesse::makeExercise(
                        static_cast<prozesse::Kind>(k % prozesse::kKindCount),
                        processSeeds.next()));
                } else if (pageOfMode(mode) == Page::Gauss) {
                    group.exercises.emplace_back(stufenwerk::generateExercise(
                        rowReductionSeeds.next(), kRowReductionKinds[static_cast<std::size_t>(k) %
                                                                     kRowReductionKinds.size()]));
                } else {
                    group.exercises.emplace_back(nextExercise(pageOfMode(mode), engine));
                }
            }
        }
        sheet.groups.push_back(std::move(group));
    }
    return sheet;
}

// Counts on from the letter A, so 0 gives A and 3 gives D. The range is not checked here; the
// caller has to keep the group within the alphabet.
std::string groupLetter(int group) {
    return std::string(1, static_cast<char>('A' + group));
}

std::string codeLine(int code, int group) {
    return words::fill(Word::CodeAndGroup, {std::to_string(code), groupLetter(group)});
}

std::string modesLine(const std::vector<int>& modes) {
    std::string line;
    for (int mode : modes) {
        // The separator goes in front of each name except the first, so the line neither starts
        // nor ends with one. No modes give an empty line.
        line += (line.empty() ? "" : " · ") + modeName(pageOfMode(mode));
    }
    return line;
}

namespace {

Formula engineExerciseFormula(const Exercise& e) {
    Formula f;
    const worksteps::Matrix a = matrixOf(e.matrixA, e.formatA);
    switch (e.page) {
    case Page::Determinant:
        named(f, "A", a);
        add(f, Symbol::Semicolon);
        // The kind decides the question. For a zero reason the value is known to be 0, so the
        // exercise asks why, and engineTickLabels supplies the reasons to choose from; for other
        // kinds it asks for the number.
        if (isZeroReason(e.detKind)) {
            add(f, std::string(words::word(Word::AskWhyZero)));
        } else {
            add(f, "det A");
            add(f, Symbol::Equals);
            add(f, "?");
        }
        return f;
    case Page::Inverse:
        named(f, "A", a);
        add(f, Symbol::Semicolon);
        inverseName(f);
        add(f, Symbol::Equals);
        inverseRule(f);
        add(f, Symbol::Equals);
        add(f, "?");
        return f;
    default:
        // Pages 1 to 4 and 7 ask as the worked solution does (a column or row matrix shown as
        // its middle column or row, as on the board).
        return worksteps::workedSolution(e).exercise;
    }
}

// An empty list carries meaning for the layout, which then reserves room for a written answer
// instead of rows of boxes. The labels keep the order of the button tables.
std::vector<std::string> engineTickLabels(const Exercise& e) {
    std::vector<std::string> labels;
    if (isButtonExercise(e.page, e.detKind)) {
        for (const AnswerButton& button : kDeterminantAnswerButtons) {
            // std::get throws when the button holds the other type, so the determinant table may
            // contain only DeterminantKind entries, and the table below only SpecialKind entries.
            labels.push_back(reasonLabel(std::get<DeterminantKind>(button.kind)));
        }
    } else if (e.page == Page::Special) {
        for (const AnswerButton& button : kSpecialAnswerButtons) {
            labels.push_back(kindLabel(std::get<SpecialKind>(button.kind)));
        }
    }
    return labels;
}

// Works out matrices and values from the operands, but takes the reason for a zero determinant and
// the kind of a special matrix from the exercise itself. A page without a case gives an empty
// formula.
Formula engineResultFormula(const Exercise& e) {
    Formula f;
    switch (e.page) {
    case Page::Transpose: {
        // Two formats are in play: transposed reads the cells in the original shape, while
        // matrixOf needs the turned one, so a single row comes out as a single column. If there is
        // no turned format, the original is kept.
        const Format turned = judging::transposedFormat(e.formatA).value_or(e.formatA);
        add(f, "A");
        addScript(f, "T");
        add(f, Symbol::Equals);
        add(f, matrixOf(judging::transposed(e.matrixA, judging::shapeOf(e.formatA)), turned));
        return f;
    }
    case Page::Sum: {
        // Any code other than kAddition prints a minus. combineCells gets the same code below, so
        // that the sign shown and the result belong together.
        const Formula lhs =
            twoOperandName(e.operatorCode == judging::kAddition ? Symbol::Plus : Symbol::Minus);
        // This test has to come before the calculation, because combineCells receives only cells
        // and no formats and so cannot be told that the shapes differ.
        if (e.formatA != e.formatB) {
            notDefinedResult(f, lhs);
            return f;
        }
        f = lhs;
        add(f, Symbol::Equals);
        add(f, matrixOf(judging::combineCells(e.matrixA, e.matrixB, e.operatorCode), e.formatA));
        return f;
    }
    case Page::Scalar: {
        const Cells c = judging::scaleCells(e.matrixA, e.scalar);
        f.emplace_back(worksteps::Number{e.scalar, true});
        add(f, Symbol::Times);
        add(f, "A");
        add(f, Symbol::Equals);
        add(f, matrixOf(c, e.formatA));
        return f;
    }
    case Page::Product: {
        const Formula lhs = twoOperandName(Symbol::Times);
        // The formats alone settle the form, before anything is multiplied. NotDefined leaves
        // early, Scalar prints the single value in product[0] without brackets, and the remaining
        // forms print as a matrix.
        const ResultForm form = judging::productForm(e.formatA, e.formatB);
        if (form == ResultForm::NotDefined) {
            notDefinedResult(f, lhs);
            return f;
        }
        Cells product{};
        // Called for the product it writes into its last argument, which starts out as zeros.
        // Nothing else that it judges is used for the key.
        judging::judgeProduct(e.matrixA, e.formatA, e.matrixB, e.formatB, form, {}, product);
        f = lhs;
        add(f, Symbol::Equals);
        if (form == ResultForm::Scalar) {
            addNumber(f, product[0]);
        } else {
            // The format is dereferenced without a test, which relies on each form other than
            // NotDefined and Scalar having one. A new form without a format needs its own branch
            // above.
            add(f, matrixOf(product, *formatOf(form)));
        }
        return f;
    }
    case Page::Determinant:
        add(f, "det A");
        add(f, Symbol::Equals);
        // The determinant is an optional value, and a format that has none is printed as 0.
        addNumber(f, cellmath::determinant(e.matrixA, e.formatA).value_or(0));
        if (isZeroReason(e.detKind)) {
            add(f, ", " + reasonLabel(e.detKind));
        }
        return f;
    case Page::Inverse: {
        const int det = cellmath::determinant(e.matrixA, e.formatA).value_or(0);
        add(f, "det A");
        add(f, Symbol::Equals);
        addNumber(f, det);
        add(f, Symbol::Comma);
        add(f, "adj A");
        add(f, Symbol::Equals);
        // The key gives the determinant and the adjugate separately and does not divide, so the
        // entries stay whole numbers. The adjugate exists for a determinant of 0 as well, and is
        // printed then too, followed by the words that there is no inverse.
        add(f, matrixOf(cellmath::adjugate(e.matrixA, e.formatA), e.formatA));
        if (det == 0) {
            add(f, std::string(words::word(Word::KeyNotInvertible)));
        }
        return f;
    }
    case Page::Special:
        add(f, kindLabel(e.specialKind));
        return f;
    default:
        return f;
    }
}

// "[A | b] = […]; x = ?", "A = […]; Rang A = ?", "[A | I] = […]; A⁻¹ = ?"
Formula rowReductionFormula(const stufenwerk::Exercise& e) {
    Formula f;
    using stufenwerk::ExerciseKind;
    // The kind is asked twice: here for the name in front of the bracket, and again after the
    // semicolon for what is sought. A new kind needs a case in both, or the formula is left with a
    // gap on one side of an equals sign.
    switch (e.kind) {
    case ExerciseKind::System:
        add(f, std::string(words::word(Word::AugmentedSystem)));
        break;
    case ExerciseKind::Rank:
        add(f, "A");
        break;
    case ExerciseKind::Inverse:
        add(f, std::string(words::word(Word::AugmentedInverse)));
        break;
    }
    add(f, Symbol::Equals);
    // Without the row labels, which would read as part of the name before the bracket.
    worksteps::WideMatrix start = gausspage::wideMatrix(e.start, e.leftColumns);
    start.rowLabels.clear();
    f.emplace_back(std::move(start));
    add(f, Symbol::Semicolon);
    switch (e.kind) {
    case ExerciseKind::System:
        add(f, "x");
        break;
    case ExerciseKind::Rank:
        add(f, std::string(words::word(Word::RankOfA)));
        break;
    case ExerciseKind::Inverse:
        inverseName(f);
        break;
    }
    add(f, Symbol::Equals);
    add(f, "?");
    return f;
}

// Overloads for std::visit.
template <typename... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <typename... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace

// Only an engine exercise carries its page; the other two types stand for one page each. Each
// visit in this code needs a lambda for each type of the variant, so a further type does not
// compile until it is handled.
Page pageOf(const SheetExercise& exercise) {
    return std::visit(Overloaded{[](const Exercise& e) { return e.page; },
                                 [](const stufenwerk::Exercise&) { return Page::Gauss; },
                                 [](const prozesse::Exercise&) { return Page::Prozesse; }},
                      exercise);
}

Formula exerciseFormula(const SheetExercise& exercise) {
    return std::visit(
        Overloaded{[](const Exercise& e) { return engineExerciseFormula(e); },
                   [](const stufenwerk::Exercise& e) { return rowReductionFormula(e); },
                   [](const prozesse::Exercise& e) { return prozesse::processExerciseFormula(e); }},
        exercise);
}

std::vector<std::string> tickLabels(const SheetExercise& exercise) {
    const auto* e = std::get_if<Exercise>(&exercise);
    return e ? engineTickLabels(*e) : std::vector<std::string>{};
}

std::string answerLabel(const SheetExercise& exercise) {
    // A process supplies the name of its own unknown. Engine exercises match neither of the two
    // tests and get an empty label.
    if (const auto* process = std::get_if<prozesse::Exercise>(&exercise)) {
        return prozesse::answerName(*process) + " =";
    }
    const auto* e = std::get_if<stufenwerk::Exercise>(&exercise);
    if (!e) {
        return {};
    }
    // The words for a system are used as they stand, while the rank and the inverse get their
    // equals sign here. Changing those words in the catalogue has to respect this, or the sign is
    // doubled or lost.
    switch (e->kind) {
    case stufenwerk::ExerciseKind::System:
        return std::string(words::word(Word::SolutionIs));
    case stufenwerk::ExerciseKind::Rank:
        return std::string(words::word(Word::RankOfA)) + " =";
    case stufenwerk::ExerciseKind::Inverse:
        return std::string(words::word(Word::InverseIs)) + " =";
    }
    return {};
}

Formula resultFormula(const SheetExercise& exercise) {
    return std::visit(
        Overloaded{[](const Exercise& e) { return engineResultFormula(e); },
                   [](const stufenwerk::Exercise& e) {
                       // The way is worked out from the exercise here and once more in keySteps.
                       // Both have to use gaussJordanWay, so that the printed result is the one
                       // the printed steps arrive at.
                       return gausspage::resultFormula(e, gausspage::gaussJordanWay(e));
                   },
                   [](const prozesse::Exercise& e) { return prozesse::processResultFormula(e); }},
        exercise);
}

std::vector<worksteps::Step> keySteps(const SheetExercise& exercise) {
    // For an engine exercise the whole solution is built and only its steps are kept. The default
    // case of engineExerciseFormula takes its question from the same function, so question and
    // steps match.
    return std::visit(
        Overloaded{[](const Exercise& e) { return worksteps::workedSolution(e).steps; },
                   [](const stufenwerk::Exercise& e) {
                       return gausspage::gaussJordanSteps(e, gausspage::gaussJordanWay(e));
                   },
                   [](const prozesse::Exercise& e) { return prozesse::processSteps(e); }},
        exercise);
}

} // namespace worksheet
