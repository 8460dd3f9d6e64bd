/*
 * Turns the core's data into JSON text: the view, worked solutions, recorded answers, the key
 * table and the progress figures. A small writer appends to one string and keeps track of nesting
 * and commas, while the write() and writeAtom() overloads walk the data and each leave one
 * finished value in it. Absent optional parts are written as null, so their keys stay present.
 * Enumerators go out as numbers or as fixed names; for actions and row reduction choices the names
 * can also be looked up in reverse, which lets JavaScript send them back. Nothing is kept between
 * calls.
 */
#include "core/corejson.h"

#include "core/skill.h"
#include "core/statistics.h"
#include "exercise/modename.h"

#include <cstdio>
#include <string_view>
#include <type_traits>

namespace core {

namespace {

// Writes one JSON value; a comma goes before every member or element but the first.
class Json {
  public:
    // Each object() or array() needs its own end(); the members or elements written in between
    // belong to it.
    Json& object() { return open('{'); }
    Json& array() { return open('['); }
    // Closes the innermost open container, whichever kind it is. After object() and then array(),
    // closers_ holds "}]", so the first end() writes ']' and the second '}'. At least one
    // container must be open.
    Json& end() {
        text_ += closers_.back();
        closers_.pop_back();
        first_.pop_back();
        return *this;
    }
    // Exactly one value, object or array has to follow. The comma, if one is due, is put before
    // the name, and afterKey_ keeps the value from adding another.
    Json& key(std::string_view name) {
        separate();
        string(name);
        text_ += ':';
        afterKey_ = true;
        return *this;
    }
    Json& value(std::string_view s) {
        separate();
        string(s);
        return *this;
    }
    // Needed for string literals and other char pointers: without it they would convert to bool
    // rather than to string_view, and the output would read true.
    Json& value(const char* s) { return value(std::string_view(s)); }
    Json& value(const std::string& s) { return value(std::string_view(s)); }
    // bool is an integral type as well, but a plain function wins over the template below, so
    // flags come out as true or false and not as 1 or 0.
    Json& value(bool b) {
        separate();
        text_ += b ? "true" : "false";
        return *this;
    }
    // Takes whole numbers only. A double does not match and would convert to the bool overload, so
    // it has to be cast to an integer type before it is written.
    template <class Int>
    requires std::is_integral_v<Int> Json& value(Int n) {
        separate();
        text_ += std::to_string(n);
        return *this;
    }
    Json& null() {
        separate();
        text_ += "null";
        return *this;
    }
    // For values that one of the value() overloads takes. Nested data goes through key() followed
    // by a write() or writeAtom() call instead.
    template <class T> Json& field(std::string_view name, const T& v) {
        key(name);
        return value(v);
    }
    // Moves the text out, so it comes last, after every container has been closed.
    std::string take() { return std::move(text_); }

  private:
    // The new container is itself a member or element of the one around it, so the outer level's
    // comma is settled before the new level is pushed.
    Json& open(char c) {
        separate();
        text_ += c;
        closers_ += c == '{' ? '}' : ']';
        first_.push_back(true);
        return *this;
    }
    // For {"a":1,"b":[2,3]}: the 1 and the '[' follow a key and get no comma, "b" gets one because
    // "a" came before it, the 2 is first in its array and the 3 is not. At the top level first_ is
    // empty and nothing is written.
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!first_.empty()) {
            if (!first_.back()) {
                text_ += ',';
            }
            first_.back() = false;
        }
    }
    // Bytes from 0x80 up are copied unchanged, so UTF-8 text stays UTF-8. The caller has to supply
    // valid UTF-8.
    void string(std::string_view s) {
        text_ += '"';
        for (const char ch : s) {
            // Where char is signed, the bytes of an umlaut are negative. Compared as they are,
            // they would fall below 0x20 and be escaped as control characters.
            const auto c = static_cast<unsigned char>(ch);
            switch (c) {
            case '"':
                text_ += "\\\"";
                break;
            case '\\':
                text_ += "\\\\";
                break;
            case '\b':
                text_ += "\\b";
                break;
            case '\f':
                text_ += "\\f";
                break;
            case '\n':
                text_ += "\\n";
                break;
            case '\r':
                text_ += "\\r";
                break;
            case '\t':
                text_ += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    text_ += escaped;
                } else {
                    text_ += ch;
                }
            }
        }
        text_ += '"';
    }

    std::string text_;
    // The closing brackets still owed, innermost last. It grows and shrinks together with first_,
    // which tells for each open container whether it is still empty.
    std::string closers_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

