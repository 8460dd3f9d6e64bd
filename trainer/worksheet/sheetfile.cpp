/*
 * Saves a laid-out sheet as a PDF through QSaveFile and turns a failure into one line of text.
 */
#include "worksheet/sheetfile.h"

#include "exercise/trainertexts.h"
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
        // A file already there points to the file itself as the obstacle; otherwise the message
        // names the folder.
        if (target.exists()) {
            return trainertexts::fill(trainertexts::kCannotReplace,
                                      {path.toStdString(), file.errorString().toStdString()});
        }
        return trainertexts::fill(trainertexts::kCannotWriteFolder,
                                  {folder.toStdString(), file.errorString().toStdString()});
    }
    // commit() runs only after the pages were written in full. Without it QSaveFile drops its
    // temporary file and leaves the target as it was.
    if (!writePdf(layout, file) || !file.commit()) {
        return trainertexts::fill(trainertexts::kCouldNotWrite,
                                  {path.toStdString(), file.errorString().toStdString()});
    }
    return std::nullopt;
}

} // namespace worksheet
