// The real program, started from a copy of its directory in which the picture library is damaged
// in one way per row. Whatever the file holds, the program must start without a signal, show the
// error page (or the main menu where everything the loader maps is whole) and end on Escape.
// Runs on an X server (xvfb-run) and tells the page from the window's pixels with the window
// probe.

#include "librarycuts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

const QString kBinDir = QStringLiteral(KORVINA_BIN_DIR);
const QString kProgramName = QStringLiteral("Korvina");
const QString kLibraryName = QStringLiteral("libbildwerk.so");
constexpr int kWindowTimeoutMs = 60000; // the sanitizer build starts slowly
constexpr int kPageTimeoutMs = 10000;
constexpr int kEndTimeoutMs = 20000;
constexpr int kPollMs = 100;

enum class StartPage { MainMenu, ErrorPage };

// What lies under the library's name.
enum class Damage { Missing, Cut, RandomBytes, Directory, LinkToCut, Pipe };

struct Row {
    std::string name;
    Damage damage;
    std::uint64_t length; // of the cut, or of the random bytes
    StartPage expected;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

std::vector<Row> rows() {
    std::vector<Row> table = {
        {"Missing", Damage::Missing, 0, StartPage::ErrorPage},
        {"Empty", Damage::Cut, 0, StartPage::ErrorPage},
        {"RandomBytes", Damage::RandomBytes, 200000, StartPage::ErrorPage},
        {"Directory", Damage::Directory, 0, StartPage::ErrorPage},
        {"Pipe", Damage::Pipe, 0, StartPage::ErrorPage},
    };
    for (const librarycuts::Cut& cut : librarycuts::cutsOf(KORVINA_BIN_DIR "/libbildwerk.so")) {
        const StartPage page = cut.loadable ? StartPage::MainMenu : StartPage::ErrorPage;
        table.push_back({"Cut" + cut.name, Damage::Cut, cut.length, page});
        if (cut.name == "InsideLoadedSegment1") {
            table.push_back({"LinkToCut" + cut.name, Damage::LinkToCut, cut.length, page});
        }
    }
    table.push_back({"Whole", Damage::Cut, ~std::uint64_t{0}, StartPage::MainMenu});
    return table;
}

// Runs a helper program to its end and gives what it printed; -1 as exit code if it failed.
int runTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(kEndTimeoutMs) || tool.exitStatus() != QProcess::NormalExit) {
        tool.kill();
        tool.waitForFinished();
        return -1;
    }
    if (output != nullptr) {
        *output = tool.readAllStandardOutput();
    }
    return tool.exitCode();
}

class DamagedLibrary : public testing::TestWithParam<Row> {
  protected:
    // One copy of the program and its libraries for all rows; each row only replaces the
    // picture library in it.
    static void SetUpTestSuite() {
        copy_ = std::make_unique<QTemporaryDir>();
        const QDir from(kBinDir);
        QStringList files = from.entryList({QStringLiteral("*.so")}, QDir::Files);
        files.append(kProgramName);
        for (const QString& name : files) {
            QFile::copy(from.filePath(name), QDir(copy_->path()).filePath(name));
        }
        QFile whole(from.filePath(kLibraryName));
        if (whole.open(QIODevice::ReadOnly)) {
            library_ = whole.readAll();
        }
    }
    static void TearDownTestSuite() { copy_.reset(); }

    static QString inCopy(const QString& name) { return QDir(copy_->path()).filePath(name); }

    static bool writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }

    // Puts the row's damage under the library's name in the copy.
    static ::testing::AssertionResult damage(const Row& row) {
        const QString path = inCopy(kLibraryName);
        QFile::remove(path);
        QDir(path).removeRecursively();
        const QByteArray cut = library_.left(static_cast<qsizetype>(
            std::min<std::uint64_t>(row.length, static_cast<std::uint64_t>(library_.size()))));
        bool done = true;
        switch (row.damage) {
        case Damage::Missing:
            break;
        case Damage::Cut:
            done = writeFile(path, cut);
            break;
        case Damage::RandomBytes: {
            QByteArray noise(static_cast<qsizetype>(row.length), '\0');
            QRandomGenerator generator(13);
            for (char& byte : noise) {
                byte = static_cast<char>(generator.bounded(256));
            }
            done = writeFile(path, noise);
            break;
        }
        case Damage::Directory:
            done = QDir().mkdir(path);
            break;
        case Damage::LinkToCut: {
            const QString target = inCopy(QStringLiteral("cut-library"));
            QFile::remove(target);
            done = writeFile(target, cut) && QFile::link(target, path);
            break;
        }
        case Damage::Pipe:
            done = mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
            break;
        }
        return done ? ::testing::AssertionSuccess()
                    : ::testing::AssertionFailure() << "could not damage " << path.toStdString();
    }

    static std::unique_ptr<QTemporaryDir> copy_;
    static QByteArray library_;
};

std::unique_ptr<QTemporaryDir> DamagedLibrary::copy_;
QByteArray DamagedLibrary::library_;

// The visible window named Korvina, or nothing yet.
QString programWindow() {
    QByteArray found;
    if (runTool(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), QStringLiteral("^Korvina$")},
                &found) != 0) {
        return {};
    }
    return QString::fromLatin1(found.split('\n').value(0).trimmed());
}

std::string crashReport(QProcess& program) {
    return (program.exitStatus() == QProcess::CrashExit
                ? "ended by a signal"
                : "ended with code " + std::to_string(program.exitCode())) +
           std::string(", output:\n") + program.readAll().toStdString();
}

TEST_P(DamagedLibrary, StartsWithoutASignalOnItsPageAndEndsOnEscape) {
    const Row row = GetParam();
    ASSERT_FALSE(library_.isEmpty());
    ASSERT_TRUE(damage(row));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(inCopy(kProgramName), {});
    ASSERT_TRUE(program.waitForStarted());

    QString window;
    QElapsedTimer clock;
    clock.start();
    while (window.isEmpty() && clock.elapsed() < kWindowTimeoutMs) {
        ASSERT_FALSE(program.waitForFinished(kPollMs)) << crashReport(program);
        window = programWindow();
    }
    ASSERT_FALSE(window.isEmpty()) << "no window within " << kWindowTimeoutMs << " ms";

    // The first paint may follow the mapped window a moment later.
    const int wanted = row.expected == StartPage::MainMenu ? 0 : 1;
    int verdict = -1;
    QByteArray probed;
    clock.restart();
    while (verdict != wanted && clock.elapsed() < kPageTimeoutMs) {
        verdict = runTool(QStringLiteral(KORVINA_WINDOW_PROBE), {window}, &probed);
        if (verdict != wanted) {
            QThread::msleep(kPollMs);
        }
    }
    EXPECT_EQ(verdict, wanted) << probed.toStdString();
    ASSERT_EQ(program.state(), QProcess::Running) << crashReport(program);

    EXPECT_EQ(runTool(QStringLiteral("xdotool"),
                      {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window,
                       QStringLiteral("key"), QStringLiteral("Escape")}),
              0);
    if (!program.waitForFinished(kEndTimeoutMs)) {
        program.kill();
        program.waitForFinished();
        FAIL() << "did not end on Escape";
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << crashReport(program);
}

INSTANTIATE_TEST_SUITE_P(Library, DamagedLibrary, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
