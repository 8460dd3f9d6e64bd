#pragma once

// The learner's answer file: the answers in an SQLite file through Qt SQL, and page 8's
// exercise in progress. The file is opened only when asked (when the trainer first needs it);
// answers given before that wait in memory. A file that cannot be used is left exactly as it
// is: the trainer goes on without recording, and problemSentence() says why. Whether the
// learner records at all is not its business (`ProgressLog` asks the recording switch).

#include "core/answerrow.h"
#include "core/recordedanswer.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace progress {

// Why the file cannot be used; None while it can.
enum class LogProblem {
    None,
    NotADatabase,
    Damaged,
    NewerVersion,
    ReadOnlyFile,
    MissingFolder,
    ReadOnlyFolder,
    Locked,
    CannotOpen,
    WriteFailed,
};

// How long a write waits for another Korvina on the same file before it gives up.
inline constexpr int kBusyTimeoutMs = 1000;

// The schema version this program writes; a file with a higher one is left alone.
int currentSchemaVersion();

class SqliteAnswerLog final {
  public:
    // `createFolder`: the default place, whose folder is made when missing. A folder the learner
    // named must exist.
    explicit SqliteAnswerLog(const QString& database, bool createFolder = false);
    ~SqliteAnswerLog();
    SqliteAnswerLog(const SqliteAnswerLog&) = delete;
    SqliteAnswerLog& operator=(const SqliteAnswerLog&) = delete;

    // The file's absolute path.
    const QString& database() const { return database_; }

    // Opens the file (creating or migrating it) and writes the waiting answers. Only the first
    // call does anything; a file found unusable stays so until startAfresh.
    void open();
    bool isOpen() const;
    LogProblem problem() const { return problem_; }
    // The German sentence that says why the file cannot be used; empty while it can.
    std::string problemSentence() const;

    // One evaluated answer: written at once in a transaction of its own when the file is open,
    // otherwise kept until it is.
    void record(const RecordedAnswer& answer);
    // An answer that is not recorded: a later mark of the worked solution is about it, so it
    // marks none of those recorded before.
    void forgetLastAnswer();
    // The learner opened the worked solution of the answer recorded last.
    void markLastSolutionOpened();
    // The exercise in progress on `page`, as its page writes it: kept while the file is open,
    // replacing the one kept before; dropped when it is finished or given up.
    void keepExercise(Page page, const std::string& state);
    void dropKeptExercise(Page page);
    std::optional<std::string> keptExercise(Page page) const;
    // Answers recorded in memory and not yet in the file.
    std::size_t pendingCount() const { return pending_.size(); }

    // Every recorded answer with all its fields, oldest first; nullopt when the file cannot be
    // read.
    std::optional<std::vector<RecordedAnswer>> recordedAnswers() const;

    // Every recorded answer, oldest first; empty while the file cannot be used.
    std::vector<AnswerRow> rows() const;
    // The old file is moved aside under a dated name, never overwritten or deleted, and a new
    // one is started. False with `error` set when that failed.
    bool startAfresh(std::string& error);
    // Every recorded answer and the exercise in progress go, unreadable in the files.
    bool deleteAll(std::string& error);

  private:
    LogProblem openFile();
    void close();
    bool flush();
    bool writeOne(RecordedAnswer& answer);

    QString database_;
    bool createFolder_ = false;
    QString connection_;
    bool opened_ = false;
    LogProblem problem_ = LogProblem::None;
    std::deque<RecordedAnswer> pending_;
    // The row of the answer recorded last, once it is in the file.
    std::optional<qint64> lastRowId_;
    bool lastIsPending_ = false;
};

// Reads every answer of the file at `database` without changing it (the export command).
// nullopt with `error` set when it is missing or cannot be read.
std::optional<std::vector<RecordedAnswer>> readAnswers(const QString& database, std::string& error);

} // namespace progress
