#include "progress/sqliteanswerlog.h"

#include "exercise/codes.h"
#include "words.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <string_view>
#include <thread>
#include <utility>

using words::Word;

namespace progress {

namespace {

// Step k brings a file from schema version k to k + 1; a step is never changed once released,
// only new ones are added.
constexpr std::array<std::string_view, 2> kMigrationSteps{
    // The answers, one row each.
    "CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY,"
    " time_utc INTEGER NOT NULL,"
    " page INTEGER NOT NULL,"
    " skill TEXT NOT NULL,"
    " exercise TEXT NOT NULL,"
    " answer TEXT NOT NULL,"
    " correct INTEGER NOT NULL,"
    " seconds REAL NOT NULL,"
    " solution_opened INTEGER NOT NULL DEFAULT 0)",
    // The statistics and the export read by time; the index spares them a sort.
    "CREATE INDEX answers_by_time ON answers (time_utc)",
};

// The one exercise in progress per page (only the row-reduction page keeps one). Made when
// missing, outside the numbered steps: the schema version stays, so an earlier Korvina still
// opens the file and leaves the table alone.
constexpr std::string_view kCreateKeptTable = "CREATE TABLE IF NOT EXISTS exercise_in_progress ("
                                              " page INTEGER PRIMARY KEY,"
                                              " time_utc INTEGER NOT NULL,"
                                              " state TEXT NOT NULL)";

constexpr std::string_view kSelectAnswers =
    "SELECT time_utc, page, skill, exercise, answer, correct, seconds, solution_opened"
    " FROM answers ORDER BY time_utc, id";

struct ProblemText {
    LogProblem problem;
    std::string_view sentence;
};
constexpr std::array<ProblemText, 9> kProblemTexts{{
    {LogProblem::NotADatabase, words::word(Word::ProgressNotADatabase)},
    {LogProblem::Damaged, words::word(Word::ProgressDamaged)},
    {LogProblem::NewerVersion, words::word(Word::ProgressNewer)},
    {LogProblem::ReadOnlyFile, words::word(Word::ProgressReadOnlyFile)},
    {LogProblem::MissingFolder, words::word(Word::ProgressMissingFolder)},
    {LogProblem::ReadOnlyFolder, words::word(Word::ProgressReadOnlyFolder)},
    {LogProblem::Locked, words::word(Word::ProgressLocked)},
    {LogProblem::CannotOpen, words::word(Word::ProgressCannotOpen)},
    {LogProblem::WriteFailed, words::word(Word::ProgressWriteFailed)},
}};

// SQLite's primary result codes that tell the unusable kinds apart.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;
constexpr int kPrimaryCodeMask = 0xff;

// Between two tries of a step that SQLite refuses at once, without waiting, while another
// Korvina holds the file.
constexpr std::chrono::milliseconds kBusyRetryPause{5};

// The fixed start of every SQLite file, and where its header says how long the file is.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr qint64 kHeaderSize = 100;
constexpr int kPageSizeAt = 16;
constexpr int kChangeCounterAt = 24;
constexpr int kPageCountAt = 28;
constexpr int kValidForAt = 92;
constexpr quint32 kLargestPageSizeCode = 1;
constexpr quint32 kLargestPageSize = 65536;

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string sentenceFor(LogProblem problem, const QString& path) {
    for (const ProblemText& entry : kProblemTexts) {
        if (entry.problem == problem) {
            return words::fill(entry.sentence, {path.toStdString()});
        }
    }
    return {};
}

int primaryCode(const QSqlError& error) {
    return error.nativeErrorCode().toInt() & kPrimaryCodeMask;
}

LogProblem problemOf(const QSqlError& error) {
    switch (primaryCode(error)) {
    case kSqliteBusy:
    case kSqliteLocked:
        return LogProblem::Locked;
    case kSqliteReadOnly:
        return LogProblem::ReadOnlyFile;
    case kSqliteCorrupt:
        return LogProblem::Damaged;
    case kSqliteNotADatabase:
        return LogProblem::NotADatabase;
    default:
        return LogProblem::CannotOpen;
    }
}

quint32 bigEndianAt(const QByteArray& bytes, int at, int width) {
    quint32 value = 0;
    for (int k = 0; k < width; ++k) {
        value = (value << 8) | static_cast<quint8>(bytes[at + k]);
    }
    return value;
}

// What the first bytes say before SQLite touches the file: an empty file is a new database,
// anything not starting like one is left alone, and a file shorter than its own header claims
// (with no write-ahead log that could hold the rest) was cut short.
LogProblem headerProblem(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return LogProblem::CannotOpen;
    }
    const qint64 size = file.size();
    if (size == 0) {
        return LogProblem::None;
    }
    const QByteArray header = file.read(kHeaderSize);
    const qsizetype compared = std::min<qsizetype>(header.size(), kSqliteMagic.size());
    if (std::string_view(header.constData(), static_cast<std::size_t>(compared)) !=
        kSqliteMagic.substr(0, static_cast<std::size_t>(compared))) {
        return LogProblem::NotADatabase;
    }
    if (header.size() < kHeaderSize) {
        return LogProblem::Damaged;
    }
    quint32 pageSize = bigEndianAt(header, kPageSizeAt, 2);
    if (pageSize == kLargestPageSizeCode) {
        pageSize = kLargestPageSize;
    }
    const quint32 pages = bigEndianAt(header, kPageCountAt, 4);
    const bool countValid =
        bigEndianAt(header, kChangeCounterAt, 4) == bigEndianAt(header, kValidForAt, 4);
    const bool walHolds = QFileInfo(path + QStringLiteral("-wal")).size() > 0;
    if (countValid && !walHolds && size < static_cast<qint64>(pageSize) * pages) {
        return LogProblem::Damaged;
    }
    return LogProblem::None;
}

// Asked of the system for this process's effective user, so that the owner, the groups and the
// mode all count.
bool mayWrite(const QString& path) {
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

QString newConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("korvina-progress-%1").arg(counter++);
}

std::optional<std::vector<RecordedAnswer>> selectAnswers(const QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(qs(kSelectAnswers))) {
        return std::nullopt;
    }
    std::vector<RecordedAnswer> answers;
    while (query.next()) {
        RecordedAnswer a;
        a.timeUtc = query.value(0).toLongLong();
        a.page = pageFromStored(query.value(1).toInt());
        a.skill = query.value(2).toString().toStdString();
        a.exercise = query.value(3).toString().toStdString();
        a.answer = query.value(4).toString().toStdString();
        a.right = query.value(5).toInt() != 0;
        a.seconds = query.value(6).toDouble();
        a.solutionOpened = query.value(7).toInt() != 0;
        answers.push_back(std::move(a));
    }
    return answers;
}

