/*
 * Turns one seeded random stream into plain input events and renders them as text. Each call to
 * next() either releases a press still pending or draws a fresh event by weight, taking
 * coordinates from target() and text from shortText() or longText(). All choices go through
 * uniform() and chance(), which advance the same engine as draw(). The sequence therefore depends
 * on how many draws are made and in what order, so an added, removed or reordered draw changes
 * every later event of a given seed.
 */
#include "monkeyevents.h"

#include <QtCore/qnamespace.h>

#include <array>

namespace monkey {
namespace {

using platform::Point;
using platform::Rect;
namespace pl = places;

const char* const kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Latin-1 letters the German keyboard types, as UTF-8.
const std::array<const char*, 7> kUmlauts{{"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"}};

const std::array<int, 12> kPlainKeys{
    {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Delete,
     Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End}};

} // namespace

// Needs low <= high. The distribution is built anew for each draw, so the engine alone carries
// state between calls.
int Generator::uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool Generator::chance(double p) {
    return std::bernoulli_distribution(p)(random_);
}

// Mostly inside, now and then one pixel beyond an edge, where the closed ranges end.
Point Generator::pointIn(const Rect& r) {
    // Braces evaluate left to right, so x is always drawn before y. For the first column button x
    // runs from 9 to 161, while 10 to 160 hit.
    return {uniform(r.x - 1, r.x + r.w + 1), uniform(r.y - 1, r.y + r.h + 1)};
}

Point Generator::target() {
    const int pick = uniform(0, 99);
    // Mostly the picture buttons, the check button, the answer buttons and the grid; the quit
    // button seldom, so that a window lives long enough to reach deep states.
    if (pick < 28) {
        return pointIn(pl::columnButton(uniform(0, pl::kColumnButtonCount - 1)));
    }
    if (pick < 44) {
        // Only 15 picks the quit button: one in sixteen of this 16 % branch, about 1 % of all
        // targets.
        const int which = uniform(0, 15);
        return pointIn(which < 5    ? pl::Evaluation_Button
                       : which < 10 ? pl::Info_Button
                       : which < 15 ? pl::Hints_Button
                                    : pl::Quit_Button);
    }
    if (pick < 60) {
        return pointIn(pl::Check_Button);
    }
    if (pick < 80) {
        // Draws from all eight buttons whatever page is shown, as the generator knows nothing of
        // the window.
        return pointIn(pl::answerButton(uniform(0, pl::kAnswerButtonCount - 1)));
    }
    if (pick < 84) {
        return pointIn(chance(0.5) ? pl::kWebLink : pl::kMailLink);
    }
    if (pick < 92) {
        return pointIn(pl::kGridArea);
    }
    // Width and height can serve as upper bounds because the client area starts at 0, 0.
    return {uniform(pl::kClient.x, pl::kClient.w), uniform(pl::kClient.y, pl::kClient.h)};
}

// May return an empty text. The length counts characters, and an umlaut takes two bytes, so twelve
// characters can make 24 bytes.
std::string Generator::shortText() {
    std::string text;
    const int length = uniform(0, 12);
    for (int i = 0; i < length; ++i) {
        const int kind = uniform(0, 19);
        if (kind < 10) {
            text += static_cast<char>('0' + uniform(0, 9));
        } else if (kind < 12) {
            text += "+- "[uniform(0, 2)];
        } else if (kind < 17) {
            // The bound 51 must match the 52 letters in kLetters.
            text += kLetters[uniform(0, 51)];
        } else {
            text += kUmlauts[static_cast<std::size_t>(uniform(0, 6))];
        }
    }
    return text;
}

// A paste far longer than any field takes: a huge number, or digits, signs and letters mixed.
std::string Generator::longText() {
    constexpr int Length = 100000;
    std::string text;
    // Room for the longer sign prefix of two characters plus all the digits.
    text.reserve(Length + 2);
    if (chance(0.5)) {
        text += chance(0.5) ? "-" : " +";
        for (int i = 0; i < Length; ++i) {
            text += static_cast<char>('0' + uniform(0, 9));
        }
        return text;
    }
    // Counts bytes and stops at the first piece that reaches the limit, so the text can run
    // slightly over; an empty piece just costs another round.
    while (static_cast<int>(text.size()) < Length) {
        text += shortText();
    }
    return text;
}

Event Generator::next() {
    Event e;
    // The chance is drawn only while a press is pending. About 63 % of presses (0.7 * 0.9) are
    // released at once on the same point.
    if (releasePending_ && chance(0.7)) {
        releasePending_ = false;
        e.action = Action::Release;
        e.at = chance(0.9) ? pressedAt_ : target();
        return e;
    }
    // A press not released right away is forgotten; a later release then comes only from the
    // independent branch below.
    releasePending_ = false;

    const int pick = uniform(0, 999);
    if (pick < 250) {
        e.action = Action::Press;
        e.at = target();
        releasePending_ = true;
        pressedAt_ = e.at;
    } else if (pick < 320) {
        e.action = Action::Release;
        // A release at a point of its own, possibly with no press before it.
        e.at = target();
    } else if (pick < 321) {
        // One value in a thousand, since Escape ends the window.
        e.action = Action::KeyClick;
        e.key = Qt::Key_Escape;
    } else if (pick < 380) {
        e.action = Action::KeyClick;
        e.key = chance(0.7) ? Qt::Key_Return : Qt::Key_Enter;
    } else if (pick < 520) {
        e.action = Action::KeyClick;
        e.key = kPlainKeys[static_cast<std::size_t>(
            uniform(0, static_cast<int>(kPlainKeys.size()) - 1))];
    } else if (pick < 600) {
        e.action = Action::KeyClick;
        e.key = chance(0.7) ? Qt::Key_0 + uniform(0, 9) : Qt::Key_A + uniform(0, 25);
    } else if (pick < 700) {
        // Down and up are drawn independently, so either may come without the other.
        e.action = chance(0.5) ? Action::KeyDown : Action::KeyUp;
        e.key = chance(0.5) ? Qt::Key_PageDown : Qt::Key_PageUp;
    } else if (pick < 920) {
        e.action = Action::Type;
        e.index = uniform(0, 9);
        e.text = shortText();
    } else if (pick < 922) {
        e.action = Action::Paste;
        e.index = uniform(0, 9);
        e.text = longText();
    } else {
        e.action = Action::ChooseForm;
        // The caller reduces this modulo the number of items in the box.
        e.index = uniform(0, 9);
    }
    return e;
}

std::string describe(const Event& event) {
    auto point = [&] {
        return "(" + std::to_string(event.at.x) + ", " + std::to_string(event.at.y) + ")";
    };
    auto text = [&] {
        // Keeps a failure message short: a pasted text of 100001 bytes shows its first 20 and its
        // size.
        return event.text.size() <= 40 ? "\"" + event.text + "\""
                                       : "\"" + event.text.substr(0, 20) + "...\" (" +
                                             std::to_string(event.text.size()) + " bytes)";
    };
    switch (event.action) {
    case Action::Press:
        return "press at " + point();
    case Action::Release:
        return "release at " + point();
    case Action::KeyClick:
        return "key " + std::to_string(event.key);
    case Action::KeyDown:
        return "key down " + std::to_string(event.key);
    case Action::KeyUp:
        return "key up " + std::to_string(event.key);
    case Action::Type:
        return "type " + text() + " into cell " + std::to_string(event.index);
    case Action::Paste:
        return "paste " + text() + " into cell " + std::to_string(event.index);
    case Action::ChooseForm:
        return "choose form item " + std::to_string(event.index);
    }
    return "?";
}

} // namespace monkey
