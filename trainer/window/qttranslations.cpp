#include "window/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void loadGermanQtTexts(QCoreApplication& application) {
    // German whatever the user's locale: every other word of the program is German, and a
    // dialog that answers in the desktop's language would be the only English in it.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}
