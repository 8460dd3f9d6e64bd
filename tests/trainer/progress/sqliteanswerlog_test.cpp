// The learner's answer file: what is written and read back, every kind of file that cannot be
// used (left byte for byte as it was), the migration of an older file, starting afresh, deleting,
// a file another program writes for a moment, the recording switch, and a name that looks like
// a URI.

#include "progress_test_support.h"

#include "progress/csvfile.h"
#include "progress/progresslog.h"
#include "progress/recordingswitch.h"
#include "teacherstable_cases.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

using progress::LogProblem;
using progress::ProgressLog;
using namespace progresstest;

// Registered while static objects are initialised, before any test runs. GoogleTest takes
// ownership of the environment, so the raw new needs no delete; the constant exists only so that
// its initialiser runs.
const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new CoreApplication);

// GoogleTest builds a new fixture for each test, so each one works in its own temporary folder,
// which QTemporaryDir removes with its contents. No test can see another's database or settings.
class AnswerFile : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    QString path(const QString& name = QStringLiteral("lernstand.sqlite")) const {
        return folder.filePath(name);
    }
    QString settings() const { return folder.filePath(QStringLiteral("korvina.ini")); }
};

TEST_F(AnswerFile, AnswersBeforeOpeningWaitAndEveryFieldComesBack) {
    {
        // The log lives only in this block: its destructor closes the file before the second log
        // opens it, so the values compared below come from the file and not from memory.
        ProgressLog log({path(), settings(), false});
        log.record(sampleAnswer(1));
        // Marks an answer that is still waiting. The flag has to travel with it into the file,
        // which the first row read back shows.
        log.markLastSolutionOpened();
        EXPECT_EQ(log.file().pendingCount(), 1u);
        EXPECT_FALSE(QFileInfo::exists(path())) << "nothing is opened before it is asked";
        log.open();
        EXPECT_TRUE(log.isOpen());
        EXPECT_EQ(log.file().pendingCount(), 0u);
        log.record(sampleAnswer(2));
        log.record(sampleAnswer(3));
        log.markLastSolutionOpened(); // already in the file: the row is changed
        EXPECT_EQ(log.unusableReason(), "");
    }
    ProgressLog again({path(), settings(), false});
    again.open();
    const auto answers = again.file().recordedAnswers();
    ASSERT_TRUE(answers.has_value());
    ASSERT_EQ(answers->size(), 3u);
    // Index 2 is the last answer recorded, since the answers come back in the order they were
    // given. This one was written directly, while the first had to wait.
    const progress::RecordedAnswer& third = (*answers)[2];
    const progress::RecordedAnswer expected = sampleAnswer(3);
    EXPECT_EQ(third.timeUtc, expected.timeUtc);
    EXPECT_EQ(third.page, expected.page);
    EXPECT_EQ(third.skill, expected.skill);
    EXPECT_EQ(third.exercise, expected.exercise);
    EXPECT_EQ(third.answer, expected.answer);
    EXPECT_EQ(third.right, expected.right);
    EXPECT_DOUBLE_EQ(third.seconds, expected.seconds);
    EXPECT_EQ(((*answers)[0].solutionOpened), true);
    // The second mark came after answer 3, so it may touch the latest answer only; answer 2 in
    // between stays unmarked.
    EXPECT_EQ(((*answers)[1].solutionOpened), false);
    EXPECT_EQ(third.solutionOpened, true);

    const std::vector<progress::AnswerRow> rows = again.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].timeUtc, sampleAnswer(2).timeUtc);
    EXPECT_EQ(rows[1].skill, "addieren.2x2");
    EXPECT_TRUE(rows[1].right);
    EXPECT_EQ(queryValue(path(), QStringLiteral("PRAGMA user_version")).toInt(),
              progress::currentSchemaVersion());
    EXPECT_EQ(queryValue(path(), QStringLiteral("PRAGMA journal_mode")).toString(), "wal");
}

