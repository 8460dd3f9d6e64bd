#pragma once

// What the trainer records into: the learner's answer file (`SqliteAnswerLog`), behind the
// learner's recording switch (`RecordingSwitch`, kept in the settings file), and exported as the
// teacher's table. While recording is off nothing reaches the file and the kept exercise is not
// read back; the file is still opened, so that the switch can be turned on again at once.

#include "progress/answerlog.h"
#include "progress/sqliteanswerlog.h"

#include <QString>

#include <optional>
#include <string>

namespace progress {

// Where the log keeps its two things.
struct LogFiles {
    QString database;
    // The settings file that holds the recording switch: it lives apart from the database, so
    // the switch works and is kept even while the database cannot be used. Empty: the switch
    // is on and not kept.
    QString settings;
    // The default place: its folder is made when missing. A folder the learner named must exist.
    bool createFolder = false;
};

class ProgressLog final : public AnswerLog {
  public:
    explicit ProgressLog(const LogFiles& files);

    // The answer file itself.
    SqliteAnswerLog& file() { return file_; }
    const SqliteAnswerLog& file() const { return file_; }

    void open() { file_.open(); }
    bool isOpen() const { return file_.isOpen(); }

    // Dropped while recording is off.
    void record(const RecordedAnswer& answer);
    void markLastSolutionOpened() { file_.markLastSolutionOpened(); }
    // Kept only while recording is on, read back only while it is on.
    void keepExercise(Page page, const std::string& state);
    void dropKeptExercise(Page page) { file_.dropKeptExercise(page); }
    std::optional<std::string> keptExercise(Page page) const;

    std::vector<AnswerRow> rows() const override { return file_.rows(); }
    std::string unusableReason() const override;
    bool recordingOn() const override { return recordingOn_; }
    void setRecordingOn(bool on) override;
    bool startAfresh(std::string& error) override { return file_.startAfresh(error); }
    bool deleteAll(std::string& error) override { return file_.deleteAll(error); }
    bool exportCsv(const std::string& path, std::string& error) const override;

  private:
    SqliteAnswerLog file_;
    QString settings_;
    bool recordingOn_ = true;
};

} // namespace progress
