#pragma once

// The window "Lernstand": per mode and skill the answers, the share right over all time and
// lately, the Leitner box and when the skill is due; the last 30 days of each mode as a plot;
// the recording switch, the export, deleting and starting afresh. It reads the answer log each
// time it is shown or told of a new answer. Non-modal, made only when the learner first asks.

#include "progress/answerlog.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string_view>

class QCheckBox;
class QLabel;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace progress {

class ProgressPlot;

class ProgressWindow final : public QWidget {
  public:
    // Seconds since 1970 UTC; tests and the README's picture pass a fixed one.
    using Clock = std::function<std::int64_t()>;
    // Asks the learner whether to do what cannot be undone; true only when the learner chose
    // the button named `confirm`.
    using Asker = std::function<bool(std::string_view question, std::string_view confirm)>;
    // The file the learner chose to export to; empty when cancelled.
    using FileChooser = std::function<QString()>;

    ProgressWindow(AnswerLog& log, std::function<void()> startReview, QWidget* parent = nullptr);

    void setClock(Clock clock) { clock_ = std::move(clock); }
    void setAsker(Asker asker) { asker_ = std::move(asker); }
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    // Reads the log again and shows what it holds. Before the window shows, it takes its opening
    // size for the screen it opens on; while it is open, the size the learner gave it stands.
    void refresh();

    // The size it opens with on a screen whose available area is `available`: the table whole,
    // with no sideways scrolling, and the plots in two columns beside it where that fits within
    // the screen's share, else in one that scrolls. Lays the window out for it.
    QSize openingSizeOn(QSize available);
    // Before it first shows: where the opening size is wider than `room` (beside the main
    // window) but the table and one column of plots fit it, takes that, so that it opens
    // beside the main window rather than over it.
    void fitBeside(int room);
    // The width the table takes with no column cut off, its frame and a vertical scroll bar's
    // room included.
    int tableWidthNeeded() const;

    QTableWidget* table() const { return table_; }
    ProgressPlot* plot() const { return plot_; }
    QScrollArea* plotArea() const { return plotArea_; }
    QLabel* reasonLabel() const { return reason_; }
    QLabel* dueLabel() const { return due_; }
    QLabel* messageLabel() const { return message_; }
    QCheckBox* recordingSwitch() const { return switch_; }
    QPushButton* reviewButton() const { return review_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* afreshButton() const { return afresh_; }

  protected:
    // Escape closes it, as it closes a dialog; the main window gets the focus back.
    void keyPressEvent(QKeyEvent* event) override;
    // Closed by its button too, it hands the front back to the main window.
    void hideEvent(QHideEvent* event) override;

  private:
    void exportTable();
    void deleteAnswers();
    void beginAfresh();
    void tell(const std::string& sentence);
    int plotAreaWidth(int plotColumns) const;
    // The plots in two columns (at most `mostColumns`) where they fit beside the whole table
    // within `mostWidth`, else in one, narrowed to the room left where even that does not fit.
    void fitPlots(int tableWidth, int mostWidth, int mostColumns);
    // The window's width for the table and the plots' area beside it.
    int widthWith(int tableWidth, int plotAreaWidth) const;
    // Its screen's share.
    QSize mostSize() const;
    int openingHeight(int mostHeight);
    QSize availableSize() const;

    AnswerLog& log_;
    Clock clock_;
    Asker asker_;
    FileChooser chooser_;
    QTableWidget* table_ = nullptr;
    ProgressPlot* plot_ = nullptr;
    QScrollArea* plotArea_ = nullptr;
    QHBoxLayout* middle_ = nullptr;
    QLabel* reason_ = nullptr;
    QLabel* due_ = nullptr;
    QLabel* message_ = nullptr;
    QCheckBox* switch_ = nullptr;
    QPushButton* review_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* afresh_ = nullptr;
};

// A time as the window writes it, in the learner's time zone ("03.01.2027, 14:30 Uhr").
QString localTimeText(std::int64_t timeUtc);

} // namespace progress