// Through the file and back, by the window's export and by the command's, the teacher's table
// is the golden one byte for byte.
TEST_F(AnswerFile, TheTableOfEveryPageComesOutOfTheFileAsTheGoldenOne) {
    const std::string golden = teacherstable::fileBytes(TEACHERS_TABLE_GOLDEN);
    ASSERT_FALSE(golden.empty()) << TEACHERS_TABLE_GOLDEN;
    {
        ProgressLog log({path(), settings()});
        log.open();
        for (const progress::RecordedAnswer& a : teacherstable::everyPageAnswers()) {
            log.record(a);
        }
        std::string error;
        // The export runs on a log that is still open, so rows just recorded must already be in
        // the table.
        ASSERT_TRUE(log.exportCsv(path(QStringLiteral("klasse.csv")).toStdString(), error))
            << error;
        EXPECT_EQ(teacherstable::fileBytes(path(QStringLiteral("klasse.csv")).toStdString()),
                  golden);
    }
    std::string error;
    // The second way reads the file without a ProgressLog, after the block above has closed it.
    // Both tables are compared with the same golden bytes, so a difference in either way shows up
    // on its own.
    const auto answers = progress::readAnswers(path(), error);
    ASSERT_TRUE(answers) << error;
    ASSERT_TRUE(
        progress::writeCsv(*answers, path(QStringLiteral("befehl.csv")).toStdString(), error))
        << error;
    EXPECT_EQ(teacherstable::fileBytes(path(QStringLiteral("befehl.csv")).toStdString()), golden);
}

// Both logs get the same path and differ only in the last value: false treats a missing folder as
// a problem, true creates it. The named case must run first, because the default one leaves the
// folders behind.
TEST_F(AnswerFile, TheDefaultFolderIsMadeANamedOneMustExist) {
    const QString nested = folder.filePath(QStringLiteral("a/b/lernstand.sqlite"));
    ProgressLog named({nested, {}, false});
    named.open();
    EXPECT_EQ(named.file().problem(), LogProblem::MissingFolder);
    // Looks at the topmost missing folder, so even a partly created path would be noticed.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("a"))));

    ProgressLog byDefault({nested, {}, true});
    byDefault.open();
    EXPECT_TRUE(byDefault.isOpen());
    EXPECT_TRUE(QFileInfo::exists(nested));
}

// Runs `body` with the rights of an ordinary user: as root every file is writable, and a
// read-only file would not be read-only at all.
bool asOrdinaryUser(const QString& folder, const std::function<void()>& body) {
    // Without root rights the permissions already apply, so the body runs as it is and nothing has
    // to be restored.
    if (geteuid() != 0) {
        body();
        return true;
    }
    constexpr uid_t kNobody = 65534;
    // QTemporaryDir makes its folder accessible to its owner only. Without this, the ordinary user
    // could not even enter it, and each case would fail for that reason instead of its own.
    chmod(QFile::encodeName(folder).constData(), 0755);
    // Only the effective user changes; the real one stays root, which is what allows the switch
    // back below. If the change is refused, the body is not run and the caller gets false.
    if (seteuid(kNobody) != 0) {
        return false;
    }
    body();
    return seteuid(0) == 0;
}

// One row of the table of unusable files: how to produce the damage, which problem the log must
// report, and under whose rights it is tried.
struct Damage {
    const char* kind;
    // Makes the file (or leaves it out) in the folder; returns what must be undone afterwards.
    std::function<std::function<void()>(const QString& folder, const QString& file)> make;
    LogProblem expected;
    // Set for rows whose damage consists of permissions alone, since those do not hold root back.
    bool ordinaryUser = false;
};

