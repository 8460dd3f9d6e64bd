// The program as shipped, plus one thing for the start-up benchmark: once the first frame has
// been painted it prints the monotonic clock and ends.

#include "fontpreload.h"
#include "window/trainerapp.h"
#include "window/trainerdlg.h"

#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

class FirstFrameReport : public QObject {
  public:
    explicit FirstFrameReport(CTrainerDlg& dialog) : QObject(&dialog), dialog_(dialog) {
        dialog.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Queued, so that it runs once the frame is painted and shown.
            QTimer::singleShot(0, this, [this] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first-frame-ns %lld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                dialog_.endDialog(platform::DialogResult::Cancel);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    CTrainerDlg& dialog_;
    bool reported_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    CTrainerApp app(argc, argv);
    platform::preloadFontConfiguration();
    return app.InitInstance({}, [](CTrainerDlg& dialog) { new FirstFrameReport(dialog); });
}
