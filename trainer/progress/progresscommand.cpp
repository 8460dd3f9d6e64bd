/*
 * Reads the two progress options from the command line, works out which database and settings file
 * they lead to, and runs the export without a window. The export goes in a fixed order: parse, set
 * up Qt, read every answer, then write the table. Each step that fails ends the run with one
 * message and its exit status, so an unreadable database leaves the target untouched.
 */
#include "progress/progresscommand.h"

#include "commandline/programoptions.h"
#include "progress/csvfile.h"
#include "words.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdlib>
#include <string_view>

using words::Word;

namespace progress {

namespace {

constexpr std::string_view kFileOption = programoptions::kProgressOption;
using programoptions::kExportOption;
constexpr std::string_view kFolderName = "korvina";
constexpr std::string_view kFileName = "lernstand.sqlite";
constexpr std::string_view kSettingsName = "korvina.ini";
constexpr int kUnreadableOrUnwritable = 1;
constexpr int kBadCommandLine = programoptions::kRefusedStatus;

int fail(int status, const std::string& message) {
    programoptions::printRefusal(message);
    return status;
}

} // namespace

std::variant<ProgressOptions, std::string>
parseProgressOptions(std::span<const programoptions::GivenOption> given) {
    ProgressOptions options;
    // Options of other parts are passed over. A repeated option overwrites the earlier one: after
    // "--progress a --progress b" the file is "b". The first of the two without a value, or with
    // an empty one, ends the parse with its message.
    for (const programoptions::GivenOption& option : given) {
        const bool isFile = option.written == kFileOption;
        if (!isFile && option.written != kExportOption) {
            continue;
        }
        if (!option.value || option.value->empty()) {
            return std::string(isFile ? words::word(Word::ProgressNeedsFile)
                                      : words::word(Word::CsvNeedsFile));
        }
        (isFile ? options.file : options.exportTarget) = *option.value;
    }
    return options;
}

std::string defaultProgressFile() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    QString base = dataHome ? QString::fromLocal8Bit(dataHome) : QString();
    // A relative base would depend on the working directory, so it counts as unset: "data" leads
    // to ~/.local/share, while "/srv/x" gives /srv/x/korvina/lernstand.sqlite.
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return QDir(base)
        .filePath(QString::fromUtf8(kFolderName.data()) + QLatin1Char('/') +
                  QString::fromUtf8(kFileName.data()))
        .toStdString();
}

LogFiles logFilesFor(const ProgressOptions& options) {
    LogFiles files;
    files.createFolder = !options.file.has_value();
    files.database = QString::fromStdString(options.file.value_or(defaultProgressFile()));
    // The settings path does not depend on the database, so a file named on the command line
    // shares the settings file with the default one.
    files.settings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     QLatin1Char('/') + QString::fromUtf8(kFolderName.data()) + QLatin1Char('/') +
                     QString::fromUtf8(kSettingsName.data());
    return files;
}

int runExportCommand(const programoptions::CommandLine& line, const char* program) {
    const auto parsed = parseProgressOptions(line.given);
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        return fail(kBadCommandLine, *message);
    }
    const ProgressOptions& options = std::get<ProgressOptions>(parsed);
    // Qt SQL loads its SQLite driver through the application; no GUI, so no display.
    int count = 1;
    // QCoreApplication keeps references to the count and the argument array, so both are locals
    // that outlive it; the name is copied because the array needs writable characters.
    std::string programName = program;
    char* programArgument[] = {programName.data(), nullptr};
    const QCoreApplication application(count, programArgument);

    std::string error;
    const auto answers = readAnswers(logFilesFor(options).database, error);
    if (!answers) {
        return fail(kUnreadableOrUnwritable, error);
    }
    if (!writeCsv(*answers, *options.exportTarget, error)) {
        return fail(kUnreadableOrUnwritable, error);
    }
    return 0;
}

} // namespace progress