// Replaces whatever the file held. The bytes are complete once this returns, because the QFile
// closes on leaving the function. It returns void because ASSERT_TRUE can only be used in such
// functions.
void writeBytes(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

const auto kNothingToUndo = [] {};

// Another program holding the file: an exclusive lock by default, or (with "reserve" and a time)
// the write lock only, which lets others go on reading.
std::function<void()> holdLock(const QString& file,
                               const QStringList& how = {QStringLiteral("lock")}) {
    // Allocated on the heap because the process must outlive this function. The returned function
    // deletes it, so it has to be called exactly once.
    auto* writer = new QProcess;
    // The file goes second, after the kind of lock: {"reserve", "60000"} becomes reserve, file,
    // 60000.
    writer->start(QStringLiteral(PROGRESS_WRITER), QStringList{how.front(), file} + how.mid(1));
    // The writer reports "locked" once it holds the file. Going on before that line would let the
    // test reach the file first and pass or fail by chance.
    EXPECT_TRUE(writer->waitForReadyRead(10000));
    EXPECT_EQ(writer->readLine().trimmed(), "locked");
    return [writer] {
        // Waiting for the end of the process matters as much as killing it: the system drops its
        // file locks only when it is gone, and the caller uses the file right afterwards.
        writer->kill();
        writer->waitForFinished();
        delete writer;
    };
}

// Each row gets its own folder, is damaged, photographed, tried with a complete round of log calls
// and photographed again. The log must name the expected problem, refuse what needs the file, and
// change nothing on disk.
TEST_F(AnswerFile, EveryUnusableFileIsLeftAsItWasAndTheTrainerGoesOn) {
    const std::vector<Damage> table{
        {"not a database",
         [](const QString&, const QString& file) {
             // The repeated line makes about 7000 bytes, far more than SQLite's 100-byte header,
             // so the file is refused for its content and not for being short.
             writeBytes(file, QByteArray("Einkaufsliste: Milch, Brot, Äpfel\n").repeated(200));
             return kNothingToUndo;
         },
         LogProblem::NotADatabase},
        {"cut short inside its pages",
         [](const QString&, const QString& file) {
             makeFile(file, 400);
             // The header survives the cut but describes more pages than the file still has, so
             // the file is recognisable as SQLite and yet incomplete.
             QFile(file).resize(QFileInfo(file).size() / 2);
             return kNothingToUndo;
         },
         LogProblem::Damaged},
        {"cut short inside its header",
         [](const QString&, const QString& file) {
             makeFile(file, 1);
             // 50 bytes keep the 16-byte signature at the start but only half of SQLite's 100-byte
             // header. That is why the result is Damaged and not NotADatabase.
             QFile(file).resize(50);
             return kNothingToUndo;
         },
         LogProblem::Damaged},
        {"from a newer version",
         [](const QString&, const QString& file) {
             makeFile(file, 3);
             // One above the current version rather than a fixed number, so the row stays valid
             // when the schema version is raised.
             queryValue(file, QStringLiteral("PRAGMA user_version = %1")
                                  .arg(progress::currentSchemaVersion() + 1));
             return kNothingToUndo;
         },
         LogProblem::NewerVersion},
        {"another program's database",
         [](const QString&, const QString& file) {
             // A perfectly readable SQLite file whose user_version is still 0. Only its foreign
             // table tells it apart from a new file, and it must not be given an answers table.
             queryValue(file, QStringLiteral("CREATE TABLE kunden (name TEXT)|"
                                             "INSERT INTO kunden VALUES ('Meier')"));
             return kNothingToUndo;
         },
         LogProblem::NotADatabase},
        {"read-only",
         [](const QString& folder, const QString& file) {
             makeFile(file, 3);
             QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             // The folder takes new files from anyone, so only the file itself is read-only.
             QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
             return kNothingToUndo;
         },
         LogProblem::ReadOnlyFile, true},
        {"in a missing folder",
         [](const QString& folder, const QString&) {
             // Removes the folder the loop has just made. Both snapshots are then taken of a
             // missing folder, so the log would be caught if it created the folder again.
             QDir(folder).removeRecursively();
             return kNothingToUndo;
         },
         LogProblem::MissingFolder},
        {"in a read-only folder",
         [](const QString& folder, const QString& file) {
             makeFile(file, 3);
             const auto open = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
             QFile::setPermissions(folder, open);
             // Gives the owner write access back so that the temporary folder can be emptied. Both
             // values are captured by copy, because the function runs after this one has returned.
             return std::function<void()>(
                 [folder, open] { QFile::setPermissions(folder, open | QFile::WriteOwner); });
         },
         LogProblem::ReadOnlyFolder, true},
        {"locked by another process",
         [](const QString&, const QString& file) {
             makeFile(file, 3);
             // The release function serves as the undo step, so the other process holds its lock
             // during the whole trial and both snapshots.
             return holdLock(file);
         },
         LogProblem::Locked},
        {"being written by another process for longer than a write waits",
         [](const QString&, const QString& file) {
             makeFile(file, 3);
             // Only the write lock is taken here, so the file can still be read; opening must
             // nevertheless report it as locked and not come up half usable.
             return holdLock(file, {QStringLiteral("reserve"), QStringLiteral("60000")});
         },
         LogProblem::Locked},
    };

    for (const Damage& damage : table) {
        SCOPED_TRACE(damage.kind);
        const QString inner = folder.filePath(QString::fromUtf8(damage.kind));
        QDir().mkpath(inner);
        const QString file = QDir(inner).filePath(QStringLiteral("lernstand.sqlite"));
        const std::function<void()> undo = damage.make(inner, file);
        // Taken after the damage and before the log exists, so that any later difference is the
        // log's doing.
        const auto before = snapshot(inner);

        // Kept as a function so that it can run with either set of rights. The log is destroyed at
        // its end, so the second snapshot also covers anything closing it might leave behind.
        const auto tryTheLog = [&] {
            ProgressLog log({file, {}, false});
            log.record(sampleAnswer(1));
            log.open();
            EXPECT_EQ(log.file().problem(), damage.expected);
            EXPECT_FALSE(log.isOpen());
            EXPECT_NE(log.unusableReason(), "");
            // Recording and marking must stay harmless without a usable file: the trainer goes on,
            // and the answers simply do not appear in rows().
            log.record(sampleAnswer(2));
            log.markLastSolutionOpened();
            EXPECT_TRUE(log.rows().empty());
            std::string error;
            EXPECT_FALSE(log.deleteAll(error));
            EXPECT_FALSE(
                log.exportCsv(folder.filePath(QStringLiteral("out.csv")).toStdString(), error));
            // The refused export may not leave an empty table either. The name lies outside the
            // damaged folder and is shared by all rows, which works because none of them may
            // create it.
            EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("out.csv"))));
        };
        if (!damage.ordinaryUser) {
            tryTheLog();
        } else if (!asOrdinaryUser(folder.path(), tryTheLog)) {
            ADD_FAILURE() << "could not take the rights of an ordinary user";
        }
        // Must come before undo(), which changes permissions or ends the other process and would
        // blur the comparison.
        const auto after = snapshot(inner);
        undo();
        EXPECT_EQ(after, before) << "the file or its folder changed";
    }
}

