#pragma once

#include <QIcon>

// The program's icon in 48, 128 and 256 pixels, compiled into the program itself.
QIcon applicationIcon();