// JavaScript sees these names, as it does those of the functions below, so changing one changes
// the interface and not just a label.
std::string_view operationName(Operation op) {
    switch (op) {
    case Operation::None:
        return "none";
    case Operation::Transpose:
        return "transpose";
    case Operation::Add:
        return "add";
    case Operation::Subtract:
        return "subtract";
    case Operation::ScalarMultiple:
        return "scalarMultiple";
    case Operation::Product:
        return "product";
    case Operation::Determinant:
        return "determinant";
    case Operation::Inverse:
        return "inverse";
    case Operation::Special:
        return "special";
    }
    // Reached only by a value that matches none of the cases; the same holds for the returns after
    // the switches below.
    return "none";
}

// kindChoiceNamed() searches by these names, so each choice needs a name of its own.
std::string_view kindChoiceName(stufenwerk::KindChoice choice) {
    switch (choice) {
    case stufenwerk::KindChoice::Mixed:
        return "mixed";
    case stufenwerk::KindChoice::System:
        return "system";
    case stufenwerk::KindChoice::Rank:
        return "rank";
    case stufenwerk::KindChoice::Inverse:
        return "inverse";
    }
    return "mixed";
}

// The kind of the exercise on the board, as opposed to the learner's choice above. There is no
// "mixed" here, since a single exercise has one definite kind.
std::string_view exerciseKindName(stufenwerk::ExerciseKind kind) {
    switch (kind) {
    case stufenwerk::ExerciseKind::System:
        return "system";
    case stufenwerk::ExerciseKind::Rank:
        return "rank";
    case stufenwerk::ExerciseKind::Inverse:
        return "inverse";
    }
    return "system";
}

std::string_view outcomeName(gausspage::Outcome outcome) {
    using gausspage::Outcome;
    switch (outcome) {
    case Outcome::None:
        return "none";
    case Outcome::InputError:
        return "inputError";
    case Outcome::StepAccepted:
        return "stepAccepted";
    case Outcome::StepRejected:
        return "stepRejected";
    case Outcome::GoalTooEarly:
        return "goalTooEarly";
    case Outcome::GoalWrong:
        return "goalWrong";
    case Outcome::GoalReached:
        return "goalReached";
    }
    return "none";
}

std::string_view markName(worksteps::Mark mark) {
    using worksteps::Mark;
    switch (mark) {
    case Mark::None:
        return "none";
    case Mark::Right:
        return "right";
    case Mark::Wrong:
        return "wrong";
    case Mark::NotCounted:
        return "notCounted";
    case Mark::Highlight:
        return "highlight";
    }
    return "none";
}

std::string_view symbolName(worksteps::Symbol symbol) {
    using worksteps::Symbol;
    switch (symbol) {
    case Symbol::Plus:
        return "plus";
    case Symbol::Minus:
        return "minus";
    case Symbol::Times:
        return "times";
    case Symbol::Equals:
        return "equals";
    case Symbol::NotEquals:
        return "notEquals";
    case Symbol::Implies:
        return "implies";
    case Symbol::OpenParen:
        return "openParen";
    case Symbol::CloseParen:
        return "closeParen";
    case Symbol::Comma:
        return "comma";
    case Symbol::Semicolon:
        return "semicolon";
    }
    return "plus";
}

std::string_view linkName(worksteps::Link link) {
    switch (link) {
    case worksteps::Link::Equals:
        return "equals";
    case worksteps::Link::Implies:
        return "implies";
    case worksteps::Link::None:
        return "none";
    }
    return "none";
}

// The object has a single key, which tells the enum its number belongs to: {"reason":2} and
// {"special":2} are different answers. The else branch relies on SpecialKind being the only other
// alternative; std::get would throw on a third.
void write(Json& j, const AnswerKind& kind) {
    j.object();
    if (const auto* reason = std::get_if<DeterminantKind>(&kind)) {
        j.field("reason", static_cast<int>(*reason));
    } else {
        j.field("special", static_cast<int>(std::get<SpecialKind>(kind)));
    }
    j.end();
}

