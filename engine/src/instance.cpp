/*
 * Runs the exercise generators on the random state held by an Instance. Each method wraps its
 * generator call in a lambda and passes it to drawing, which builds an Lcg from state_, makes the
 * call and writes the resulting state back. The calls share that state, so their order decides
 * which numbers each one gets.
 */
#include "matwerk_instance.h"

#include "basic_exercises.h"
#include "determinant_exercise.h"
#include "inverse_exercise.h"
#include "special_exercise.h"

#include <type_traits>

namespace matwerk {

namespace {

// Runs one generator call on the instance's state and keeps the state it leaves.
template <typename Call> auto drawing(std::uint32_t& state, Call call) {
    internal::Lcg generator(state);
    // The branch is picked at compile time because a void call has no result to hold, and auto
    // result would not compile for it.
    if constexpr (std::is_void_v<decltype(call(generator))>) {
        call(generator);
        state = generator.state();
    } else {
        // The result waits in a local so that the new state is stored before returning.
        auto result = call(generator);
        state = generator.state();
        return result;
    }
}

} // namespace

void Instance::makeMatrix(const CellPointers& cells, int format) {
    drawing(state_, [&](internal::Lcg& g) { internal::fill_matrix(g, cells, format); });
}

int Instance::drawFormat() {
    return drawing(state_, [](internal::Lcg& g) { return internal::draw_format(g); });
}

bool Instance::drawEqualFormats() {
    return drawing(state_, [](internal::Lcg& g) { return internal::draw_equal_formats(g); });
}

std::string Instance::chooseOperator(int& code, bool choose) {
    return drawing(state_,
                   [&](internal::Lcg& g) { return internal::choose_operator(g, code, choose); });
}

void Instance::makeDeterminant(const CellPointers& cells, int format, int& kind) {
    drawing(state_, [&](internal::Lcg& g) {
        internal::make_determinant_exercise(g, cells, format, &kind);
    });
}

void Instance::makeInverse(const CellPointers& cells, int format) {
    drawing(state_, [&](internal::Lcg& g) { internal::make_inverse_exercise(g, cells, format); });
}

int Instance::makeSpecial(const CellPointers& cells) {
    return drawing(state_,
                   [&](internal::Lcg& g) { return internal::make_special_exercise(g, cells); });
}

} // namespace matwerk
