#pragma once

// Where the parentheses of the answer grid stand, by result form. A header of its own so that
// the screenshot scenes can be checked to draw every row.

#include <array>

// Offsets from the page's anchor.
struct BracketPlace {
    int rows;         // selects the font: one, two or three rows
    int dy;           // both parentheses
    int closeProduct; // ")" on the product page
    int closeOther;   // ")" on the other pages
};

inline constexpr std::array<BracketPlace, 8> kBrackets{{
    {1, 0, 95, 90},
    {1, 0, 135, 130},
    {2, -17, 53, 48},
    {2, -17, 92, 88},
    {2, -17, 133, 128},
    {3, -34, 53, 48},
    {3, -34, 93, 88},
    {3, -34, 135, 130},
}};