// Switching to the write-ahead log reads the file's header and then rewrites it. When another
// Korvina writes in between (two making the same new file at once), SQLite answers "busy" at
// once instead of waiting, since waiting for the write while holding the read could deadlock.
// So the switch is tried again for as long as any other write would wait; a file held longer
// stays locked.
bool switchToWal(QSqlQuery& query) {
    const QDeadlineTimer deadline(kBusyTimeoutMs);
    while (true) {
        if (query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && query.next()) {
            return true;
        }
        if (primaryCode(query.lastError()) != kSqliteBusy || deadline.hasExpired()) {
            return false;
        }
        std::this_thread::sleep_for(kBusyRetryPause);
    }
}

// The schema version, and whether the file holds any table or index: read in one statement,
// so that another Korvina making the file in between cannot pair an old version with new tables.
struct FileState {
    int version = 0;
    bool hasTables = false;
};

std::optional<FileState> fileState(const QSqlDatabase& db, QSqlError& error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version),"
                                   " (SELECT count(*) FROM sqlite_master)")) ||
        !query.next()) {
        error = query.lastError();
        return std::nullopt;
    }
    return FileState{query.value(0).toInt(), query.value(1).toInt() > 0};
}

// The path SQLite is given is always absolute, so a name such as "file:x?mode=memory" stays a
// file name and is never read as a URI.
QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