TEST_F(AnswerFile, AnOlderFileIsMigratedAndKeepsItsAnswers) {
    // A file as the first schema version left it: the table, no index.
    queryValue(path(),
               QStringLiteral(
                   "CREATE TABLE answers (id INTEGER PRIMARY KEY, time_utc INTEGER NOT NULL,"
                   " page INTEGER NOT NULL, skill TEXT NOT NULL, exercise TEXT NOT NULL,"
                   " answer TEXT NOT NULL, correct INTEGER NOT NULL, seconds REAL NOT NULL,"
                   " solution_opened INTEGER NOT NULL DEFAULT 0)|"
                   "INSERT INTO answers (time_utc, page, skill, exercise, answer, correct, seconds)"
                   " VALUES (100, 1, 'transponieren.2x3', 'A', '(1)', 1, 4.0)|"
                   "PRAGMA user_version = 1"));
    ProgressLog log({path(), {}, false});
    log.open();
    ASSERT_TRUE(log.isOpen()) << log.unusableReason();
    // Writing after the migration shows that the old table accepts new rows. With the migrated
    // answer this makes two, the old one first.
    log.record(sampleAnswer(1));
    const std::vector<progress::AnswerRow> rows = log.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].skill, "transponieren.2x3");
    EXPECT_EQ(queryValue(path(), QStringLiteral("PRAGMA user_version")).toInt(),
              progress::currentSchemaVersion());
    // Version 1 had no index, so finding it shows that the migration did its work and did not just
    // raise the version number.
    EXPECT_EQ(queryValue(path(), QStringLiteral("SELECT count(*) FROM sqlite_master"
                                                " WHERE name = 'answers_by_time'"))
                  .toInt(),
              1);
}

