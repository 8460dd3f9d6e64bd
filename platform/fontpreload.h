#pragma once

namespace platform {

// Reading the system's font configuration takes several milliseconds, and the window needs it
// only once it is mapped, for the first text it shows. Started right after the application
// object, the reading overlaps the making and mapping of the window, which mostly wait for the
// display; started before it, it slows the loading of the platform plugin instead.
void preloadFontConfiguration();

// Returns once a preload has finished, at once when there is none. Called before the first font
// is used, so that the toolkit never reads the configuration a second time in parallel.
void awaitFontConfiguration();

} // namespace platform
