#pragma once

// Driving the row-reduction page as a learner does, for scenes and tests: a chosen exercise on
// the board, a step typed as command and changed rows, "Ziel erreicht", and a whole exercise by
// plain Gauß-Jordan. Header-only, beside the dialog driver.

#include "dialogdriver.h"
#include "generator.h"
#include "modes/gauss/rules/gaussmodel.h"

#include <string>
#include <vector>

namespace gaussscenes {

// The exercise the scenes of a kind use.
inline constexpr std::uint64_t kSceneSeed = 7;

inline void open(DialogDriver& d, stufenwerk::KindChoice kind, std::uint64_t seed = kSceneSeed) {
    d->session.editRowReduction().placeExercise(stufenwerk::generateExercise(seed, kind));
    d.openPage(Page::Gauss);
}

enum class Slip { None, OneCell };

// The command as typed on a plain keyboard: "Z2 = Z2 - 3/2*Z1", "Z1 <-> Z3".
inline std::string typedCommand(const stufenwerk::RowOperation& op) {
    std::string text = op.text();
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"\u2212", "-"}, {"\u00B7", "*"}, {"\u2194", "<->"}}) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from)) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

// Types the command and the rows it changes, then Enter.
inline void typeStep(DialogDriver& d, const stufenwerk::RowOperation& op, Slip slip) {
    auto& page = d->gaussPage;
    const stufenwerk::Matrix next = *stufenwerk::apply(page.model().current(), op);
    // What a rejected try left in the field goes first, as a learner selects it and types anew.
    DialogDriver::setText(page.commandField(), "");
    d.type(page.commandField(), typedCommand(op));
    bool slipped = false;
    const auto changed = page.model().changedRows(op.text());
    for (int r = 0; r < next.rows(); ++r) {
        if (!changed[static_cast<std::size_t>(r)]) {
            continue;
        }
        for (int c = 0; c < next.columns(); ++c) {
            stufenwerk::Rational value = next.at(r, c);
            if (slip == Slip::OneCell && !slipped && c == next.columns() - 1) {
                value = *stufenwerk::add(value, stufenwerk::whole(1));
                slipped = true;
            }
            DialogDriver::setText(page.cellField(r, c), value.asciiText());
        }
    }
    page.commandField().setFocus();
    d.enter();
}

// The first elimination step below the first step (or the first step of all).
inline void eliminate(DialogDriver& d, Slip slip) {
    const auto& model = d->gaussPage.model();
    stufenwerk::Matrix m = model.current();
    for (int r = 1; r < m.rows(); ++r) {
        if (!m.at(r, 0).isZero() && !m.at(0, 0).isZero()) {
            const auto factor = *stufenwerk::divide(m.at(r, 0), m.at(0, 0));
            typeStep(d, stufenwerk::RowOperation::combine(r, stufenwerk::whole(1), 0, -factor),
                     slip);
            return;
        }
    }
    if (const auto op = stufenwerk::nextGaussJordanStep(m, model.exercise().leftColumns)) {
        typeStep(d, *op, slip);
    }
}

// The result field's text, then Alt+Z.
inline void claim(DialogDriver& d, const std::string& result) {
    auto& page = d->gaussPage;
    DialogDriver::setText(page.resultField(), result);
    d.pressKey(Qt::Key_Z, Qt::AltModifier);
}

// What the learner states once the board shows the reduced form.
inline std::string resultText(const stufenwerk::Exercise& e, const stufenwerk::Matrix& m) {
    using stufenwerk::ExerciseKind;
    switch (e.kind) {
    case ExerciseKind::Rank: {
        int r = 0;
        while (r < m.rows() && !m.rowIsZero(r)) {
            ++r;
        }
        return "Rang = " + std::to_string(r);
    }
    case ExerciseKind::Inverse:
        return stufenwerk::leadingColumn(m, m.rows() - 1, e.leftColumns) < 0 ? "nicht invertierbar"
                                                                             : "";
    case ExerciseKind::System:
        break;
    }
    std::string point;
    std::array<bool, 3> pivot{};
    for (int r = 0; r < m.rows(); ++r) {
        const int lead = stufenwerk::leadingColumn(m, r, e.leftColumns + 1);
        if (lead == e.leftColumns) {
            return "keine L\u00F6sung";
        }
        if (lead >= 0) {
            pivot[static_cast<std::size_t>(lead)] = true;
        }
    }
    std::array<stufenwerk::Rational, 3> x{};
    for (int r = 0; r < m.rows(); ++r) {
        const int lead = stufenwerk::leadingColumn(m, r, e.leftColumns);
        if (lead >= 0) {
            x[static_cast<std::size_t>(lead)] = m.at(r, e.leftColumns);
        }
    }
    std::string text = x[0].asciiText() + "; " + x[1].asciiText() + "; " + x[2].asciiText();
    for (int free = 0; free < 3; ++free) {
        if (pivot[static_cast<std::size_t>(free)]) {
            continue;
        }
        std::array<stufenwerk::Rational, 3> v{};
        v[static_cast<std::size_t>(free)] = stufenwerk::whole(1);
        for (int r = 0; r < m.rows(); ++r) {
            const int lead = stufenwerk::leadingColumn(m, r, e.leftColumns);
            if (lead >= 0) {
                v[static_cast<std::size_t>(lead)] = -m.at(r, free);
            }
        }
        text +=
            " + t*(" + v[0].asciiText() + "; " + v[1].asciiText() + "; " + v[2].asciiText() + ")";
    }
    return text;
}

// Plain Gauß-Jordan, step by step by keyboard, then "Ziel erreicht" with the result.
inline void solve(DialogDriver& d) {
    auto& model = d->gaussPage.model();
    const int columns = model.exercise().leftColumns;
    for (int guard = 0; guard < 30; ++guard) {
        const auto op = stufenwerk::nextGaussJordanStep(model.current(), columns);
        if (!op) {
            break;
        }
        typeStep(d, *op, Slip::None);
    }
    claim(d, resultText(model.exercise(), model.current()));
}

} // namespace gaussscenes
