/*
 * Writes a laid-out sheet as a PDF through QSaveFile and turns a failure at any stage into a
 * one-line message with the path or folder and Qt's reason.
 */
#include "worksheet/sheetfile.h"

#include "words.h"
#include "worksheet/sheetpainter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using words::Word;

namespace worksheet {

std::optional<std::string> saveSheet(const SheetLayout& layout, const QString& path) {
    const QFileInfo target(path);
    const QString folder = QDir::toNativeSeparators(target.absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // If the target exists, the trouble is replacing it; if not, the message names the folder
        // in which it was to be created.
        if (target.exists()) {
            return words::fill(Word::CannotReplace,
                               {path.toStdString(), file.errorString().toStdString()});
        }
        return words::fill(Word::CannotWriteFolder,
                           {folder.toStdString(), file.errorString().toStdString()});
    }
    // commit() puts the temporary file in the target's place, so it runs only after writePdf has
    // succeeded. Otherwise QSaveFile discards what was written.
    if (!writePdf(layout, file) || !file.commit()) {
        return words::fill(Word::CouldNotWrite,
                           {path.toStdString(), file.errorString().toStdString()});
    }
    return std::nullopt;
}

} // namespace worksheet