// A file the released version wrote opens as it is, at its version and with its answers table
// untouched, and gains the table of the exercise in progress: one per page, replaced by the next,
// read back by the next sitting, and gone with "Lernstand löschen". Nothing is kept or read while
// recording is off.
TEST_F(AnswerFile, AReleasedFileGainsTheExerciseInProgressAndKeepsItsAnswers) {
    // Kept in a variable because SQLite stores the text of a CREATE TABLE statement; comparing
    // that text later shows that the table was neither rebuilt nor altered.
    const QString answersTable =
        QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, time_utc INTEGER NOT NULL,"
                       " page INTEGER NOT NULL, skill TEXT NOT NULL, exercise TEXT NOT NULL,"
                       " answer TEXT NOT NULL, correct INTEGER NOT NULL, seconds REAL NOT NULL,"
                       " solution_opened INTEGER NOT NULL DEFAULT 0)");
    queryValue(path(),
               answersTable + QStringLiteral("|CREATE INDEX answers_by_time ON answers (time_utc)|"
                                             "INSERT INTO answers (time_utc, page, skill, exercise,"
                                             " answer, correct, seconds) VALUES (100, 1,"
                                             " 'transponieren.2x3', 'A', '(1)', 1, 4.0)|"
                                             "PRAGMA user_version = 2"));
    {
        ProgressLog log({path(), {}, false});
        log.open();
        ASSERT_TRUE(log.isOpen()) << log.unusableReason();
        EXPECT_EQ(log.rows().size(), 1u);
        EXPECT_FALSE(log.keptExercise(Page::Gauss));
        log.keepExercise(Page::Gauss, "erster Stand");
        // Replaces the text kept for the same page, so the count below must be 1 and not 2. The
        // tab must come back unchanged.
        log.keepExercise(Page::Gauss, "zweiter Stand\tmit Tab");
    }
    // A literal 2, because the additional table comes without a new schema version. The version
    // number therefore does not tell whether a file already has that table.
    EXPECT_EQ(queryValue(path(), QStringLiteral("PRAGMA user_version")).toInt(), 2);
    EXPECT_EQ(queryValue(path(), QStringLiteral("SELECT sql FROM sqlite_master WHERE name ="
                                                " 'answers'"))
                  .toString(),
              answersTable);
    EXPECT_EQ(queryValue(path(), QStringLiteral("SELECT count(*) FROM exercise_in_progress")), 1);

    // A second log knows nothing of the first one's memory, so the text can only come from the
    // file.
    ProgressLog log({path(), {}, false});
    log.open();
    EXPECT_EQ(log.keptExercise(Page::Gauss), "zweiter Stand\tmit Tab");
    EXPECT_FALSE(log.keptExercise(Page::Transpose));
    // Switching off hides the kept text without deleting it, and the attempt to keep another one
    // has no effect. Once recording is on again, the earlier text is therefore back.
    log.setRecordingOn(false);
    EXPECT_FALSE(log.keptExercise(Page::Gauss)) << "not offered while recording is off";
    log.keepExercise(Page::Gauss, "nicht aufgezeichnet");
    log.setRecordingOn(true);
    EXPECT_EQ(log.keptExercise(Page::Gauss), "zweiter Stand\tmit Tab");
    log.dropKeptExercise(Page::Gauss);
    EXPECT_FALSE(log.keptExercise(Page::Gauss));

    // A distinctive text that can be searched for in the raw bytes. Asking the log alone would not
    // show whether deleted content still lies in the files.
    log.keepExercise(Page::Gauss, "Geheimnis-4711");
    std::string error;
    ASSERT_TRUE(log.deleteAll(error)) << error;
    EXPECT_FALSE(log.keptExercise(Page::Gauss));
    for (const QByteArray& bytes : snapshot(folder.path())) {
        EXPECT_FALSE(bytes.contains("Geheimnis-4711"));
    }
}

