// The teacher's table from the command line, without a display: the whole file or standard
// output, and for every failure one line on the error stream, a non-zero status, no table.

#include "progress_test_support.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace progresstest;

// Registered during static initialisation, so its SetUp has built the QCoreApplication before the
// first test body runs. Googletest takes ownership of the environment object and deletes it.
const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new CoreApplication);

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kHeader =
    "Zeit;Modus;Fähigkeit;Aufgabe;Antwort;Ergebnis;Sekunden;Lösungsweg\r\n";

// The output stays raw bytes, so that line ends and the byte order mark compare exactly; only the
// error text is decoded.
struct Outcome {
    int status = -1;
    QByteArray out;
    QString err;
};

// Runs the program to its end and collects both streams. A crash is reported as status -1, which
// no test expects, so it cannot pass for one of the program's own failures.
Outcome korvina(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these variables gone the child process finds no display and no chosen Qt platform, even
    // when the tests themselves run on a desktop.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KORVINA_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

class ExportCommand : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QStringList entries() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(ExportCommand, WritesEveryAnswerToAFileOrToStandardOutput) {
    // makeFile records sampleAnswer(0) and sampleAnswer(1). Answer 0 has the time 1'800'000'000,
    // which is 2027-01-15T08:00:00Z, an even number and so "richtig", and 2.5 seconds, written
    // "2,5" in the row looked for below.
    makeFile(path("lernstand.sqlite"), 2);
    const Outcome toFile = korvina({QStringLiteral("--progress"), path("lernstand.sqlite"),
                                    QStringLiteral("--export-progress"), path("klasse.csv")});
    ASSERT_EQ(toFile.status, 0) << toFile.err.toStdString();
    EXPECT_EQ(toFile.err, QString());
    QFile csv(path("klasse.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray table = csv.readAll();
    EXPECT_TRUE(table.startsWith(QByteArray(kBom.data(), kBom.size()) +
                                 QByteArray(kHeader.data(), kHeader.size())));
    // One line end for the header and one for each of the two answers; the last row ends with one
    // as well.
    EXPECT_EQ(table.count("\r\n"), 3);
    // The exercise holds the separator, so it is quoted.
    EXPECT_TRUE(table.contains(
        "2027-01-15T08:00:00Z;Addition / Subtraktion;addieren.2x2;\"A = (1, 2; 3, 4). B = (5, 6; "
        "7, 8). Gesucht: die Summe A plus B.\";\"(6, 8; 10, 0)\";richtig;2,5;nein\r\n"))
        << table.toStdString();

    const Outcome toStdout = korvina({QStringLiteral("--progress"), path("lernstand.sqlite"),
                                      QStringLiteral("--export-progress"), QStringLiteral("-")});
    EXPECT_EQ(toStdout.status, 0) << toStdout.err.toStdString();
    // Byte for byte the same as the file, byte order mark included.
    EXPECT_EQ(toStdout.out, table);
}

TEST_F(ExportCommand, FailuresSayWhyOnOneLineAndLeaveNoTable) {
    makeFile(path("lernstand.sqlite"), 1);
    {
        // The inner block closes the file, so its bytes are on disk before the program opens it.
        QFile notADatabase(path("kaputt.sqlite"));
        ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
        notADatabase.write("Hallo");
    }
    struct Case {
        const char* what;
        QStringList arguments;
        // 1 where the command was understood but could not be carried out, 2 where the command
        // line itself is incomplete.
        int status;
    };
    const std::vector<Case> cases{
        {"missing file",
         {"--progress", path("fehlt.sqlite"), "--export-progress", path("a.csv")},
         1},
        {"not a database",
         {"--progress", path("kaputt.sqlite"), "--export-progress", path("a.csv")},
         1},
        {"folder of the table missing",
         {"--progress", path("lernstand.sqlite"), "--export-progress", path("nirgends/a.csv")},
         1},
        {"no name for the table", {"--progress", path("lernstand.sqlite"), "--export-progress"}, 2},
    };
    // Taken once, ahead of all cases: the listing includes hidden files and comes sorted by name,
    // so a half-written table, a leftover journal or a newly made "fehlt.sqlite" would show as a
    // difference.
    const QStringList before = entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = korvina(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Korvina: "))) << run.err.toStdString();
        // Exactly one line break: a second line of explanation fails as surely as a missing one.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_EQ(run.out, QByteArray());
        EXPECT_EQ(entries(), before);
    }
}

} // namespace
