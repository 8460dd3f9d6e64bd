#include "window/displayguard.h"

#include "words.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

using words::Word;

namespace {

constexpr int kNoDisplay = 1;

QtMessageHandler previousHandler = nullptr;
QStringList heldBack;

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldBack << qFormatLogMessage(type, context, message);
        return;
    }
    // The only fatal message while the application is made: no platform could reach a display.
    // Qt would abort after this handler; ending here leaves no core dump.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(words::word(Word::NoDisplay).size()),
                 words::word(Word::NoDisplay).data());
    std::fflush(stderr);
    std::_Exit(kNoDisplay);
}

} // namespace

DisplayGuard::DisplayGuard() {
    previousHandler = qInstallMessageHandler(holdBack);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previousHandler);
    for (const QString& note : std::as_const(heldBack)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(note));
    }
    heldBack.clear();
}
