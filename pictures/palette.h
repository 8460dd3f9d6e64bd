#pragma once

// The one palette and the shared measures of all pictures, so that a colour or a radius changes
// in one place.

#include <QColor>

namespace bildwerk::palette {

// What the window puts around the pictures; corners must blend into these.
constexpr QColor kWindow{255, 255, 255};
constexpr QColor kBoard{0, 85, 25};
constexpr QColor kBoardWood{100, 52, 4};
constexpr QColor kBoardEdge{0, 0, 0};

// A fresher relative of the board green, for everything that marks or invites.
constexpr QColor kAccent{22, 128, 72};
constexpr QColor kAccentDark{10, 84, 45};
constexpr QColor kAccentDeep{6, 62, 33};
constexpr QColor kAccentTint{231, 244, 236};
constexpr QColor kAccentMist{243, 249, 245};

constexpr QColor kInk{26, 42, 34};
constexpr QColor kInkMuted{86, 106, 96};
constexpr QColor kInkFaint{150, 168, 159};

// Button faces: raised, pushed in, and the selected page.
constexpr QColor kFaceTop{255, 255, 255};
constexpr QColor kFaceBottom{234, 240, 237};
constexpr QColor kFaceBorder{180, 195, 187};
constexpr QColor kPressedTop{204, 216, 209};
constexpr QColor kPressedBottom{224, 232, 227};
constexpr QColor kPressedBorder{133, 155, 144};
constexpr QColor kSelectedTop{30, 142, 82};
constexpr QColor kSelectedBottom{15, 108, 58};
constexpr QColor kSelectedBorder{8, 80, 42};
constexpr QColor kShadow{0, 0, 0, 30};
constexpr QColor kInnerShade{0, 0, 0, 38};

// Answer buttons lie on the board: chalk-white cards.
constexpr QColor kCardTop{252, 253, 250};
constexpr QColor kCardBottom{226, 236, 229};
constexpr QColor kCardPressedTop{190, 208, 197};
constexpr QColor kCardPressedBottom{213, 227, 218};
constexpr QColor kCardShadow{0, 30, 8, 150};
constexpr QColor kCardPressedShadow{0, 30, 8, 70};
constexpr QColor kChalk{246, 248, 240};

// Highlights in the small matrix signs and illustrations.
constexpr QColor kAmber{240, 166, 0};
constexpr QColor kSky{52, 152, 219};
constexpr QColor kCoral{231, 98, 84};
constexpr QColor kCell{142, 176, 157};

constexpr QColor kRight{28, 158, 86};
constexpr QColor kRightDark{16, 118, 62};
constexpr QColor kWrong{218, 66, 52};
constexpr QColor kWrongDark{170, 40, 30};
constexpr QColor kQuit{196, 58, 46};

} // namespace bildwerk::palette

namespace bildwerk::measure {

// One corner radius for every button, doubled for panels.
constexpr double kRadius = 5.0;
constexpr double kPanelRadius = 10.0;

} // namespace bildwerk::measure