// The entries go out as one flat list in their stored order, so the reader needs rows and columns
// to lay them out.
void write(Json& j, const MatrixValue& m) {
    j.object().field("rows", m.rows).field("columns", m.columns).key("entries").array();
    for (const int entry : m.entries) {
        j.value(entry);
    }
    j.end().end();
}

void write(Json& j, const worksteps::Formula& formula);

// Each writeAtom() overload writes an object whose "type" tells the reader which other fields to
// expect. A new kind of atom needs an overload with a type name of its own.
void writeAtom(Json& j, const worksteps::Text& t) {
    j.object().field("type", "text").field("text", t.text).field("mark", markName(t.mark)).end();
}
void writeAtom(Json& j, const worksteps::Number& n) {
    j.object()
        .field("type", "number")
        .field("value", n.value)
        .field("bracketed", n.bracketed)
        .field("mark", markName(n.mark))
        .end();
}
void writeAtom(Json& j, const worksteps::Symbol& s) {
    j.object().field("type", "symbol").field("symbol", symbolName(s)).end();
}
void writeAtom(Json& j, const worksteps::Script& s) {
    j.object().field("type", "script").field("text", s.text).field("raised", s.raised).end();
}
// The cells are stored in a grid that is three wide whatever the matrix's size, but written
// without the unused places. "marks" follows the same order as "entries", so equal positions
// belong together.
void writeAtom(Json& j, const worksteps::Matrix& m) {
    j.object()
        .field("type", "matrix")
        .field("rows", m.rows)
        .field("columns", m.columns)
        .field("bars", m.delimiter == worksteps::Delimiter::Bars)
        .key("entries")
        .array();
    // A 2 by 2 matrix is read from places 0, 1, 3 and 4. Using m.columns as the stride would read
    // place 2 for the second row's first cell. At most three columns fit this layout.
    for (int r = 0; r < m.rows; ++r) {
        for (int c = 0; c < m.columns; ++c) {
            j.value(m.cells[static_cast<std::size_t>(r * 3 + c)]);
        }
    }
    j.end().key("marks").array();
    for (int r = 0; r < m.rows; ++r) {
        for (int c = 0; c < m.columns; ++c) {
            j.value(markName(m.marks[static_cast<std::size_t>(r * 3 + c)]));
        }
    }
    j.end().end();
}
void writeAtoms(Json& j, const std::vector<worksteps::Atom>& atoms) {
    j.array();
    for (const worksteps::Atom& atom : atoms) {
        // The alternative held picks the overload, so one without a matching writeAtom() stops the
        // build instead of being dropped from the output.
        std::visit([&j](const auto& a) { writeAtom(j, a); }, atom);
    }
    j.end();
}
// Numerator and denominator are lists of atoms, each written as an array of typed objects like a
// formula.
void writeAtom(Json& j, const worksteps::Fraction& f) {
    j.object().field("type", "fraction").key("numerator");
    writeAtoms(j, f.numerator);
    j.key("denominator");
    writeAtoms(j, f.denominator);
    j.end();
}
// Both parts are written and nothing is divided, so 1/3 stays exact. A denominator of 1 is written
// too, and leaving it out of the display is up to the reader.
void writeAtom(Json& j, const worksteps::Rational& r) {
    j.object()
        .field("type", "rational")
        .field("numerator", r.numerator)
        .field("denominator", r.denominator)
        .field("mark", markName(r.mark))
        .end();
}
// Here the cells are stored without gaps and written straight through. They carry no "type",
// unlike the rational atom above, because a wide matrix holds nothing but rationals.
void writeAtom(Json& j, const worksteps::WideMatrix& m) {
    j.object()
        .field("type", "wideMatrix")
        .field("rows", m.rows)
        .field("columns", m.columns)
        .field("leftColumns", m.leftColumns)
        .key("cells")
        .array();
    for (const worksteps::Rational& r : m.cells) {
        j.object()
            .field("numerator", r.numerator)
            .field("denominator", r.denominator)
            .field("mark", markName(r.mark))
            .end();
    }
    j.end().key("rowLabels").array();
    for (const std::string& label : m.rowLabels) {
        j.value(label);
    }
    j.end().end();
}

