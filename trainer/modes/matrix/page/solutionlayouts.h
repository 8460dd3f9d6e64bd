#pragma once

// The tables of the solution line of pages 2 to 4 whose rows the exercise or the learner chooses,
// by format; offsets from the start of their piece. In a header so that the screenshot scenes can
// be checked to draw every row.

#include "geometry.h"

#include <array>

// Draw_Answer: the learner's answer in the chosen form.
struct AnswerLayout {
    int closeX;
    platform::Point exclamation;
};
inline constexpr std::array<AnswerLayout, 8> kAnswerLayouts{{
    {120, {150, 8}},
    {160, {190, 8}},
    {85, {120, 8}},
    {120, {155, 5}},
    {160, {200, 8}},
    {80, {120, -5}},
    {120, {160, -5}},
    {160, {200, -5}},
}};

// Draw_Operand_B (and Draw_Operand_A, shifted): an operand, then "=".
struct OperandLayout {
    platform::Point close;
    int equals;
    int next;
};
inline constexpr std::array<OperandLayout, 8> kOperandBLayouts{{
    {{90, 28}, 117, 110},
    {{120, 28}, 147, 140},
    {{70, 9}, 97, 90},
    {{100, 9}, 127, 120},
    {{120, 9}, 147, 140},
    {{60, -8}, 87, 80},
    {{90, -8}, 117, 110},
    {{120, -8}, 147, 140},
}};

// Draw_Sum_Solution: the result, then ", nicht".
struct ResultLayout {
    platform::Point close;
    int notText;
    int next;
};
inline constexpr std::array<ResultLayout, 8> kResultLayouts{{
    {{120, 28}, 130, 180},
    {{160, 28}, 170, 220},
    {{75, 8}, 90, 145},
    {{120, 8}, 130, 190},
    {{160, 8}, 170, 220},
    {{80, -8}, 90, 140},
    {{120, -8}, 130, 180},
    {{160, -8}, 170, 220},
}};
