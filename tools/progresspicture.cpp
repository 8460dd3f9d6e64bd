// The README's picture of the progress window: a week of faked answers in a temporary learner's
// file, the real window on it, offscreen. The answers follow a fixed pattern, so every run draws
// the same picture.
//
//   progresspicture OUT.png

#include "progress/progresswindow.h"
#include "progress/sqliteanswerlog.h"
#include "progress/statistics.h"

#include <QApplication>
#include <QDateTime>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimeZone>

#include <array>
#include <cstdio>
#include <string_view>

namespace {

struct PracticedSkill {
    std::string_view skill;
    int perDay;        // answers on a day of practice
    int firstRightDay; // from this day of the week on, most answers are right
};

constexpr std::array<PracticedSkill, 9> kWeek{{
    {"transponieren.2x3", 6, 1},
    {"addieren.2x2", 5, 0},
    {"subtrahieren.3x1", 3, 2},
    {"multiplizieren.2x2", 4, 3},
    {"multiplizieren.undefiniert", 2, 4},
    {"determinante.3x3", 4, 5},
    {"determinante.grund-nullzeile", 2, 2},
    {"inverse.2x2", 3, 6},
    {"speziell.symmetrisch", 3, 1},
}};
constexpr int kDays = 7;

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: progresspicture OUT.png\n", stderr);
        return 2;
    }
    // Friday, 8 January 2027, a quarter past five in the afternoon.
    const std::int64_t now =
        QDateTime(QDate(2027, 1, 8), QTime(17, 15), QTimeZone::utc()).toSecsSinceEpoch();

    QTemporaryDir folder;
    progress::SqliteAnswerLog log(
        {folder.filePath(QStringLiteral("lernstand.sqlite")), QString(), false});
    log.open();
    for (int day = 0; day < kDays; ++day) {
        const std::int64_t evening = now - (kDays - 1 - day) * progress::kSecondsPerDay - 3600;
        int minute = 0;
        for (const PracticedSkill& s : kWeek) {
            // A rest day for some skills, so that the bars differ from day to day.
            if ((day + static_cast<int>(s.skill.size())) % 4 == 0) {
                continue;
            }
            const int answers = s.perDay + (day * 5 + static_cast<int>(s.skill.size())) % 4;
            for (int n = 0; n < answers; ++n) {
                progress::RecordedAnswer a;
                a.timeUtc = evening + 60 * minute++;
                a.skill = std::string(s.skill);
                a.right = day >= s.firstRightDay ? n % 5 != 0 : n % 3 == 0;
                a.exercise = "A = (1, 2; 3, 4).";
                a.answer = "(1, 3; 2, 4)";
                log.record(a);
            }
        }
    }

    progress::ProgressWindow window(log, nullptr);
    window.setClock([now] { return now; });
    window.refresh();
    window.show();
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "progresspicture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
