#pragma once

namespace platform {

// Reading the system's font configuration takes several milliseconds, and the window needs it
// only when it makes its first text field. Started first thing in main(), the reading overlaps
// the connection to the display and the making of the application object.
void preloadFontConfiguration();

// Returns once a preload has finished, at once when there is none. Called before the first font
// is used, so that the toolkit never reads the configuration a second time in parallel.
void awaitFontConfiguration();

} // namespace platform
