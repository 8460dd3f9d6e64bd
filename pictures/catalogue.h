#pragma once

// Every picture that libbildwerk holds: its number, size, role, look and label. The picture
// maker draws from this table, the contact sheet lays it out, and nothing else decides what the
// library contains.

#include <span>
#include <string_view>

namespace bildwerk {

struct Size {
    int width;
    int height;
};

enum class Role {
    ModeButton,   // left column, on the white window
    BarButton,    // bottom row and the link buttons, on white
    CheckButton,  // below the board, on white
    AnswerButton, // on the green board
    VerdictRight, // below the board, on white
    VerdictWrong,
    Undefined, // on the green board
    Header,
    MainMenu,
    Information,
};

enum class Look { Normal, Pressed, Selected };

// Small sign drawn beside a button's label.
enum class Glyph {
    None,
    Hints,
    Info,
    Evaluation,
    Quit,
    Check,
    Web,
    Mail,
    Tick,
    ZeroRow,
    ZeroColumn,
    EqualRows,
    EqualColumns,
    ProportionalRows,
    ProportionalColumns,
    ZeroMatrix,
    Identity,
    Diagonal,
    Triangular,
    Symmetric,
    SkewSymmetric,
    ColumnMatrix,
    RowMatrix,
};

struct PictureEntry {
    int number;
    Size size;
    Role role;
    Look look;
    Glyph glyph;
    std::string_view label; // UTF-8; empty for pictures that carry no button label
};

// In display order: the looks of one button follow each other.
std::span<const PictureEntry> pictureCatalogue();

// nullptr when the library holds no picture of that number.
const PictureEntry* findPicture(int number);

// Whether the window copies the picture onto the green board rather than the white background.
bool sitsOnBoard(Role role);

} // namespace bildwerk
