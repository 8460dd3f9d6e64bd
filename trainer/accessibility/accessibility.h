#pragma once

// Screen readers see the main window's real child widgets on their own; the picture buttons and
// the board are only painted. This adds them to the dialog's accessibility tree: each button of
// the page with its German name, place, state and a press action, and the board ("Tafel") with
// the exercise and the last verdict in words, as its description and as its text, right after
// the page's title and instruction.

#include <string>

#include "accessibility/accessiblehost.h"

namespace accessibility {

// Call once the dialog is fully built (at the start of its initialisation). Raises nothing that a
// screen reader hears, so the map never waits for the accessibility bridge. The tree is built
// only while accessibility is on: when a client turns it on later, it replaces the plain one.
void install(AccessibleHost& host);

// Call once the window is on the screen: a screen reader that listened while it was being built
// may hold the plain tree of the window, which this replaces.
void replacePlainTree(AccessibleHost& host);

// Whether a client such as a screen reader has asked for the dialog's tree.
bool isHeard(const AccessibleHost& host);

// Has a listening screen reader read the words out now, without moving the keyboard focus.
void announce(AccessibleHost& host, const std::string& words);

} // namespace accessibility
