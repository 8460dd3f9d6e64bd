#pragma once

// How far a wish for a skill looks: the review wishes a skill of the pages, which draw on through
// their sequence until the wish takes an exercise. A skill that no exercise of the sequence has
// ends the search after this many exercises looked at, the last one drawn staying on the board.
inline constexpr int kMostWishDraws = 5000;
