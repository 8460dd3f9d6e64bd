#pragma once

// The learner's answers in an SQLite file through Qt SQL. The file is opened only when asked
// (when the trainer first needs it); answers given before that wait in memory. A file that
// cannot be used is left exactly as it is: the trainer goes on without recording, and
// unusableReason() says why.

#include "progress/answerlog.h"
#include "progress/recordedanswer.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace progress {

// Where the log keeps its two things.
struct LogFiles {
    QString database;
    // The settings file that holds the recording switch: it lives apart from the database, so
    // the switch works and is kept even while the database cannot be used.
    QString settings;
    // The default place: its folder is made when missing. A folder the learner named must exist.
    bool createFolder = false;
};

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

class SqliteAnswerLog final : public AnswerLog {
  public:
    explicit SqliteAnswerLog(LogFiles files);
    ~SqliteAnswerLog() override;
    SqliteAnswerLog(const SqliteAnswerLog&) = delete;
    SqliteAnswerLog& operator=(const SqliteAnswerLog&) = delete;

    // Opens the file (creating or migrating it) and writes the waiting answers. Only the first
    // call does anything; a file found unusable stays so until startAfresh.
    void open();
    bool isOpen() const;
    LogProblem problem() const { return problem_; }

    // One evaluated answer: written at once in a transaction of its own when the file is open,
    // otherwise kept until it is; dropped while recording is off.
    void record(const RecordedAnswer& answer);
    // The learner opened the worked solution of the answer recorded last.
    void markLastSolutionOpened();
    // The exercise in progress on `page`, as its page writes it: kept while recording is on and
    // the file is open, replacing the one kept before; dropped when it is finished or given up.
    // Read back only while recording is on.
    void keepExercise(Page page, const std::string& state);
    void dropKeptExercise(Page page);
    std::optional<std::string> keptExercise(Page page) const;
    // Answers recorded in memory and not yet in the file.
    std::size_t pendingCount() const { return pending_.size(); }

    // Every recorded answer with all its fields, oldest first; nullopt when the file cannot be
    // read.
    std::optional<std::vector<RecordedAnswer>> recordedAnswers() const;

    std::vector<AnswerRow> rows() const override;
    std::string unusableReason() const override;
    bool recordingOn() const override { return recordingOn_; }
    void setRecordingOn(bool on) override;
    bool startAfresh(std::string& error) override;
    bool deleteAll(std::string& error) override;
    bool exportCsv(const std::string& path, std::string& error) const override;

  private:
    LogProblem openFile();
    void close();
    bool flush();
    bool writeOne(RecordedAnswer& answer);

    LogFiles files_;
    QString connection_;
    bool opened_ = false;
    LogProblem problem_ = LogProblem::None;
    bool recordingOn_ = true;
    std::deque<RecordedAnswer> pending_;
    // The row of the answer recorded last, once it is in the file.
    std::optional<qint64> lastRowId_;
    bool lastIsPending_ = false;
};

// Reads every answer of the file at `database` without changing it (the export command).
// nullopt with `error` set when it is missing or cannot be read.
std::optional<std::vector<RecordedAnswer>> readAnswers(const QString& database, std::string& error);

// Writes the teacher's table to `target` ("-": standard output) through a temporary file that
// replaces the target only when complete.
bool writeCsv(const std::vector<RecordedAnswer>& answers, const std::string& target,
              std::string& error);

} // namespace progress