void write(Json& j, const worksteps::Formula& formula) {
    j.array();
    for (const worksteps::Item& item : formula) {
        std::visit([&j](const auto& a) { writeAtom(j, a); }, item);
    }
    j.end();
}

// "notes" is a list of formulas and each formula is a list itself, so the reader gets arrays
// within an array.
void write(Json& j, const worksteps::LearnerAnswer& learner) {
    j.object().field("right", learner.right).key("answer");
    write(j, learner.answer);
    j.key("notes").array();
    for (const worksteps::Formula& note : learner.notes) {
        write(j, note);
    }
    j.end().end();
}

// Each step carries its formula, a list of value formulas and a result, with two link names for
// the signs that join them. All these formulas share one shape, so one reader routine serves them
// all.
void write(Json& j, const worksteps::WorkedSolution& s) {
    j.object().field("page", static_cast<int>(s.page)).field("heading", s.heading).key("exercise");
    write(j, s.exercise);
    j.key("steps").array();
    for (const worksteps::Step& step : s.steps) {
        j.object().field("caption", step.caption).key("formula");
        write(j, step.formula);
        j.key("values").array();
        for (const worksteps::Formula& f : step.values) {
            write(j, f);
        }
        j.end().key("result");
        write(j, step.result);
        j.field("valueLink", linkName(step.valueLink))
            .field("resultLink", linkName(step.resultLink))
            .end();
    }
    j.end().key("learner");
    write(j, s.learner);
    // The text version is made from the same solution as it is written, so it accompanies the
    // formulas without being stored in the struct.
    j.field("plainText", worksteps::plainText(s));
    j.end();
}

const char* processKindName(prozesse::Kind kind) {
    switch (kind) {
    case prozesse::Kind::GraphToMatrix:
        return "graphToMatrix";
    case prozesse::Kind::NextState:
        return "nextState";
    case prozesse::Kind::AfterSteps:
        return "afterSteps";
    case prozesse::Kind::StateBefore:
        return "stateBefore";
    case prozesse::Kind::Stationary:
        return "stationary";
    case prozesse::Kind::Population:
        return "population";
    }
    return "";
}

// Writes a key with its array and leaves the surrounding object open, so it can only be called
// between object() and end().
void writeStrings(Json& j, std::string_view name, const std::vector<std::string>& texts) {
    j.key(name).array();
    for (const std::string& text : texts) {
        j.value(text);
    }
    j.end();
}

void write(Json& j, const ProcessTable& t) {
    j.object().field("name", t.name).field("rows", t.rows).field("columns", t.columns);
    writeStrings(j, "cells", t.cells);
    j.end();
}

// The graph goes out twice: as states with arrows, and as sentences in "graphInWords". The cell
// names, typed texts and marks are separate lists beside it.
void write(Json& j, const ProcessBoard& p) {
    j.object().field("kind", processKindName(p.kind)).field("kindChoice", p.kindChoice);
    writeStrings(j, "kindLabels", p.kindLabels);
    j.field("kindLabel", p.kindLabel).field("convention", p.convention).key("given").array();
    for (const ProcessTable& t : p.given) {
        write(j, t);
    }
    j.end();
    writeStrings(j, "states", p.states);
    j.key("arrows").array();
    for (const ProcessArrow& a : p.arrows) {
        j.object()
            .field("from", a.from)
            .field("to", a.to)
            .field("probability", a.probability)
            .end();
    }
    j.end();
    writeStrings(j, "graphInWords", p.graphInWords);
    j.field("answerName", p.answerName)
        .field("answerRows", p.answerRows)
        .field("answerColumns", p.answerColumns);
    writeStrings(j, "cellNames", p.cellNames);
    writeStrings(j, "typedCells", p.typedCells);
    j.field("message", p.message).field("refused", p.refused).key("markedCells").array();
    for (const bool marked : p.markedCells) {
        j.value(marked);
    }
    j.end().field("answered", p.answered).key("solution");
    // The key is already written, so a value must follow in either case. Skipping the null would
    // leave the JSON malformed, and the same goes for the other optional parts below.
    if (p.solution) {
        write(j, *p.solution);
    } else {
        j.null();
    }
    j.end();
}