TEST_F(AnswerFile, StartingAfreshMovesTheOldFileAsideUnderADatedName) {
    const QByteArray garbage("keine Datenbank");
    writeBytes(path(), garbage);
    ProgressLog log({path(), {}, false});
    // The answer waits in memory and is written to the new file by startAfresh, which is why one
    // row is expected there.
    log.record(sampleAnswer(1)); // given while the file could not be used
    log.open();
    ASSERT_EQ(log.file().problem(), LogProblem::NotADatabase);

    std::string error;
    ASSERT_TRUE(log.startAfresh(error)) << error;
    EXPECT_TRUE(log.isOpen());
    EXPECT_EQ(log.rows().size(), 1u) << "the answer of this sitting is kept";
    // The hyphen in the pattern leaves out the new lernstand.sqlite, so only the file moved aside
    // is counted.
    const QStringList aside =
        QDir(folder.path()).entryList({QStringLiteral("lernstand-*.sqlite")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    // Date with hyphens, then T and six digits of time without colons, which Windows does not
    // allow in file names.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^lernstand-\d{4}-\d\d-\d\dT\d{6}\.sqlite$)"))
                    .match(aside[0])
                    .hasMatch())
        << aside[0].toStdString();
    QFile old(folder.filePath(aside[0]));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), garbage);
}

TEST_F(AnswerFile, DeletingLeavesNoAnswerReadableInTheFiles) {
    ProgressLog log({path(), {}, false});
    log.open();
    progress::RecordedAnswer secret = sampleAnswer(1);
    secret.answer = "Geheimnis-7319";
    log.record(secret);
    log.record(sampleAnswer(2));
    std::string error;
    ASSERT_TRUE(log.deleteAll(error)) << error;
    EXPECT_TRUE(log.rows().empty());
    // The log is still open here, so the bytes are examined as deleteAll left them, without the
    // help of closing the database.
    for (const QByteArray& bytes : snapshot(folder.path())) {
        EXPECT_FALSE(bytes.contains("Geheimnis-7319"));
    }
    // Deleting must not end the recording: the same log takes the next answer.
    log.record(sampleAnswer(3));
    EXPECT_EQ(log.rows().size(), 1u);
}

TEST_F(AnswerFile, TheRecordingSwitchIsKeptPerFileEvenWhileTheFileCannotBeUsed) {
    // This folder is never created, so the switch cannot depend on the database and must be kept
    // in the settings file.
    const QString missing = folder.filePath(QStringLiteral("fehlt/lernstand.sqlite"));
    {
        ProgressLog log({missing, settings(), false});
        log.open();
        EXPECT_TRUE(log.recordingOn());
        log.setRecordingOn(false);
    }
    ProgressLog off({missing, settings(), false});
    // This log is never opened: the switch is already known after construction.
    EXPECT_FALSE(off.recordingOn());

    ProgressLog other({path(), settings(), false});
    EXPECT_TRUE(other.recordingOn()) << "the switch belongs to one file";
    other.open();
    other.record(sampleAnswer(1));
    other.setRecordingOn(false);
    other.record(sampleAnswer(2));
    // Answer 2 was not recorded, so the mark must go nowhere. Falling back to answer 1, the last
    // one in the file, would record something false; the check of solutionOpened below guards
    // against that.
    other.markLastSolutionOpened(); // of the answer not recorded
    EXPECT_EQ(other.unusableReason(), "Die Aufzeichnung ist ausgeschaltet.");
    other.setRecordingOn(true);
    other.record(sampleAnswer(3));
    const auto answers = other.file().recordedAnswers();
    ASSERT_EQ(answers->size(), 2u);
    EXPECT_EQ((*answers)[0].timeUtc, sampleAnswer(1).timeUtc);
    EXPECT_FALSE((*answers)[0].solutionOpened);
    EXPECT_EQ((*answers)[1].timeUtc, sampleAnswer(3).timeUtc);
    EXPECT_EQ(other.unusableReason(), "");
}

