// The README's picture of the progress window: a week of faked answers in a temporary learner's
// file, the real window on it, offscreen.
//
//   progresspicture OUT.png

#include "weekpicture.h"

#include "progress/progresslog.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: progresspicture OUT.png\n", stderr);
        return 2;
    }
    QTemporaryDir folder;
    progress::ProgressLog log(
        {folder.filePath(QStringLiteral("lernstand.sqlite")), QString(), false});
    log.open();
    for (const progress::RecordedAnswer& answer : fakedweek::answers()) {
        log.record(answer);
    }

    if (!fakedweek::windowPicture(log).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "progresspicture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