// One shape serves all pages: "rowReduction" and "process" are null where the board has no such
// part, while the other keys are written in every case.
void write(Json& j, const Board& b) {
    j.object()
        .field("page", static_cast<int>(b.page))
        .field("title", b.title)
        .field("instruction", b.instruction)
        .key("operands")
        .array();
    for (const Operand& o : b.operands) {
        j.object().field("name", o.name).key("matrix");
        write(j, o.matrix);
        j.end();
    }
    j.end()
        .field("operation", operationName(b.operation))
        .field("scalar", b.scalar)
        .field("resultForm", static_cast<int>(b.resultForm))
        .key("resultForms")
        .array();
    for (const ResultFormOffer& offer : b.resultForms) {
        j.object().field("form", static_cast<int>(offer.form)).field("label", offer.label).end();
    }
    j.end().key("fields").array();
    for (const AnswerField& f : b.fields) {
        j.object()
            .field("cell", f.cell)
            .field("row", f.row)
            .field("column", f.column)
            .field("name", f.name)
            .field("text", f.text)
            .end();
    }
    j.end().key("answerButtons").array();
    for (const AnswerButtonOffer& offer : b.answerButtons) {
        j.object().key("kind");
        write(j, offer.kind);
        j.field("label", offer.label).end();
    }
    j.end().field("checkOffered", b.checkOffered).key("lines").array();
    for (const std::string& line : b.lines) {
        j.value(line);
    }
    j.end().key("rowReduction");
    if (!b.rowReduction) {
        j.null();
    } else {
        const RowReductionBoard& r = *b.rowReduction;
        j.object()
            .field("kind", exerciseKindName(r.kind))
            .field("kindChoice", kindChoiceName(r.kindChoice))
            .key("kindChoices")
            .array();
        // Choice and label are matched by position, so kindLabels must follow the order of
        // kKindChoices and be at least as long.
        for (std::size_t i = 0; i < gausspage::kKindChoices.size(); ++i) {
            j.object()
                .field("choice", kindChoiceName(gausspage::kKindChoices[i]))
                .field("label", r.kindLabels[i])
                .end();
        }
        j.end()
            .field("rows", r.rows)
            .field("columns", r.columns)
            .field("leftColumns", r.leftColumns)
            .key("cells")
            .array();
        for (const std::string& cell : r.cells) {
            j.value(cell);
        }
        j.end().key("cellNames").array();
        for (const std::string& name : r.cellNames) {
            j.value(name);
        }
        j.end().key("typedCells").array();
        for (const std::string& text : r.typedCells) {
            j.value(text);
        }
        j.end().key("changedRows").array();
        // Read as bool so that value(bool) is chosen and the list holds true and false.
        for (const bool changed : r.changedRows) {
            j.value(changed);
        }
        j.end()
            .field("command", r.command)
            .field("result", r.result)
            .field("commandLabel", r.commandLabel)
            .field("resultLabel", r.resultLabel)
            .field("resultHint", r.resultHint)
            .field("goalButton", r.goalButton)
            .key("feedback")
            .object()
            .field("outcome", outcomeName(r.feedback.outcome))
            .field("message", r.feedback.message)
            .key("marks")
            .array();
        for (const stufenwerk::CellMark& mark : r.feedback.marks) {
            j.object()
                .field("row", mark.row)
                .field("column", mark.column)
                .field("likely", mark.likely)
                .end();
        }
        // The first end() closes the marks, so commandFault still lands in the feedback object,
        // which the second one closes. "tries" then belongs to the row reduction itself.
        j.end().field("commandFault", r.feedback.commandFault).end();
        j.field("tries", r.tries).end();
    }
    j.key("process");
    if (b.process) {
        write(j, *b.process);
    } else {
        j.null();
    }
    j.end();
}