// The settings a learner already has keep their meaning: the switch is one list of files under
// one key, read and written as a value of its own.
TEST_F(AnswerFile, TheRecordingSwitchReadsAndWritesTheSettingsAsBefore) {
    {
        QSettings earlier(settings(), QSettings::IniFormat);
        earlier.setValue(QStringLiteral("Lernstand/AufzeichnungAus"),
                         QStringList{QStringLiteral("/a.sqlite"), path()});
    }
    QSettings file(settings(), QSettings::IniFormat);
    progress::RecordingSwitch recording;
    recording.load(file);
    // The list names the files whose recording is off. A file missing from it, such as /b.sqlite,
    // counts as on.
    EXPECT_FALSE(recording.isOn(path()));
    EXPECT_FALSE(ProgressLog({path(), settings(), false}).recordingOn());
    EXPECT_TRUE(recording.isOn(QStringLiteral("/b.sqlite")));
    // Switching on removes the path from the list and switching off adds one. Starting from
    // /a.sqlite and path(), that leaves /a.sqlite and /b.sqlite; the entry nobody touched must
    // survive.
    recording.setOn(path(), true);
    recording.setOn(QStringLiteral("/b.sqlite"), false);
    recording.save(file);
    EXPECT_EQ(file.value(QStringLiteral("Lernstand/AufzeichnungAus")).toStringList(),
              (QStringList{QStringLiteral("/a.sqlite"), QStringLiteral("/b.sqlite")}));
}

TEST_F(AnswerFile, ANameThatLooksLikeAUriIsAFileInTheWorkingFolder) {
    // The working folder belongs to the whole process, so it is remembered and set back for the
    // tests that follow.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    {
        // Read as a SQLite URI, this name would ask for a database in memory and no file would
        // appear. The file found below with its one answer shows that the name was taken
        // literally.
        ProgressLog log({QStringLiteral("file:x?mode=memory"), {}, false});
        log.open();
        ASSERT_TRUE(log.isOpen());
        log.record(sampleAnswer(1));
    }
    QDir::setCurrent(before);
    const QString file = folder.filePath(QStringLiteral("file:x?mode=memory"));
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(queryValue(file, QStringLiteral("SELECT count(*) FROM answers")).toInt(), 1);
}

} // namespace

namespace {

// Switching a new file to the write-ahead log meets another Korvina that is making the same
// file: SQLite refuses that switch at once instead of waiting, so the log must wait on its own.
TEST_F(AnswerFile, ANewFileAnotherProgramWritesForAMomentIsWaitedFor) {
    // The other program holds the write lock for a third of the time the log is willing to wait,
    // so a log that waits gets through and one that gives up at once fails.
    const std::function<void()> release = holdLock(
        path(), {QStringLiteral("reserve"), QString::number(progress::kBusyTimeoutMs / 3)});
    ProgressLog log({path(), {}, false});
    log.open();
    EXPECT_EQ(log.file().problem(), LogProblem::None) << log.unusableReason();
    log.record(sampleAnswer(1));
    EXPECT_EQ(log.file().pendingCount(), 0u);
    release();
    // The journal mode is stored in the file, so this shows that the switch was really made after
    // the wait and not skipped.
    EXPECT_EQ(queryValue(path(), QStringLiteral("PRAGMA journal_mode")).toString(), "wal");
    EXPECT_EQ(queryValue(path(), QStringLiteral("SELECT count(*) FROM answers")).toInt(), 1);
}

TEST_F(AnswerFile, AnAnswerThatMustWaitTooLongIsKeptForTheNextOne) {
    ProgressLog log({path(), {}, false});
    log.open();
    log.record(sampleAnswer(1));
    const std::function<void()> release = holdLock(path());
    // The exclusive lock outlasts the wait, so the answer stays pending and the log reports
    // WriteFailed. Unlike a file that cannot be opened, this state must be able to recover.
    log.record(sampleAnswer(2));
    EXPECT_EQ(log.file().pendingCount(), 1u);
    EXPECT_EQ(log.file().problem(), LogProblem::WriteFailed);
    EXPECT_NE(log.unusableReason(), "");
    release();
    // Recording the next answer also writes the one left waiting: nothing is pending any more, the
    // problem is cleared, and 1 + 2 rows make 3.
    log.record(sampleAnswer(3));
    EXPECT_EQ(log.file().pendingCount(), 0u);
    EXPECT_EQ(log.unusableReason(), "");
    EXPECT_EQ(queryValue(path(), QStringLiteral("SELECT count(*) FROM answers")).toInt(), 3);
}

} // namespace
