// The floor of the start-up figures: a bare Qt window of the trainer's size. When
// KORVINA_FIRST_FRAME_REPORT is set it reports its first painted frame and quits, as the
// trainer's bench build (korvina_first_frame) always does; otherwise it stays open, so that it
// can be watched and measured from outside.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

class BareWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        if (!reported_ && qEnvironmentVariableIsSet("KORVINA_FIRST_FRAME_REPORT")) {
            reported_ = true;
            QTimer::singleShot(0, this, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first-frame-ns %lld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QApplication::quit();
            });
        }
    }

  private:
    bool reported_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.setFixedSize(917, 629);
    window.show();
    return app.exec();
}