// "correct" holds the expected answer in three possible shapes: matrix, value and kind. Each is
// null unless set, and the form number is written beside them.
void write(Json& j, const Verdict& v) {
    j.object()
        .field("page", static_cast<int>(v.page))
        .field("right", v.right)
        .field("message", v.message)
        .key("correct")
        .object()
        .field("form", static_cast<int>(v.correct.form))
        .key("matrix");
    if (v.correct.matrix) {
        write(j, *v.correct.matrix);
    } else {
        j.null();
    }
    j.key("value");
    if (v.correct.value) {
        j.value(*v.correct.value);
    } else {
        j.null();
    }
    j.key("kind");
    if (v.correct.kind) {
        write(j, *v.correct.kind);
    } else {
        j.null();
    }
    j.end().key("learner");
    write(j, v.learner);
    j.key("wrongEntries").array();
    // The pairs hold the row first and the column second; here they become named fields.
    for (const auto& entry : v.wrongEntries) {
        j.object().field("row", entry[0]).field("column", entry[1]).end();
    }
    j.end().end();
}

} // namespace

// Writes everything the interface gets after an operation. The verdict is null when there is none,
// while the review object is present even when no review is active, so the reader has to check
// "active" first.
std::string toJson(const View& view) {
    Json j;
    j.object().key("board");
    write(j, view.board);
    j.key("verdict");
    if (view.verdict) {
        write(j, *view.verdict);
    } else {
        j.null();
    }
    j.field("solutionOffered", view.solutionOffered).key("counts").array();
    for (const PageCount& c : view.counts) {
        j.object()
            .field("page", static_cast<int>(c.page))
            .field("mode", c.mode)
            .field("right", c.right)
            .field("wrong", c.wrong)
            .field("percent", c.percent)
            .end();
    }
    j.end()
        .key("review")
        .object()
        .field("active", view.review.active)
        .field("skill", view.review.skill)
        .field("page", static_cast<int>(view.review.page))
        .field("goOnOffered", view.review.goOnOffered)
        .field("notice", view.review.notice)
        .end()
        .field("spoken", view.spoken)
        .end();
    return j.take();
}

namespace {

struct ActionName {
    keyboard::Action action;
    std::string_view name;
};

// Read in both directions, by actionName() and actionNamed(), and the first match wins, so no
// action or name may appear twice. A new action needs a row here; without one it goes out as
// "none" and cannot be sent back.
constexpr ActionName kActionNames[]{
    {keyboard::Action::None, "none"},
    {keyboard::Action::OpenPage, "openPage"},
    {keyboard::Action::OpenEvaluation, "openEvaluation"},
    {keyboard::Action::OpenInfo, "openInfo"},
    {keyboard::Action::OpenHints, "openHints"},
    {keyboard::Action::AnswerButton, "answerButton"},
    {keyboard::Action::OpenSolution, "openSolution"},
    {keyboard::Action::OpenWorksheet, "openWorksheet"},
    {keyboard::Action::OpenProgress, "openProgress"},
    {keyboard::Action::Review, "review"},
    {keyboard::Action::Check, "check"},
    {keyboard::Action::ClaimGoal, "claimGoal"},
    {keyboard::Action::PreviousForm, "previousForm"},
    {keyboard::Action::NextForm, "nextForm"},
    {keyboard::Action::Quit, "quit"},
    {keyboard::Action::Swallow, "swallow"},
};

} // namespace

std::string_view actionName(keyboard::Action action) {
    for (const ActionName& entry : kActionNames) {
        if (entry.action == action) {
            return entry.name;
        }
    }
    return "none";
}

// An unknown name gives nullopt, whereas "none" gives Action::None. Callers can thus tell a wrong
// name from an action that is deliberately empty.
std::optional<keyboard::Action> actionNamed(std::string_view name) {
    for (const ActionName& entry : kActionNames) {
        if (entry.name == name) {
            return entry.action;
        }
    }
    return std::nullopt;
}

// Compares against kindChoiceName() instead of keeping a second table, so both directions agree.
// Only the choices listed in kKindChoices can be found, and the match is case-sensitive.
std::optional<stufenwerk::KindChoice> kindChoiceNamed(std::string_view name) {
    for (const stufenwerk::KindChoice choice : gausspage::kKindChoices) {
        if (kindChoiceName(choice) == name) {
            return choice;
        }
    }
    return std::nullopt;
}

namespace {

// "percent" is null where percentRight() gives no figure, so the reader can tell that from a real
// 0 percent.
void write(Json& j, const progress::Tally& tally) {
    j.object().field("answers", tally.answers).field("right", tally.right).key("percent");
    if (const std::optional<int> percent = progress::percentRight(tally)) {
        j.value(*percent);
    } else {
        j.null();
    }
    j.end();
}

} // namespace

