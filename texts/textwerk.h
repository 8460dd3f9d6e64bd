// The text catalogue of the trainer: every sentence it shows, by page and line, the verdict and
// reason texts of its feedback, and the y positions of the left-hand button column.
// The exports are unmangled so the trainer binds them by their plain names; the strings are UTF-8.
#pragma once

#include <string>

#define TEXTWERK_API __attribute__((visibility("default")))

extern "C" {

// Title (line 0), instruction (line 1) and further lines of a page; "" where nothing is listed.
TEXTWERK_API std::string Text(int page, int line);

// The verdict of one answer. The first argument is not read; callers pass 1.
TEXTWERK_API std::string Text_berechnen(int unused, bool right);

// Why a determinant is zero, for the determinant kinds 0-5; code 99 gives ", nicht".
TEXTWERK_API std::string Text_nicht(int code);

// The y coordinate of left-hand button 0-6, or 0 for any other index.
TEXTWERK_API int yButton_Position(int index);
}
