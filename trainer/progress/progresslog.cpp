/*
 * Puts the recording switch in front of the answer file: new answers and kept exercises reach the
 * file only while it is on, whereas reading, deleting and exporting what is already stored ignore
 * it. The switch is loaded on construction, before the file is opened by a separate call.
 */
#include "progress/progresslog.h"

#include "progress/csvfile.h"
#include "progress/recordingswitch.h"
#include "words.h"

#include <QSettings>

using words::Word;

namespace progress {

ProgressLog::ProgressLog(const LogFiles& files)
    : file_(files.database, files.createFolder), settings_(files.settings) {
    if (!settings_.isEmpty()) {
        const QSettings settings(settings_, QSettings::IniFormat);
        RecordingSwitch recording;
        recording.load(settings);
        // The switch is looked up by database path, so one settings file can hold a different
        // choice for each database.
        recordingOn_ = recording.isOn(file_.database());
    }
}

void ProgressLog::record(const RecordedAnswer& answer) {
    if (!recordingOn_) {
        // markLastSolutionOpened does not ask the switch, so an earlier answer must not remain the
        // last one.
        file_.forgetLastAnswer();
        return;
    }
    file_.record(answer);
}

void ProgressLog::keepExercise(Page page, const std::string& state) {
    if (recordingOn_) {
        file_.keepExercise(page, state);
    }
}

std::optional<std::string> ProgressLog::keptExercise(Page page) const {
    if (!recordingOn_) {
        return std::nullopt;
    }
    return file_.keptExercise(page);
}

std::string ProgressLog::unusableReason() const {
    // A file problem is named before the switch, even when recording is off as well.
    if (std::string problem = file_.problemSentence(); !problem.empty()) {
        return problem;
    }
    if (!recordingOn_) {
        return std::string(words::word(Word::ProgressRecordingOff));
    }
    return {};
}

void ProgressLog::setRecordingOn(bool on) {
    recordingOn_ = on;
    if (settings_.isEmpty()) {
        return;
    }
    // Read afresh, so that another Korvina's switch for another file is kept.
    QSettings settings(settings_, QSettings::IniFormat);
    RecordingSwitch recording;
    recording.load(settings);
    recording.setOn(file_.database(), on);
    recording.save(settings);
    settings.sync();
}

bool ProgressLog::exportCsv(const std::string& path, std::string& error) const {
    const std::optional<std::vector<RecordedAnswer>> answers = file_.recordedAnswers();
    // No result means the read failed; an empty list is still written as a table.
    if (!answers) {
        error = words::fill(Word::ProgressCannotRead, {file_.database().toStdString()});
        return false;
    }
    return writeCsv(*answers, path, error);
}

} // namespace progress
