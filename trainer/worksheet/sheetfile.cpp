#include "worksheet/sheetfile.h"

#include "worksheet/sheetpainter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace worksheet {

std::optional<std::string> saveSheet(const SheetLayout& layout, const QString& path) {
    const QFileInfo target(path);
    const QString folder = QDir::toNativeSeparators(target.absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (target.exists()) {
            return "die Datei \"" + path.toStdString() + "\" kann nicht ersetzt werden (" +
                   file.errorString().toStdString() + ")";
        }
        return "in den Ordner \"" + folder.toStdString() + "\" kann nicht geschrieben werden (" +
               file.errorString().toStdString() + ")";
    }
    if (!writePdf(layout, file) || !file.commit()) {
        return "die Datei \"" + path.toStdString() + "\" konnte nicht geschrieben werden (" +
               file.errorString().toStdString() + ")";
    }
    return std::nullopt;
}

} // namespace worksheet
