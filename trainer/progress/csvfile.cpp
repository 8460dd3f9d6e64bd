/*
 * Turns the recorded answers into one CSV text in memory and sends it either to standard output or
 * through a QSaveFile, which puts it in the target's place only on commit.
 */
#include "progress/csvfile.h"

#include "core/csvtable.h"
#include "words.h"

#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <string_view>

using words::Word;

namespace progress {

namespace {

constexpr std::string_view kStdout = "-";

} // namespace

bool writeCsv(const std::vector<RecordedAnswer>& answers, const std::string& target,
              std::string& error) {
    const std::string table = csvTable(answers);
    if (target == kStdout) {
        const bool written = std::fwrite(table.data(), 1, table.size(), stdout) == table.size();
        // The stream is buffered, so a failed write may show only when it is flushed.
        if (!written || std::fflush(stdout) != 0) {
            error = words::fill(Word::CsvCannotWrite, {target, words::word(Word::StandardOutput)});
            return false;
        }
        return true;
    }
    QSaveFile file(QString::fromStdString(target));
    const auto failed = [&] {
        // The reason is read first, because cancelling can put an error of its own in its place.
        error = words::fill(Word::CsvCannotWrite, {target, file.errorString().toStdString()});
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) {
        return failed();
    }
    // A short count fails too: part of a table must not replace the target.
    if (file.write(table.data(), static_cast<qint64>(table.size())) !=
        static_cast<qint64>(table.size())) {
        return failed();
    }
    if (!file.commit()) {
        error = words::fill(Word::CsvCannotWrite, {target, file.errorString().toStdString()});
        return false;
    }
    return true;
}

} // namespace progress
