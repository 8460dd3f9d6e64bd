// The progress window after a week of faked answers, drawn apart from the main window.

#include "scenes.h"
#include "weekpicture.h"

#include "progress/answerlog.h"

#include <cstdlib>
#include <ctime>

namespace {

// The week's answers in memory, as the log would give them.
class WeekLog final : public progress::AnswerLog {
  public:
    std::vector<progress::AnswerRow> rows() const override {
        std::vector<progress::AnswerRow> rows;
        for (const progress::RecordedAnswer& a : fakedweek::answers()) {
            rows.push_back({a.timeUtc, a.skill, a.right});
        }
        return rows;
    }
    std::string unusableReason() const override { return {}; }
    bool recordingOn() const override { return true; }
    void setRecordingOn(bool) override {}
    bool startAfresh(std::string&) override { return false; }
    bool deleteAll(std::string&) override { return false; }
    bool exportCsv(const std::string&, std::string&) const override { return false; }
};

const SceneRegistration progressWindow{
    {"progress_window", {}, DialogDriver::kDefaultSeed, false, [] {
         // The due times are written in the learner's zone: one zone for every machine.
         qputenv("TZ", QByteArray("UTC"));
         tzset();
         WeekLog log;
         return fakedweek::windowPicture(log);
     }}};

} // namespace