int currentSchemaVersion() {
    return static_cast<int>(kMigrationSteps.size());
}

SqliteAnswerLog::SqliteAnswerLog(const QString& database, bool createFolder)
    : database_(absolute(database)), createFolder_(createFolder), connection_(newConnectionName()) {
}

SqliteAnswerLog::~SqliteAnswerLog() {
    close();
}

void SqliteAnswerLog::open() {
    if (opened_) {
        return;
    }
    opened_ = true;
    problem_ = openFile();
    if (problem_ != LogProblem::None) {
        close();
        return;
    }
    flush();
}

bool SqliteAnswerLog::isOpen() const {
    return opened_ && (problem_ == LogProblem::None || problem_ == LogProblem::WriteFailed);
}

LogProblem SqliteAnswerLog::openFile() {
    const QFileInfo file(database_);
    const QString folder = file.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        if (!createFolder_) {
            return LogProblem::MissingFolder;
        }
        if (!QDir().mkpath(folder)) {
            return LogProblem::ReadOnlyFolder;
        }
    }
    // SQLite keeps its write-ahead log beside the file, so the folder must take new files.
    if (!mayWrite(folder)) {
        return LogProblem::ReadOnlyFolder;
    }
    if (file.exists()) {
        if (!file.isFile() || !file.isReadable()) {
            return LogProblem::CannotOpen;
        }
        if (!mayWrite(database_)) {
            return LogProblem::ReadOnlyFile;
        }
        if (const LogProblem header = headerProblem(database_); header != LogProblem::None) {
            return header;
        }
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(database_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open()) {
        return problemOf(db.lastError());
    }
    // Only reads until the file is known to be ours and sound: nothing is written to a file
    // that is then left alone.
    QSqlError error;
    const std::optional<FileState> state = fileState(db, error);
    if (!state) {
        return problemOf(error);
    }
    if (state->version > currentSchemaVersion()) {
        return LogProblem::NewerVersion;
    }
    if (state->version == 0 && state->hasTables) {
        return LogProblem::NotADatabase; // some other program's database
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        return problemOf(query.lastError());
    }
    if (query.value(0).toString() != QStringLiteral("ok")) {
        return LogProblem::Damaged;
    }
    if (!switchToWal(query)) {
        return problemOf(query.lastError());
    }
    if (query.value(0).toString() != QStringLiteral("wal")) {
        return LogProblem::CannotOpen;
    }
    // A commit reaches the log before the call returns, so a killed program loses nothing it
    // reported as written; only a power cut may take the last few back, never the file's order.
    query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));

    if (state->version < currentSchemaVersion()) {
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            return problemOf(query.lastError());
        }
        // Another Korvina may have made or migrated the file in the meantime.
        const std::optional<FileState> now = fileState(db, error);
        bool ok = now.has_value() && now->version <= currentSchemaVersion();
        const int from = now ? now->version : 0;
        for (int step = from; ok && step < currentSchemaVersion(); ++step) {
            ok = query.exec(qs(kMigrationSteps[static_cast<std::size_t>(step)]));
            error = query.lastError();
        }
        ok = ok &&
             query.exec(QStringLiteral("PRAGMA user_version = %1").arg(currentSchemaVersion()));
        if (!ok || !query.exec(QStringLiteral("COMMIT"))) {
            const QSqlError failed = ok ? query.lastError() : error;
            query.exec(QStringLiteral("ROLLBACK"));
            return problemOf(failed);
        }
    }
    if (!query.exec(qs(kCreateKeptTable))) {
        return problemOf(query.lastError());
    }
    return LogProblem::None;
}

