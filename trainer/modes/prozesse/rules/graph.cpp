/*
 * Turns a transition matrix into a list of states and arrows, and that list into German sentences.
 * graphOf reads the matrix, graphInWords phrases its result, and spokenGraph joins those
 * sentences, so the drawn and the spoken graph rest on the same arrows in the same order.
 */
#include "graph.h"

#include "numbertext.h"
#include "words.h"

namespace prozesse {

Graph graphOf(const Table& m) {
    Graph g;
    for (int s = 0; s < m.columns; ++s) {
        g.states.push_back(words::word(words::kProzesseStates[static_cast<std::size_t>(s)]));
    }
    // The state left is the column and the state reached the row, so the loops run column first to
    // group the arrows by their start. Swapping the indices would reverse every arrow.
    for (int from = 0; from < m.columns; ++from) {
        for (int to = 0; to < m.rows; ++to) {
            if (!m.at(to, from).isZero()) {
                g.arrows.push_back({from, to, m.at(to, from)});
            }
        }
    }
    return g;
}

std::vector<std::string> graphInWords(const Graph& graph) {
    std::string names;
    for (std::size_t k = 0; k < graph.states.size(); ++k) {
        if (k > 0) {
            // The last name is preceded by the RowsAnd word, earlier ones by a comma. No space is
            // added around that word, so it has to bring its own.
            names += k + 1 == graph.states.size() ? std::string(words::word(words::Word::RowsAnd))
                                                  : std::string(", ");
        }
        names += graph.states[k];
    }
    std::vector<std::string> out{words::fill(words::Word::ProzesseGraphStates, {names})};
    for (const Arrow& a : graph.arrows) {
        out.push_back(
            words::fill(words::Word::ProzesseArrow, {graph.states[static_cast<std::size_t>(a.from)],
                                                     graph.states[static_cast<std::size_t>(a.to)],
                                                     germanNumber(a.probability)}));
    }
    return out;
}

std::string spokenGraph(const Graph& graph) {
    std::string out;
    for (const std::string& sentence : graphInWords(graph)) {
        if (!out.empty()) {
            out += ' ';
        }
        out += sentence;
        out += '.';
    }
    return out;
}

} // namespace prozesse
