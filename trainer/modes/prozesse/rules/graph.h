#pragma once

// The transition graph of M as data for the page and the worksheet to draw (states, and an
// arrow for every probability above 0, loops included), and in words for the screen reader:
// "Von A nach B: 0,3".

#include "processexercise.h"

#include <string>
#include <string_view>
#include <vector>

namespace prozesse {

struct Arrow {
    int from = 0;
    int to = 0;
    Rational probability;
    bool isLoop() const { return from == to; }

    friend bool operator==(const Arrow&, const Arrow&) = default;
};

struct Graph {
    std::vector<std::string_view> states;
    // By the state they leave, then by the state they reach.
    std::vector<Arrow> arrows;
};

Graph graphOf(const Table& m);

// The sentence naming the states, then one per arrow.
std::vector<std::string> graphInWords(const Graph& graph);
// The same as one text, the sentences ended by full stops.
std::string spokenGraph(const Graph& graph);

} // namespace prozesse
