// Every dialog the program opens, with Qt's German texts loaded as the program loads them: no
// button, label or title in it may be one of Qt's English words.

#include "progress/answerlog.h"
#include "progress/progresswindow.h"
#include "window/qttranslations.h"
#include "worksheet/worksheetdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Google Test calls SetUp once, before the first test runs. The application object must exist by
// then, since instance() is dereferenced without a check.
class GermanQtTexts : public ::testing::Environment {
  public:
    void SetUp() override { loadGermanQtTexts(*QCoreApplication::instance()); }
};
// The initialiser does the registering: it runs before main, ahead of RUN_ALL_TESTS, which is when
// environments have to be known. Google Test takes ownership of the object, so nothing here may
// delete it.
const auto* const kGermanQtTexts = ::testing::AddGlobalTestEnvironment(new GermanQtTexts);

// Qt's English words in its questions, file and print dialogs ("OK" is German as well).
const QStringList kEnglish = {
    "Yes",
    "No",
    "Cancel",
    "Save",
    "Open",
    "Print",
    "Close",
    "Apply",
    "Discard",
    "Help",
    "Retry",
    "Ignore",
    "Abort",
    "Reset",
    "Yes to All",
    "No to All",
    "Save All",
    "Back",
    "Forward",
    "Look in",
    "File name",
    "Files of type",
    "Parent Directory",
    "Create New Folder",
    "List View",
    "Detail View",
    "Properties",
    "Options",
    "Printer",
    "Location",
    "Type",
    "Output file",
    "Copies",
    "Collate",
    "Reverse",
    "Pages",
    "Current Page",
    "Selection",
    "Print range",
    "Print all",
    "Pages from",
    "Paper",
    "Orientation",
    "Portrait",
    "Landscape",
    "Margins",
    "Color",
    "Grayscale",
    "Print to File (PDF)",
    "Duplex Printing",
    "None",
    "Long side",
    "Short side",
    "Page size",
    "Width",
    "Height",
    "Page Setup",
};

// The words a learner reads in a dialog: its title, buttons, labels, group boxes, tabs and
// lists, without mnemonics, colons and ellipses.
QStringList wordsOf(const QDialog& dialog) {
    QStringList texts{dialog.windowTitle()};
    // findChildren searches the whole tree below the dialog, so widgets in nested panels are found
    // as well. QAbstractButton also covers check boxes, radio buttons and tool buttons.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
        texts << box->title();
    }
    for (const QTabBar* tabs : dialog.findChildren<QTabBar*>()) {
        for (int t = 0; t < tabs->count(); ++t) {
            texts << tabs->tabText(t);
        }
    }
    // Takes every entry of a list, not just the chosen one, since an English word further down
    // appears as soon as the list is opened.
    for (const QComboBox* list : dialog.findChildren<QComboBox*>()) {
        for (int i = 0; i < list->count(); ++i) {
            texts << list->itemText(i);
        }
    }
    // Drops single ampersands, colons and ellipsis characters anywhere, and three dots at the end
    // only. "File &name:" becomes "File name", which the list of English words can match. Of a
    // doubled "&&" the first is kept and the second removed, leaving the one that is displayed.
    static const QRegularExpression decoration(QStringLiteral("&(?!&)|[:…]|\\.\\.\\.$"));
    QStringList words;
    for (QString text : texts) {
        // The loop variable is a copy, so remove() may change it in place. Trimming comes last,
        // because "Drucken …" still ends in a blank once its ellipsis is gone.
        words << text.remove(decoration).trimmed();
    }
    return words;
}

// Runs `open`, which opens a modal dialog; checks that dialog's words and closes it.
void expectGerman(const char* name, const std::function<void()>& open) {
    // A modal dialog keeps `open` from returning while its own event loop runs. The check is
    // therefore queued first with a zero timer, fires inside that loop, examines the active dialog
    // and rejects it, which lets `open` return.
    SCOPED_TRACE(name);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Leaves `seen` false, so the expectation after open() fails too.
        if (dialog == nullptr) {
            ADD_FAILURE() << "no dialog opened";
            return;
        }
        seen = true;
        const QStringList words = wordsOf(*dialog);
        for (const QString& word : words) {
            // Compares whole texts without regard to case: "SAVE" is caught, a longer phrase that
            // merely contains "Save" is not. Such a phrase needs an entry of its own.
            EXPECT_FALSE(kEnglish.contains(word, Qt::CaseInsensitive))
                << "English \"" << word.toStdString() << "\" in "
                << dialog->metaObject()->className();
        }
        // Rejecting ends the dialog's event loop; without it open() would wait for a learner. It
        // also leaves the question unconfirmed, whatever it asked.
        dialog->reject();
    });
    open();
    // Also catches a click that opened nothing modal and returned before the timer could fire.
    EXPECT_TRUE(seen);
}

// A log without rows whose changes report success and do nothing, so the window's questions can be
// opened without a file behind them. Only the reason for being unusable can be set.
class NoAnswers final : public progress::AnswerLog {
  public:
    std::string reason;
    std::vector<progress::AnswerRow> rows() const override { return {}; }
    std::string unusableReason() const override { return reason; }
    bool recordingOn() const override { return true; }
    void setRecordingOn(bool) override {}
    bool startAfresh(std::string&) override { return true; }
    bool deleteAll(std::string&) override { return true; }
    bool exportCsv(const std::string&, std::string&) const override { return true; }
};

// Compares the full caption, including any blank, ellipsis or mnemonic, and returns the first
// match or nullptr. The search text is read as UTF-8 because the captions contain characters
// outside ASCII.
QPushButton* buttonNamed(const QWidget& parent, const char* text) {
    for (QPushButton* button : parent.findChildren<QPushButton*>()) {
        if (button->text() == QString::fromUtf8(text)) {
            return button;
        }
    }
    return nullptr;
}

TEST(GermanDialogs, TheProgressWindowsQuestionsAndItsExportSpeakGerman) {
    NoAnswers log;
    progress::ProgressWindow window(log, nullptr);
    window.refresh();
    expectGerman("delete", [&] { window.deleteButton()->click(); });
    expectGerman("export", [&] { window.exportButton()->click(); });
    // The reason has to be set before refresh(), and refresh() called before the click, so that
    // the window takes up the log's new state before it is asked to start afresh.
    log.reason = "beschädigt";
    window.refresh();
    expectGerman("afresh", [&] { window.afreshButton()->click(); });
}

TEST(GermanDialogs, TheWorksheetsSaveAndPrintDialogsSpeakGerman) {
    worksheet::WorksheetDialog dialog;
    for (const char* button : {"PDF speichern …", "Drucken …"}) {
        QPushButton* found = buttonNamed(dialog, button);
        // Stops the test before the null pointer would be clicked; a changed caption then shows up
        // as a missing button.
        ASSERT_NE(found, nullptr) << button;
        expectGerman(button, [&] { found->click(); });
    }
}

} // namespace