// The schedule is built once from the rows and serves both the summary and each skill's box. The
// tallies are computed separately, but from the same rows and clock, so all figures describe the
// same moment.
std::string progressJson(const std::vector<progress::AnswerRow>& rows, const Clock& clock) {
    const progress::ReviewSchedule schedule(rows);
    Json j;
    j.object()
        .field("dueSummary",
               progress::dueSummary(
                   schedule, clock.nowUtc,
                   [&clock](std::int64_t t) { return localTimeText(t, clock.utcOffsetSeconds); }))
        .key("modes")
        .array();
    for (const progress::ModeStatistics& mode :
         progress::statisticsOf(rows, {clock.nowUtc, clock.utcOffsetSeconds})) {
        j.object().field("page", static_cast<int>(mode.page)).field("mode", modeName(mode.page));
        j.key("all");
        write(j, mode.all);
        j.key("recent");
        write(j, mode.recent);
        j.key("days").array();
        for (const progress::Tally& day : mode.days) {
            write(j, day);
        }
        j.end().key("skills").array();
        for (const progress::SkillStatistics& skill : mode.skills) {
            j.object()
                .field("skill", skill.skill)
                .field("label", progress::skillLabel(skill.skill))
                .key("all");
            write(j, skill.all);
            j.key("recent");
            write(j, skill.recent);
            // A skill may have statistics and yet no box in the schedule, in which case find()
            // gives a null pointer. "box" and "dueUtc" are then null and "due" is false.
            const progress::SkillBox* box = schedule.find(skill.skill);
            j.key("box");
            if (box) {
                j.value(box->box);
            } else {
                j.null();
            }
            // The null test has to come first, because isDue() is handed the dereferenced box.
            j.field("due", box != nullptr && schedule.isDue(*box, clock.nowUtc));
            j.key("dueUtc");
            if (box) {
                j.value(box->dueUtc);
            } else {
                j.null();
            }
            j.end();
        }
        // Closes the list of skills and then the mode; the pair after the loop closes the list of
        // modes and the whole object.
        j.end().end();
    }
    j.end().end();
    return j.take();
}

// Gives a complete JSON value with its surrounding quotes: the three characters a"b come back as
// "a\"b". No container is open, so no comma can be written.
std::string quoted(std::string_view text) {
    Json j;
    j.value(text);
    return j.take();
}

// The action names are the ones actionNamed() accepts, so JavaScript can hand a binding's action
// and argument straight to the trainer's perform().
std::string keyBindingsJson() {
    Json j;
    j.array();
    for (const keyboard::Binding& binding : keyboard::bindings()) {
        j.object()
            .field("keys", binding.text)
            .field("action", actionName(binding.action))
            .field("argument", binding.argument)
            .end();
    }
    j.end();
    return j.take();
}

std::string toJson(const worksteps::WorkedSolution& solution) {
    Json j;
    write(j, solution);
    return j.take();
}

// The seconds are cut to a whole number, 12.9 to 12. The cast is also what makes them come out as
// a number, since the writer has no overload for doubles.
std::string toJson(const progress::RecordedAnswer& a) {
    Json j;
    j.object()
        .field("timeUtc", a.timeUtc)
        .field("page", static_cast<int>(a.page))
        .field("skill", a.skill)
        .field("exercise", a.exercise)
        .field("answer", a.answer)
        .field("right", a.right)
        .field("seconds", static_cast<std::int64_t>(a.seconds))
        .field("solutionOpened", a.solutionOpened)
        .end();
    return j.take();
}

// Joins finished objects by hand instead of using the writer, whose value() would quote each of
// them as a string.
std::string toJson(const std::vector<progress::RecordedAnswer>& answers) {
    std::string rows = "[";
    for (const progress::RecordedAnswer& answer : answers) {
        // A size above 1 means that something already follows the opening bracket, so every answer
        // but the first gets a comma. An empty list gives [].
        rows += (rows.size() > 1 ? "," : "") + toJson(answer);
    }
    return rows + "]";
}

} // namespace core
