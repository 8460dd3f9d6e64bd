// The program itself from the command line, without a display: it writes the PDF and prints
// nothing, or refuses bad input with one line and status 2 and leaves no file behind.

#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using programrun::Outcome;

// Runs the program to its end with these arguments and hands back its status and both output
// streams, which the tests compare as text.
Outcome korvina(const QStringList& arguments) {
    return programrun::run(QStringLiteral(KORVINA_PROGRAM), arguments);
}

// GoogleTest builds a new fixture object for each test, so each one starts with an empty folder,
// and QTemporaryDir removes it with its contents afterwards.
class WorksheetCommand : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QStringList entries() const {
        // Folders and hidden files are listed too, so a temporary file left beside the PDF would
        // show up in the comparison.
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

TEST_F(WorksheetCommand, WritesThePdfAndPrintsNothing) {
    // The code is given here, so there is nothing to report. Without --code the program prints the
    // one it drew, as the next test expects.
    const Outcome run = korvina({"--worksheet", path("out.pdf"), "--modes", "1,4,6,8", "--count",
                                 "5", "--groups", "2", "--code", "4711", "--key", "steps"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QString());
    QFile pdf(path("out.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_EQ(entries(), QStringList{"out.pdf"});
}

TEST_F(WorksheetCommand, PrintsTheCodeItDrew) {
    const Outcome run = korvina({"--worksheet", path("drawn.pdf"), "--modes", "7", "--count", "1"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The pattern accepts 1 to 999999 without leading zeros, in a single line and with nothing
    // before it.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Code [1-9][0-9]{0,5}\n$")).match(run.out).hasMatch())
        << run.out.toStdString();
}

TEST_F(WorksheetCommand, BadInputGetsOneLineStatusTwoAndNoFile) {
    // A folder bearing the output's name stands in the way, so the file cannot be put there even
    // though the arguments are valid.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.pdf")));
    QFile old(path("old.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    // Closing writes the three bytes to disk before the program runs against this file.
    old.close();
    struct Case {
        const char* name;
        QStringList arguments;
    };
    // The numeric cases use values outside the accepted range, such as count 0 and 21. The last
    // two cases have valid numbers and fail on the file system instead.
    const Case cases[] = {
        {"unknown mode", {"--worksheet", path("a.pdf"), "--modes", "1,10"}},
        {"count out of range", {"--worksheet", path("a.pdf"), "--count", "21"}},
        {"groups out of range", {"--worksheet", path("a.pdf"), "--groups", "5"}},
        {"code out of range", {"--worksheet", path("a.pdf"), "--code", "1000000"}},
        {"bad input keeps the old file", {"--worksheet", path("old.pdf"), "--count", "0"}},
        {"folder that cannot be written", {"--worksheet", path("missing/a.pdf")}},
        {"file that cannot be replaced", {"--worksheet", path("taken.pdf"), "--code", "1"}},
    };
    for (const Case& c : cases) {
        const Outcome run = korvina(c.arguments);
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Korvina: ")) && run.err.endsWith('\n') &&
                    run.err.count('\n') == 1)
            << c.name << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, QString()) << c.name;
        // The two entries made above must be the only ones after each case, so a stray a.pdf is
        // reported under the case that left it.
        EXPECT_EQ(entries(), (QStringList{"old.pdf", "taken.pdf"})) << c.name;
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

} // namespace
