#pragma once

class QCoreApplication;

// Qt's own texts (the standard buttons, the file and print dialogs) in German, from Debian's
// qt6-translations-l10n. Without the file they stay English and the program runs on.
void loadGermanQtTexts(QCoreApplication& application);
