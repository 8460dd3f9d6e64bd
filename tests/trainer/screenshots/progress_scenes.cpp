// The progress window after a week of faked answers, drawn apart from the main window.

#include "fakedweek.h"
#include "scenes.h"

#include "progress/answerlog.h"
#include "progress/progresswindow.h"

#include <QApplication>
#include <QPixmap>

#include <cstdlib>
#include <ctime>

namespace {

// The week's answers in memory, as the log would give them.
class WeekLog final : public progress::AnswerLog {
  public:
    std::vector<progress::AnswerRow> rows() const override {
        std::vector<progress::AnswerRow> rows;
        for (const progress::RecordedAnswer& a : fakedweek::answers()) {
            rows.push_back({a.timeUtc, a.page, a.skill, a.right});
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
         progress::ProgressWindow window(log, nullptr);
         window.setClock([] { return fakedweek::kNow; });
         window.refresh();
         // As it opens on the small school laptop the trainer is made for, whatever the screen.
         window.resize(window.openingSizeOn(QSize(1366, 768)));
         window.show();
         QApplication::processEvents();
         return window.grab().toImage();
     }}};

} // namespace
