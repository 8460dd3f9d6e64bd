#pragma once

// The one palette and the shared measures of all pictures, so that a colour or a radius changes
// in one place.

#include <QColor>

namespace bildwerk::palette {

// What the window puts around the pictures; corners must blend into these.
constexpr QColor window{255, 255, 255};
constexpr QColor board{0, 85, 25};
constexpr QColor boardWood{100, 52, 4};
constexpr QColor boardEdge{0, 0, 0};

// A fresher relative of the board green, for everything that marks or invites.
constexpr QColor accent{22, 128, 72};
constexpr QColor accentDark{10, 84, 45};
constexpr QColor accentDeep{6, 62, 33};
constexpr QColor accentTint{231, 244, 236};
constexpr QColor accentMist{243, 249, 245};

constexpr QColor ink{26, 42, 34};
constexpr QColor inkMuted{86, 106, 96};
constexpr QColor inkFaint{150, 168, 159};

// Button faces: raised, pushed in, and the selected page.
constexpr QColor faceTop{255, 255, 255};
constexpr QColor faceBottom{234, 240, 237};
constexpr QColor faceBorder{180, 195, 187};
constexpr QColor pressedTop{204, 216, 209};
constexpr QColor pressedBottom{224, 232, 227};
constexpr QColor pressedBorder{133, 155, 144};
constexpr QColor selectedTop{30, 142, 82};
constexpr QColor selectedBottom{15, 108, 58};
constexpr QColor selectedBorder{8, 80, 42};
constexpr QColor shadow{0, 0, 0, 30};
constexpr QColor innerShade{0, 0, 0, 38};

// Answer buttons lie on the board: chalk-white cards.
constexpr QColor cardTop{252, 253, 250};
constexpr QColor cardBottom{226, 236, 229};
constexpr QColor cardPressedTop{190, 208, 197};
constexpr QColor cardPressedBottom{213, 227, 218};
constexpr QColor cardShadow{0, 30, 8, 150};
constexpr QColor cardPressedShadow{0, 30, 8, 70};
constexpr QColor chalk{246, 248, 240};

// Highlights in the small matrix signs and illustrations.
constexpr QColor amber{240, 166, 0};
constexpr QColor sky{52, 152, 219};
constexpr QColor coral{231, 98, 84};
constexpr QColor cell{142, 176, 157};

constexpr QColor right{28, 158, 86};
constexpr QColor rightDark{16, 118, 62};
constexpr QColor wrong{218, 66, 52};
constexpr QColor wrongDark{170, 40, 30};
constexpr QColor quit{196, 58, 46};

} // namespace bildwerk::palette

namespace bildwerk::measure {

// One corner radius for every button, doubled for panels.
constexpr double radius = 5.0;
constexpr double panelRadius = 10.0;

} // namespace bildwerk::measure
