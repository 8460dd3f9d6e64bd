#pragma once

#include <QIcon>

// The window's icon in 48 and 128 pixels, compiled into the program itself. The installed icons
// (up to 256 pixels) are for launchers.
QIcon applicationIcon();
