#include "appicon.h"

#include <QString>

#include <array>

QIcon applicationIcon() {
    QIcon icon;
    for (int size : std::array{48, 128, 256}) {
        icon.addFile(QStringLiteral(":/korvina/icons/%1x%1/apps/korvina.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}
