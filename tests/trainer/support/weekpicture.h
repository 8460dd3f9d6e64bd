#pragma once

// The progress window over the faked week as it opens on the small school laptop the trainer is
// made for, whatever the screen: the approved scene and the README's picture are this one render.

#include "fakedweek.h"

#include "progress/answerlog.h"
#include "progress/progresswindow.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace fakedweek {

inline QImage windowPicture(progress::AnswerLog& log) {
    progress::ProgressWindow window(log, nullptr);
    window.setClock([] { return kNow; });
    window.refresh();
    window.resize(window.openingSizeOn(QSize(1366, 768)));
    window.show();
    QApplication::processEvents();
    return window.grab().toImage();
}

} // namespace fakedweek
