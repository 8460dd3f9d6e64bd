#include "progress/progresswindow.h"

#include "exercise/modename.h"
#include "exercise/trainertexts.h"
#include "progress/progressplot.h"
#include "progress/review.h"
#include "progress/skill.h"
#include "progress/statistics.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace progress {

namespace {

namespace words = trainertexts;

enum Column : int {
    kModeColumn,
    kSkillColumn,
    kAnswersColumn,
    kShareAllColumn,
    kShareRecentColumn,
    kBoxColumn,
    kDueColumn,
    kColumnCount,
};

constexpr std::array<std::string_view, kColumnCount> kColumnTitles{
    words::kColumnMode,        words::kColumnSkill, words::kColumnAnswers, words::kColumnShareAll,
    words::kColumnShareRecent, words::kColumnBox,   words::kColumnDue};

QString qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString shareText(const Tally& tally) {
    const std::optional<int> percent = percentRight(tally);
    return percent ? qs(words::fill(words::kPercentValue, {std::to_string(*percent)}))
                   : qs(words::kNoValue);
}

QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

bool askWithMessageBox(QWidget* parent, std::string_view question) {
    return QMessageBox::question(parent, qs(words::kProgressTitle), qs(question)) ==
           QMessageBox::Yes;
}

int utcOffsetAt(std::int64_t timeUtc) {
    return QDateTime::fromSecsSinceEpoch(timeUtc).toLocalTime().offsetFromUtc();
}

} // namespace

QString localTimeText(std::int64_t timeUtc) {
    return QDateTime::fromSecsSinceEpoch(timeUtc).toLocalTime().toString(
        qs(words::kDateTimeFormat));
}

ProgressWindow::ProgressWindow(AnswerLog& log, std::function<void()> startReview, QWidget* parent)
    : QWidget(parent, Qt::Window), log_(log),
      clock_([] { return QDateTime::currentSecsSinceEpoch(); }),
      asker_([this](std::string_view question) { return askWithMessageBox(this, question); }),
      chooser_([this] {
          return QFileDialog::getSaveFileName(this, qs(words::kExportDialogTitle),
                                              QDir::home().filePath(qs(words::kExportDefaultName)),
                                              qs(words::kExportFilter));
      }) {
    setWindowTitle(qs(words::kProgressTitle));

    reason_ = new QLabel;
    reason_->setWordWrap(true);
    reason_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    due_ = new QLabel;
    due_->setWordWrap(true);
    message_ = new QLabel;
    message_->setWordWrap(true);

    table_ = new QTableWidget(0, kColumnCount);
    table_->setAccessibleName(qs(words::kProgressTableName));
    QStringList titles;
    for (std::string_view title : kColumnTitles) {
        titles.append(qs(title));
    }
    table_->setHorizontalHeaderLabels(titles);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    plot_ = new ProgressPlot;
    auto* plotArea = new QScrollArea;
    plotArea->setWidget(plot_);
    plotArea->setWidgetResizable(false);
    plotArea->setFrameShape(QFrame::NoFrame);
    plotArea->setMinimumWidth(plot_->sizeHint().width() + 20);

    auto* middle = new QHBoxLayout;
    middle->addWidget(table_, 1);
    middle->addWidget(plotArea);

    switch_ = new QCheckBox(qs(words::kRecordingSwitch));
    switch_->setAccessibleName(qs(words::kRecordingSwitchName));
    connect(switch_, &QCheckBox::toggled, this, [this](bool on) {
        log_.setRecordingOn(on);
        refresh();
    });
    review_ = new QPushButton(qs(words::kReviewButton));
    review_->setAccessibleName(qs(words::kReviewButtonName));
    connect(review_, &QPushButton::clicked, this, [startReview] {
        if (startReview) {
            startReview();
        }
    });
    export_ = new QPushButton(qs(words::kExportButton));
    connect(export_, &QPushButton::clicked, this, [this] { exportTable(); });
    delete_ = new QPushButton(qs(words::kDeleteButton));
    connect(delete_, &QPushButton::clicked, this, [this] { deleteAnswers(); });
    afresh_ = new QPushButton(qs(words::kAfreshButton));
    connect(afresh_, &QPushButton::clicked, this, [this] { beginAfresh(); });
    auto* close = new QPushButton(qs(words::kCloseButton));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(switch_);
    buttons->addStretch(1);
    for (QPushButton* b : {review_, export_, delete_, afresh_, close}) {
        buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reason_);
    layout->addWidget(due_);
    layout->addLayout(middle, 1);
    layout->addWidget(message_);
    layout->addLayout(buttons);
    resize(1460, 720);
}

