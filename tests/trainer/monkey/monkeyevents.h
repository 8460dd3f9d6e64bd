#pragma once

// The monkey's random learner: what it does next, drawn from a seeded generator. Plain values,
// no window, so a run is the same sequence on every machine and a failure can be replayed from
// its event number.

#include "geometry.h"

#include <cstdint>
#include <random>
#include <string>

namespace monkey {

// Where the trainer's buttons are, as the learner sees them; hit ranges are closed, so a button
// of width w covers x .. x + w.
namespace places {
inline constexpr platform::Rect kClient{0, 0, 916, 628};
// The left column, pages 1 to 9 on one pitch.
inline constexpr int kColumnButtonCount = 9;
constexpr platform::Rect columnButton(int i) {
    return {10, 100 + 40 * i, 150, 25};
}
inline constexpr platform::Rect Evaluation_Button{245, 590, 150, 25};
inline constexpr platform::Rect Info_Button{415, 590, 150, 25};
inline constexpr platform::Rect Hints_Button{585, 590, 150, 25};
inline constexpr platform::Rect Quit_Button{755, 590, 150, 25};
inline constexpr platform::Rect Check_Button{755, 500, 150, 25};
// Answer buttons of page 7; page 5 uses the first six.
inline constexpr int kAnswerButtonCount = 8;
inline constexpr int kDeterminantButtonCount = 6;
constexpr platform::Rect answerButton(int i) {
    return {i % 2 == 0 ? 200 : 630, 200 + 40 * (i / 2), 250, 31};
}
// The link buttons are narrower for hit-testing than their pictures.
inline constexpr platform::Rect kWebLink{638, 195, 145, 25};
inline constexpr platform::Rect kMailLink{638, 141, 145, 25};
// The cells of every grid lie in here (pages 1-6).
inline constexpr platform::Rect kGridArea{430, 120, 280, 120};
} // namespace places

enum class Action {
    Press,      // left button down at `at`
    Release,    // left button up at `at`
    KeyClick,   // key down and up of `key` to the focused widget
    KeyDown,    // only the key down (Page keys act on the key up)
    KeyUp,      // only the key up
    Type,       // `text` typed key by key into grid cell `index` (the focused widget if absent)
    Paste,      // `text` pasted at once into grid cell `index` (the focused widget if absent)
    ChooseForm, // the learner picks item `index` of the visible result-form box
};

struct Event {
    Action action = Action::Press;
    platform::Point at{};
    int key = 0; // a Qt::Key value
    int index = 0;
    std::string text; // UTF-8
};

// Readable form for failure messages (long texts are shortened).
std::string describe(const Event& event);

class Generator {
  public:
    explicit Generator(std::uint32_t seed) : random_(seed) {}

    // The next event. A press is followed, more often than not, by its release at the same
    // point, so that real clicks happen; otherwise presses and releases fall independently.
    Event next();

    std::uint32_t draw() { return static_cast<std::uint32_t>(random_()); }

  private:
    int uniform(int low, int high); // both ends included
    bool chance(double p);
    platform::Point pointIn(const platform::Rect& r);
    platform::Point target();
    std::string shortText();
    std::string longText();

    std::mt19937 random_;
    bool releasePending_ = false;
    platform::Point pressedAt_{};
};

} // namespace monkey
