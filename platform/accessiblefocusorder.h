#pragma once

// Qt tells a line edit's caret position before it tells that the edit has the focus: its
// focus-in handler moves the caret, and the focus event follows once the handler is done. The
// first caret move of a new field is a real event, so Orca takes it for a silent change of focus
// and then ignores the focus event as old news: the learner hears nothing of the field.
//
// Installed once, this holds back the caret and selection moves of an object until screen readers
// have been told that it has the focus; a screen reader reads the caret's line with the focus
// anyway. Everything else passes unchanged and in order.

namespace platform {

void tellFocusBeforeCaret();

} // namespace platform
