#pragma once

// How a screen reader meets a drop-down list. Qt 6.4 names a closed list box by its chosen item
// on Linux but offers that item neither as text nor as a selection, and Orca reads a box's
// value from one of the two: it said only "combo box", never which item is chosen. The box's
// interface here adds the chosen item as read-only text, and lists the opened list as the box's
// child, as Qt's own interface of a combo box does: without it Orca took the list that a click
// opens for an object that had gone and said nothing. Its name, role and relations stay Qt's.

class QComboBox;

namespace platform {

// Gives the box that interface from now on; the first call installs the factory.
void makeChoiceReadable(QComboBox& box);

} // namespace platform