void SqliteAnswerLog::close() {
    if (!QSqlDatabase::contains(connection_)) {
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

void SqliteAnswerLog::forgetLastAnswer() {
    lastIsPending_ = false;
    lastRowId_.reset();
}

void SqliteAnswerLog::record(const RecordedAnswer& answer) {
    pending_.push_back(answer);
    lastIsPending_ = true;
    if (isOpen()) {
        flush();
    }
}

bool SqliteAnswerLog::writeOne(RecordedAnswer& a) {
    QSqlQuery insert(QSqlDatabase::database(connection_, false));
    insert.prepare(QStringLiteral(
        "INSERT INTO answers (time_utc, page, skill, exercise, answer, correct, seconds,"
        " solution_opened) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(static_cast<qlonglong>(a.timeUtc));
    insert.addBindValue(storedCode(a.page));
    insert.addBindValue(QString::fromStdString(a.skill));
    insert.addBindValue(QString::fromStdString(a.exercise));
    insert.addBindValue(QString::fromStdString(a.answer));
    insert.addBindValue(a.right ? 1 : 0);
    insert.addBindValue(a.seconds);
    insert.addBindValue(a.solutionOpened ? 1 : 0);
    // One statement outside any transaction: SQLite commits it on its own, as one transaction.
    if (!insert.exec()) {
        return false;
    }
    lastRowId_ = insert.lastInsertId().toLongLong();
    return true;
}

bool SqliteAnswerLog::flush() {
    while (!pending_.empty()) {
        if (!writeOne(pending_.front())) {
            // Kept for the next answer: another Korvina may only have held the file too long.
            problem_ = LogProblem::WriteFailed;
            return false;
        }
        pending_.pop_front();
    }
    lastIsPending_ = false;
    problem_ = LogProblem::None;
    return true;
}

void SqliteAnswerLog::markLastSolutionOpened() {
    if (lastIsPending_ && !pending_.empty()) {
        pending_.back().solutionOpened = true;
        return;
    }
    if (!lastRowId_ || !isOpen()) {
        return;
    }
    QSqlQuery update(QSqlDatabase::database(connection_, false));
    update.prepare(QStringLiteral("UPDATE answers SET solution_opened = 1 WHERE id = ?"));
    update.addBindValue(static_cast<qlonglong>(*lastRowId_));
    update.exec();
}

void SqliteAnswerLog::keepExercise(Page page, const std::string& state) {
    if (!isOpen()) {
        return;
    }
    QSqlQuery replace(QSqlDatabase::database(connection_, false));
    replace.prepare(QStringLiteral("INSERT OR REPLACE INTO exercise_in_progress"
                                   " (page, time_utc, state) VALUES (?, ?, ?)"));
    replace.addBindValue(storedCode(page));
    replace.addBindValue(static_cast<qlonglong>(QDateTime::currentSecsSinceEpoch()));
    replace.addBindValue(QString::fromStdString(state));
    replace.exec();
}

void SqliteAnswerLog::dropKeptExercise(Page page) {
    if (!isOpen()) {
        return;
    }
    QSqlQuery remove(QSqlDatabase::database(connection_, false));
    remove.prepare(QStringLiteral("DELETE FROM exercise_in_progress WHERE page = ?"));
    remove.addBindValue(storedCode(page));
    remove.exec();
}

std::optional<std::string> SqliteAnswerLog::keptExercise(Page page) const {
    if (!isOpen()) {
        return std::nullopt;
    }
    QSqlQuery select(QSqlDatabase::database(connection_, false));
    select.prepare(QStringLiteral("SELECT state FROM exercise_in_progress WHERE page = ?"));
    select.addBindValue(storedCode(page));
    if (!select.exec() || !select.next()) {
        return std::nullopt;
    }
    return select.value(0).toString().toStdString();
}

std::optional<std::vector<RecordedAnswer>> SqliteAnswerLog::recordedAnswers() const {
    if (!isOpen()) {
        return std::nullopt;
    }
    std::optional<std::vector<RecordedAnswer>> answers =
        selectAnswers(QSqlDatabase::database(connection_, false));
    if (answers) {
        answers->insert(answers->end(), pending_.begin(), pending_.end());
    }
    return answers;
}

std::vector<AnswerRow> SqliteAnswerLog::rows() const {
    std::vector<AnswerRow> rows;
    if (!isOpen()) {
        return rows;
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT time_utc, skill, correct FROM answers"
                                  " ORDER BY time_utc, id"))) {
        while (query.next()) {
            rows.push_back({query.value(0).toLongLong(), query.value(1).toString().toStdString(),
                            query.value(2).toInt() != 0});
        }
    }
    for (const RecordedAnswer& a : pending_) {
        rows.push_back({a.timeUtc, a.skill, a.right});
    }
    return rows;
}

std::string SqliteAnswerLog::problemSentence() const {
    if (problem_ == LogProblem::None) {
        return {};
    }
    return sentenceFor(problem_, problem_ == LogProblem::MissingFolder ||
                                         problem_ == LogProblem::ReadOnlyFolder
                                     ? QFileInfo(database_).absolutePath()
                                     : database_);
}

bool SqliteAnswerLog::startAfresh(std::string& error) {
    close();
    const QFileInfo file(database_);
    const QString folder = file.absolutePath();
    // The learner asked for a new file, so a missing folder is made now.
    QDir().mkpath(folder);
    if (file.exists()) {
        const QString stamp =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HHmmss"));
        const QString stem =
            folder + QLatin1Char('/') + file.completeBaseName() + QLatin1Char('-') + stamp;
        const QString suffix =
            file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
        QString aside = stem + suffix;
        for (int n = 2; QFileInfo::exists(aside); ++n) {
            aside = stem + QLatin1Char('-') + QString::number(n) + suffix;
        }
        if (!QFile::rename(database_, aside)) {
            error = words::fill(Word::ProgressCannotMoveAside, {aside.toStdString()});
            opened_ = false;
            open();
            return false;
        }
        // The log and its index belong to the old file and go with it.
        for (const QLatin1String companion :
             {QLatin1String("-wal"), QLatin1String("-shm"), QLatin1String("-journal")}) {
            if (QFileInfo::exists(database_ + companion)) {
                QFile::rename(database_ + companion, aside + companion);
            }
        }
    }
    opened_ = false;
    problem_ = LogProblem::None;
    lastRowId_.reset();
    open();
    if (problem_ != LogProblem::None) {
        error = problemSentence();
        return false;
    }
    return true;
}

bool SqliteAnswerLog::deleteAll(std::string& error) {
    if (!isOpen()) {
        error = words::fill(Word::ProgressCannotDelete, {words::word(Word::ProgressNotOpen)});
        return false;
    }
    pending_.clear();
    lastIsPending_ = false;
    lastRowId_.reset();
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    // Deleted rows are overwritten, and the log that still holds them is emptied, so nothing
    // of them stays readable in the files.
    query.exec(QStringLiteral("PRAGMA secure_delete = ON"));
    if (!query.exec(QStringLiteral("DELETE FROM answers")) ||
        !query.exec(QStringLiteral("DELETE FROM exercise_in_progress"))) {
        error = words::fill(Word::ProgressCannotDelete, {query.lastError().text().toStdString()});
        return false;
    }
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return true;
}

std::optional<std::vector<RecordedAnswer>> readAnswers(const QString& database,
                                                       std::string& error) {
    const QString path = absolute(database);
    const QFileInfo file(path);
    if (!file.exists()) {
        error = words::fill(Word::ProgressMissingFile, {path.toStdString()});
        return std::nullopt;
    }
    error = words::fill(Word::ProgressCannotRead, {path.toStdString()});
    if (!file.isFile() || headerProblem(path) != LogProblem::None) {
        return std::nullopt;
    }
    const QString connection = newConnectionName();
    std::optional<std::vector<RecordedAnswer>> answers;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        QSqlError sqlError;
        if (db.open()) {
            const std::optional<FileState> state = fileState(db, sqlError);
            if (state && state->version == 0 && !state->hasTables) {
                answers.emplace(); // a new, empty file
            } else if (state && state->version > 0 && state->version <= currentSchemaVersion()) {
                answers = selectAnswers(db);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (answers) {
        error.clear();
    }
    return answers;
}

} // namespace progress
