// Other programs on the learner's file: one killed at any moment, two recording at once.

#include "progress_test_support.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace progresstest;

// The checks query the file from this process too, so it needs the application object for Qt's SQL
// driver just as the writer does.
const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new CoreApplication);

// The limit for a single wait, not for a whole test.
constexpr int kWaitMs = 30000;

// The count of the last "committed N" line that arrived whole.
int lastCommitted(const QByteArray& output) {
    // Stays 0 when the writer was killed before its first line came through.
    int last = 0;
    // The line break is part of the pattern, so a line cut short by the kill does not count:
    // "committed 11", a line break and "committed 1" give 11.
    static const QRegularExpression line(QStringLiteral(R"(committed (\d+)\n)"));
    auto matches = line.globalMatch(QString::fromLatin1(output));
    while (matches.hasNext()) {
        last = matches.next().captured(1).toInt();
    }
    return last;
}

// A file killed so early that it has no table yet gives an invalid value, which converts to 0.
int answersIn(const QString& file) {
    return queryValue(file, QStringLiteral("SELECT count(*) FROM answers")).toInt();
}

TEST(AnswerFileProcesses, AKillAtAnyMomentLosesAtMostTheAnswerInFlight) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lernstand.sqlite"));
    std::mt19937 random(2112);
    // The first kills land while the file is still being made, the later ones at a random
    // moment after the first answer is in.
    constexpr int kEarlyRounds = 2;
    std::uniform_int_distribution<int> delayMs(0, 40);
    // All rounds write to the same file, so each starts from the count the last one left.
    int before = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        QProcess writer;
        // Far more answers than fit into the short delay, so the kill ends the writer and not the
        // end of its work.
        writer.start(QStringLiteral(PROGRESS_WRITER),
                     {QStringLiteral("record"), file, QStringLiteral("1000000"),
                      QStringLiteral("multiplizieren.2x2")});
        ASSERT_TRUE(writer.waitForStarted(kWaitMs));
        QByteArray output;
        if (round >= kEarlyRounds) {
            while (!output.contains('\n') && writer.waitForReadyRead(kWaitMs)) {
                output += writer.readAllStandardOutput();
            }
        }
        QElapsedTimer waited;
        waited.start();
        // The early rounds wait 0 and 5 ms, the others 0 to 40 ms counted from the first line
        // read.
        const int delay = round < kEarlyRounds ? round * 5 : delayMs(random);
        while (waited.elapsed() < delay) {
            writer.waitForReadyRead(1);
            output += writer.readAllStandardOutput();
        }
        writer.kill(); // SIGKILL
        ASSERT_TRUE(writer.waitForFinished(kWaitMs));
        // What the writer printed just before it died is still in the pipe. Left unread, committed
        // would be too low and the upper bound below could fail.
        output += writer.readAllStandardOutput();
        const int committed = lastCommitted(output);

        EXPECT_EQ(queryValue(file, QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
        const int now = answersIn(file);
        // The writer counts from 1 in each run, so its number is added to the earlier total. With
        // 120 answers before and 35 confirmed, 155 or 156 may be there: the last one can be in the
        // file while its line was not yet printed.
        EXPECT_GE(now, before + committed);
        EXPECT_LE(now, before + committed + 1);
        before = now;
    }
}

TEST(AnswerFileProcesses, TwoProgramsRecordingAtOnceLoseNothing) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lernstand.sqlite"));
    constexpr int kEach = 300;
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(PROGRESS_WRITER),
                {QStringLiteral("record"), file, QString::number(kEach), QStringLiteral("a")});
    second.start(QStringLiteral(PROGRESS_WRITER),
                 {QStringLiteral("record"), file, QString::number(kEach), QStringLiteral("b")});
    for (QProcess* writer : {&first, &second}) {
        ASSERT_TRUE(writer->waitForFinished(kWaitMs));
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
        // The writer prints a number only when no answer is pending, so 300 as the last one means
        // that its whole run reached the file despite the other writer.
        EXPECT_EQ(lastCommitted(writer->readAllStandardOutput()), kEach);
    }
    EXPECT_EQ(queryValue(file, QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    // Counted per skill, so that a loss in one program cannot be hidden by a surplus from the
    // other.
    EXPECT_EQ(
        queryValue(file, QStringLiteral("SELECT count(*) FROM answers WHERE skill = 'a'")).toInt(),
        kEach);
    EXPECT_EQ(
        queryValue(file, QStringLiteral("SELECT count(*) FROM answers WHERE skill = 'b'")).toInt(),
        kEach);
}

} // namespace
