#pragma once

// What the progress window and the review read and change of the learner's recorded answers.
// The database behind it is one implementation; tests put a table of rows behind it instead.
// No Qt, so the statistics and the review are plain code.

#include "core/answerrow.h"

#include <string>
#include <vector>

namespace progress {

class AnswerLog {
  public:
    virtual ~AnswerLog() = default;

    // Every recorded answer, oldest first; empty while the file cannot be used.
    virtual std::vector<AnswerRow> rows() const = 0;

    // Empty while answers are recorded; otherwise the German sentence that says why nothing is
    // recorded (the file cannot be used, or the learner turned recording off).
    virtual std::string unusableReason() const = 0;

    // The learner's switch; the choice is kept across sessions.
    virtual bool recordingOn() const = 0;
    virtual void setRecordingOn(bool on) = 0;

    // The learner's explicit choice after an unusable file: the old file is moved aside under a
    // dated name, never overwritten or deleted, and a new one is started. False with `error` set
    // when that failed.
    virtual bool startAfresh(std::string& error) = 0;

    // "Lernstand löschen", after the learner has confirmed: every recorded answer goes.
    virtual bool deleteAll(std::string& error) = 0;

    // Every answer as one row of the teacher's CSV file at `path`, written elsewhere first and
    // then renamed, so that no partial file is left behind.
    virtual bool exportCsv(const std::string& path, std::string& error) const = 0;
};

} // namespace progress
