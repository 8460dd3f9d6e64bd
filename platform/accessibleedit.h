#pragma once

// How a screen reader meets an edit field. Qt 6.4 tells every character of a line edit as a run
// of attributes that ends where it starts, and Orca speaks a field's text on its focus in the
// pieces of those runs: "-12" was heard as "-1", a lone "3" not at all, only "selected". The
// field's interface here is Qt's own in every other respect and gives the text one run.

class QLineEdit;

namespace platform {

// Gives the field that interface from now on; the first call installs the factory.
void makeValueReadable(QLineEdit& edit);

} // namespace platform
