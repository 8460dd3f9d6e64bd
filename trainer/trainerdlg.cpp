/*
 * Creates the dialog window with title, fixed starting size and picture directory; its handlers
 * are empty.
 */
#include "trainerdlg.h"

CTrainerDlg::CTrainerDlg(QString pictureDirectory)
    : platform::DialogWindow(QStringLiteral("Korvina"), QSize(917, 629)),
      Bitmap_Library(pictureDirectory) {}
CTrainerDlg::~CTrainerDlg() = default;
void CTrainerDlg::onInitDialog() {}
void CTrainerDlg::onPaint() {}