void ProgressWindow::refresh() {
    const std::int64_t now = clock_();
    const std::vector<AnswerRow> rows = log_.rows();
    const std::vector<ModeStatistics> modes = statisticsOf(rows, {now, utcOffsetAt(now)});
    const ReviewSchedule schedule(rows);

    const std::string reason = log_.unusableReason();
    reason_->setText(qs(reason));
    reason_->setVisible(!reason.empty());
    // The file itself cannot be used (rather than the learner switched recording off).
    const bool unusable = !reason.empty() && log_.recordingOn();
    afresh_->setVisible(unusable);
    delete_->setEnabled(!unusable);
    export_->setEnabled(!unusable);
    {
        const QSignalBlocker quiet(switch_);
        switch_->setChecked(log_.recordingOn());
    }

    const std::size_t dueCount = schedule.dueSkills(now).size();
    const std::optional<std::int64_t> next = schedule.nextDueUtc(now);
    std::string dueText;
    if (schedule.boxes().empty()) {
        dueText = words::kNothingAnswered;
    } else {
        dueText = words::fill(words::kDueCount, {std::to_string(dueCount)});
        if (next) {
            dueText += ' ';
            dueText += words::fill(words::kNextDue, {localTimeText(*next).toStdString()});
        }
    }
    due_->setText(qs(dueText));
    review_->setEnabled(dueCount > 0);

    table_->setRowCount(0);
    auto addRow = [&](const QString& mode, const QString& skill, const Tally& all,
                      const Tally& recent, const SkillBox* box) {
        const int r = table_->rowCount();
        table_->insertRow(r);
        table_->setItem(r, kModeColumn, cell(mode, false));
        table_->setItem(r, kSkillColumn, cell(skill, false));
        table_->setItem(r, kAnswersColumn, cell(QString::number(all.answers), true));
        table_->setItem(r, kShareAllColumn, cell(shareText(all), true));
        table_->setItem(r, kShareRecentColumn, cell(shareText(recent), true));
        table_->setItem(r, kBoxColumn,
                        cell(box ? QString::number(box->box) : qs(words::kNoValue), true));
        QString due = qs(words::kNoValue);
        if (box) {
            due = schedule.isDue(*box, now) ? qs(words::kDueNow) : localTimeText(box->dueUtc);
        }
        table_->setItem(r, kDueColumn, cell(due, false));
    };
    for (const ModeStatistics& mode : modes) {
        const QString name = QString::fromStdString(modeName(mode.page));
        addRow(name, qs(words::kAllSkills), mode.all, mode.recent, nullptr);
        for (const SkillStatistics& skill : mode.skills) {
            addRow(name, QString::fromStdString(skillLabel(skill.skill)), skill.all, skill.recent,
                   schedule.find(skill.skill));
        }
    }

    // No row stands out before the learner picks one.
    table_->setCurrentItem(nullptr);
    plot_->setStatistics(modes, QDateTime::fromSecsSinceEpoch(now).toLocalTime().date());
    // Before the window shows it widens to what its table needs; while it is open, the width
    // the learner gave it stands.
    if (!isVisible()) {
        widenToTable();
    }
}

// Wide enough that no column is cut off and the table needs no sideways scrolling; never
// narrower than it is.
void ProgressWindow::widenToTable() {
    table_->resizeColumnsToContents();
    const int needed = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                       table_->verticalScrollBar()->sizeHint().width();
    layout()->activate();
    const int shortBy = needed - table_->width();
    if (shortBy > 0) {
        resize(width() + shortBy, height());
    }
}

void ProgressWindow::tell(const std::string& sentence) {
    message_->setText(qs(sentence));
}

void ProgressWindow::exportTable() {
    const QString target = chooser_();
    if (target.isEmpty()) {
        return;
    }
    std::string error;
    if (log_.exportCsv(target.toStdString(), error)) {
        tell(words::fill(words::kExportDone, {QDir::toNativeSeparators(target).toStdString()}));
    } else {
        tell(error);
    }
}

void ProgressWindow::deleteAnswers() {
    if (!asker_(words::kDeleteQuestion)) {
        return;
    }
    std::string error;
    if (!log_.deleteAll(error)) {
        tell(error);
    }
    refresh();
}

void ProgressWindow::beginAfresh() {
    if (!asker_(words::kAfreshQuestion)) {
        return;
    }
    std::string error;
    if (!log_.startAfresh(error)) {
        tell(error);
    }
    refresh();
}

} // namespace progress
