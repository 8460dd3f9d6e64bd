/*
 * Shows the answer log as a table of modes and skills beside their plots, and lets the learner
 * switch recording, export, delete or start afresh. refresh() is the centre: it reads the log
 * once, fills labels, table and plots from that reading, and then fits the widths. The switch,
 * deleting and starting afresh change the log and call it again. Sizing runs from the table
 * outwards: its columns are measured first, the plots get the room left, and the height follows
 * from both, so the table must be filled before anything is measured.
 */
#include "progress/progresswindow.h"

#include "core/keyboard.h"
#include "core/review.h"
#include "core/skill.h"
#include "core/statistics.h"
#include "exercise/modename.h"
#include "progress/progressplot.h"
#include "windowsize.h"
#include "words.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using words::Word;

namespace progress {

namespace {

// The mode and its skills share the first column, so that the table fits a small laptop.
enum Column : int {
    kNameColumn,
    kAnswersColumn,
    kShareAllColumn,
    kShareRecentColumn,
    kBoxColumn,
    kDueColumn,
    // Sizes both the title array and the table, so a new column belongs before it.
    kColumnCount,
};

struct ColumnTitle {
    std::string_view title;
    std::string_view meaning;
};

// Indexed by Column, so the entries must stand in the order of the enum. An entry too few would
// still compile and leave the last header empty.
constexpr std::array<ColumnTitle, kColumnCount> kColumnTitles{{
    {words::word(Word::ColumnModeSkill), words::word(Word::ColumnModeSkillMeaning)},
    {words::word(Word::ColumnAnswers), words::word(Word::ColumnAnswersMeaning)},
    {words::word(Word::RightWord), words::word(Word::ColumnShareAllMeaning)},
    {words::word(Word::ColumnShareRecent), words::word(Word::ColumnShareRecentMeaning)},
    {words::word(Word::ColumnBox), words::word(Word::ColumnBoxMeaning)},
    {words::word(Word::ColumnDue), words::word(Word::ColumnDueMeaning)},
}};

// The plots keep at least this much room beside the table on a screen too narrow for both.
constexpr int kLeastPlotAreaWidth = 160;
// How far a skill's name stands in from its mode's.
constexpr int kSkillIndent = 18;
// Marks the cells drawn indented.
constexpr int kIndentedRole = Qt::UserRole + 1;

// Passes the length along, so the view need not end in a null character.
QString qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Without a percentage to show, the cell gets the "no value" text, which keeps "nothing answered"
// apart from 0 %.
QString shareText(const Tally& tally) {
    const std::optional<int> percent = percentRight(tally);
    return percent ? qs(words::fill(Word::PercentValue, {std::to_string(*percent)}))
                   : qs(words::word(Word::NoValue));
}

// The item belongs to nobody until setItem() hands it to the table. Its flags leave out editing.
QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

// Draws a skill's name indented under its mode's and asks room for the indent, so that the
// column is sized with it. The selection still fills the whole cell.
class IndentingDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!index.data(kIndentedRole).toBool()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem whole(option);
        initStyleOption(&whole, index);
        const QWidget* view = option.widget;
        QStyle* style = view != nullptr ? view->style() : QApplication::style();
        // Paints the background, selection included, over the full cell first. The second pass
        // starts 18 pixels further right and would leave that strip unselected.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &whole, painter, view);
        QStyleOptionViewItem indented(option);
        indented.rect.adjust(kSkillIndent, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.data(kIndentedRole).toBool()) {
            // Without this the column would be measured for the bare text, and the longest skill
            // name could be cut off by the indent.
            size.rwidth() += kSkillIndent;
        }
        return size;
    }
};

// Enter, Space on the focused default and Escape all choose "Abbrechen": only a deliberate
// choice of the destructive button loses the learner's answers.
bool askWithMessageBox(QWidget* parent, std::string_view question, std::string_view confirm) {
    QMessageBox box(QMessageBox::Warning, qs(words::word(Word::ProgressTitle)), qs(question),
                    QMessageBox::NoButton, parent);
    const QPushButton* destructive = box.addButton(qs(confirm), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(qs(words::word(Word::CancelButton)), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    // Closing the box by its frame counts as the escape button, so this too comes out as false.
    return box.clickedButton() == destructive;
}

// Takes the offset in force at that moment, in seconds, so summer time is accounted for: in
// Central Europe 3600 in January and 7200 in July.
int utcOffsetAt(std::int64_t timeUtc) {
    return QDateTime::fromSecsSinceEpoch(timeUtc).toLocalTime().offsetFromUtc();
}

} // namespace

QString localTimeText(std::int64_t timeUtc) {
    return QDateTime::fromSecsSinceEpoch(timeUtc).toLocalTime().toString(
        qs(words::word(Word::DateTimeFormat)));
}

// Builds the widgets without reading the log; refresh() must run before the window shows, to fill
// them and give it its opening size. The log is held by reference and must outlive the window.
// Clock, question and file dialog are functions so that the setters can replace them.
ProgressWindow::ProgressWindow(AnswerLog& log, std::function<void()> startReview, QWidget* parent)
    : QWidget(parent, Qt::Window), log_(log),
      clock_([] { return QDateTime::currentSecsSinceEpoch(); }),
      asker_([this](std::string_view question, std::string_view confirm) {
          return askWithMessageBox(this, question, confirm);
      }),
      chooser_([this] {
          // Qt's own dialog, which speaks German with the program; a desktop's may not.
          return QFileDialog::getSaveFileName(
              this, qs(words::word(Word::ExportDialogTitle)),
              QDir::home().filePath(qs(words::word(Word::ExportDefaultName))),
              qs(words::word(Word::ExportFilter)), nullptr, QFileDialog::DontUseNativeDialog);
      }) {
    setWindowTitle(qs(words::word(Word::ProgressTitle)));

    reason_ = new QLabel;
    reason_->setWordWrap(true);
    reason_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    due_ = new QLabel;
    due_->setWordWrap(true);
    message_ = new QLabel;
    message_->setWordWrap(true);

    table_ = new QTableWidget(0, kColumnCount);
    table_->setAccessibleName(qs(words::word(Word::ProgressTableName)));
    for (int c = 0; c < kColumnCount; ++c) {
        const ColumnTitle& title = kColumnTitles[static_cast<std::size_t>(c)];
        auto* header = new QTableWidgetItem(qs(title.title));
        header->setToolTip(qs(title.meaning));
        header->setData(Qt::AccessibleDescriptionRole, qs(title.meaning));
        table_->setHorizontalHeaderItem(c, header);
    }
    // A view does not take ownership of its delegate, so the table is made its parent and deletes
    // it.
    table_->setItemDelegateForColumn(kNameColumn, new IndentingDelegate(table_));
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    plot_ = new ProgressPlot;
    plotArea_ = new QScrollArea;
    plotArea_->setWidget(plot_);
    // The plot keeps the size it gives itself in setColumns(), and the area scrolls over it.
    plotArea_->setWidgetResizable(false);
    plotArea_->setFrameShape(QFrame::NoFrame);
    // The area is as wide as its plots, so only a column that is too tall scrolls.
    plotArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plotArea_->setFixedWidth(plotAreaWidth(plot_->columns()));

    middle_ = new QHBoxLayout;
    // Only the table has a stretch factor; the plots' area has a fixed width, so extra room goes
    // to the table.
    middle_->addWidget(table_, 1);
    middle_->addWidget(plotArea_);

    switch_ = new QCheckBox(qs(words::word(Word::RecordingSwitch)));
    switch_->setAccessibleName(qs(words::word(Word::RecordingSwitchName)));
    connect(switch_, &QCheckBox::toggled, this, [this](bool on) {
        log_.setRecordingOn(on);
        refresh();
    });
    review_ = new QPushButton(qs(words::word(Word::ReviewButton)));
    review_->setAccessibleName(qs(words::word(Word::ReviewButtonName)));
    // The function is copied into the handler and may be empty, in which case the button does
    // nothing.
    connect(review_, &QPushButton::clicked, this, [startReview] {
        if (startReview) {
            startReview();
        }
    });
    export_ = new QPushButton(qs(words::word(Word::ExportButton)));
    connect(export_, &QPushButton::clicked, this, [this] { exportTable(); });
    delete_ = new QPushButton(qs(words::word(Word::DeleteButton)));
    connect(delete_, &QPushButton::clicked, this, [this] { deleteAnswers(); });
    afresh_ = new QPushButton(qs(words::word(Word::AfreshButton)));
    connect(afresh_, &QPushButton::clicked, this, [this] { beginAfresh(); });
    auto* close = new QPushButton(qs(words::word(Word::CloseButton)));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(switch_);
    buttons->addStretch(1);
    for (QPushButton* b : {review_, export_, delete_, afresh_, close}) {
        buttons->addWidget(b);
    }

    // The widgets above were made without a parent; the layout makes them children of this window,
    // which then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reason_);
    layout->addWidget(due_);
    layout->addLayout(middle_, 1);
    layout->addWidget(message_);
    layout->addLayout(buttons);
}

void ProgressWindow::refresh() {
    // One reading of the clock serves the statistics, the due times and the plots' last day, so
    // they cannot disagree around midnight.
    const std::int64_t now = clock_();
    const std::vector<AnswerRow> rows = log_.rows();
    const std::vector<ModeStatistics> modes = statisticsOf(rows, {now, utcOffsetAt(now)});
    const ReviewSchedule schedule(rows);

    const std::string reason = log_.unusableReason();
    reason_->setText(qs(reason));
    reason_->setVisible(!reason.empty());
    // The file itself cannot be used (rather than the learner switched recording off).
    const bool unusable = !reason.empty() && log_.recordingOn();
    // A reason can also be shown while recording is off. Then starting afresh stays hidden, and
    // deleting and exporting stay possible.
    afresh_->setVisible(unusable);
    delete_->setEnabled(!unusable);
    export_->setEnabled(!unusable);
    {
        // Without the blocker, a changed state would fire toggled(), whose handler writes the
        // setting back to the log and starts a second refresh inside this one.
        const QSignalBlocker quiet(switch_);
        switch_->setChecked(log_.recordingOn());
    }

    const std::string dueText =
        dueSummary(schedule, now, [](std::int64_t t) { return localTimeText(t).toStdString(); });
    due_->setText(qs(dueText));
    review_->setEnabled(!schedule.dueSkills(now).empty());

    // Drops the old rows with their items, so that a repeated refresh does not append to them.
    table_->setRowCount(0);
    // A mode's row names it in bold; its skills' rows follow, indented.
    auto addRow = [&](QTableWidgetItem* name, const Tally& all, const Tally& recent,
                      const SkillBox* box) {
        const int r = table_->rowCount();
        table_->insertRow(r);
        table_->setItem(r, kNameColumn, name);
        table_->setItem(r, kAnswersColumn, cell(QString::number(all.answers), true));
        table_->setItem(r, kShareAllColumn, cell(shareText(all), true));
        table_->setItem(r, kShareRecentColumn, cell(shareText(recent), true));
        table_->setItem(
            r, kBoxColumn,
            cell(box ? QString::number(box->box) : qs(words::word(Word::NoValue)), true));
        QString due = qs(words::word(Word::NoValue));
        // Mode rows pass no box, and find() may give none for a skill. Both the box and the due
        // column then show the "no value" text.
        if (box) {
            due = schedule.isDue(*box, now) ? qs(words::word(Word::DueNow))
                                            : localTimeText(box->dueUtc);
        }
        table_->setItem(r, kDueColumn, cell(due, false));
    };
    for (const ModeStatistics& mode : modes) {
        const std::string name = modeName(mode.page);
        QTableWidgetItem* modeCell = cell(QString::fromStdString(name), false);
        QFont bold = modeCell->font();
        bold.setBold(true);
        modeCell->setFont(bold);
        modeCell->setData(Qt::AccessibleDescriptionRole, qs(words::word(Word::ModeRowMeaning)));
        addRow(modeCell, mode.all, mode.recent, nullptr);
        const QString skillMeaning = qs(words::fill(Word::SkillRowMeaning, {name}));
        for (const SkillStatistics& skill : mode.skills) {
            QTableWidgetItem* skillCell =
                cell(QString::fromStdString(skillLabel(skill.skill)), false);
            skillCell->setData(kIndentedRole, true);
            skillCell->setData(Qt::AccessibleDescriptionRole, skillMeaning);
            addRow(skillCell, skill.all, skill.recent, schedule.find(skill.skill));
        }
    }

    // No row stands out before the learner picks one.
    table_->setCurrentItem(nullptr);
    plot_->setStatistics(modes, QDateTime::fromSecsSinceEpoch(now).toLocalTime().date());
    // The table never scrolls sideways: the layout gives it the width its columns need, and
    // an open window grows for a longer skill or a wider date, the plots giving way first.
    const int tableWidth = tableWidthNeeded();
    table_->setMinimumWidth(tableWidth);
    if (!isVisible()) {
        resize(openingSizeOn(availableSize()));
    } else if (widthWith(tableWidth, plotArea_->width()) > width()) {
        // The present column count is the upper limit, so an open window may drop from two columns
        // of plots to one but does not gain one.
        fitPlots(tableWidth, mostSize().width(), plot_->columns());
    }
}

// Resizes the columns to their contents before adding them up, so calling it changes the table
// although it is const. The scroll bar's width is counted even when none shows, so a growing table
// does not lose width to it.
int ProgressWindow::tableWidthNeeded() const {
    table_->resizeColumnsToContents();
    return table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
           table_->verticalScrollBar()->sizeHint().width();
}

int ProgressWindow::plotAreaWidth(int plotColumns) const {
    // Room for a vertical scroll bar is kept whether or not one shows, so that the plots do not
    // move when it comes or goes.
    return ProgressPlot::sizeIn(plotColumns).width() +
           plotArea_->verticalScrollBar()->sizeHint().width() + 2 * plotArea_->frameWidth();
}

// An example with a scroll bar 15 wide, so that two columns need 555 and one needs 285. With 1200
// in all and 700 taken by the table, margins and spacing, 500 are left: too few for two, so one
// column at its full 285. With 200 left, the area shrinks to 200 and scrolls sideways; with 100
// left it still takes 160.
void ProgressWindow::fitPlots(int tableWidth, int mostWidth, int mostColumns) {
    const int besideTable = mostWidth - widthWith(tableWidth, 0);
    const int columns = plotAreaWidth(ProgressPlot::kMostColumns) <= besideTable ? mostColumns : 1;
    plot_->setColumns(columns);
    const int whole = plotAreaWidth(columns);
    // Only where even one column does not fit beside the whole table do the plots scroll
    // sideways; the table never does.
    plotArea_->setHorizontalScrollBarPolicy(besideTable < whole ? Qt::ScrollBarAsNeeded
                                                                : Qt::ScrollBarAlwaysOff);
    // The clamp needs its lower bound below the upper one, which holds because a single column of
    // panels is already 270 wide.
    plotArea_->setFixedWidth(std::clamp(besideTable, kLeastPlotAreaWidth, whole));
}

// Called with a plot width of 0, it gives what everything but the plots takes up, which is how
// fitPlots() finds the room left.
int ProgressWindow::widthWith(int tableWidth, int plotAreaWidth) const {
    const QMargins margins = layout()->contentsMargins();
    return margins.left() + tableWidth + middle_->spacing() + plotAreaWidth + margins.right();
}

// Asks for the largest size a widget can have, so that what comes back is the limit for this
// screen rather than a wish.
QSize ProgressWindow::mostSize() const {
    return windowsize::openingSize({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, availableSize());
}

QSize ProgressWindow::availableSize() const {
    // The parent's screen decides, because a window not yet shown has no place of its own; without
    // a parent its own screen has to do.
    const QScreen* shown = parentWidget() != nullptr ? parentWidget()->screen() : screen();
    return shown->availableGeometry().size();
}

QSize ProgressWindow::openingSizeOn(QSize available) {
    const QSize most = windowsize::openingSize({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, available);
    const int table = tableWidthNeeded();
    fitPlots(table, most.width(), ProgressPlot::kMostColumns);
    // setFixedWidth() sets the minimum as well, so minimumWidth() is the width fitPlots() has just
    // chosen. The height comes after fitPlots() because one column of plots is taller than two.
    return {std::min(widthWith(table, plotArea_->minimumWidth()), most.width()),
            openingHeight(most.height())};
}

// Compares the window's present width, so refresh() must have given it the opening size before.
// With a room of 1000, 700 for the table and its surroundings and 285 for one column, a window
// 1255 wide shrinks to 985. It stays unchanged if it fits already or if even one column would not.
void ProgressWindow::fitBeside(int room) {
    const int table = tableWidthNeeded();
    if (width() <= room || widthWith(table, plotAreaWidth(1)) > room) {
        return;
    }
    // The plots in one column, which scrolls, rather than over the main window's board.
    fitPlots(table, room, 1);
    resize(widthWith(table, plotArea_->minimumWidth()), openingHeight(mostSize().height()));
}

int ProgressWindow::openingHeight(int mostHeight) {
    // As tall as the taller of the whole table and the plots, with the lines and buttons around.
    layout()->activate();
    // Everything except the middle row. That row's own hint is replaced, since the table and the
    // scroll area ask for less than their whole contents: with 120 around, a table of 900 and
    // plots of 750, the window wants 1020, cut to mostHeight.
    const int around = layout()->sizeHint().height() - middle_->sizeHint().height();
    const int tableHeight = table_->horizontalHeader()->sizeHint().height() +
                            table_->verticalHeader()->length() + 2 * table_->frameWidth();
    return std::min(around + std::max(tableHeight, plot_->sizeHint().height()), mostHeight);
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes it, as the key table's Escape closes a window of its own.
    if (keyboard::commandFor(event->key(), static_cast<int>(event->modifiers().toInt())).action ==
        keyboard::Action::Quit) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProgressWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    // A spontaneous event comes from the window system, as when the window is minimised, and must
    // not bring the main window forward. Nor is a main window that is itself hidden called back.
    if (!event->spontaneous() && main != nullptr && main->isVisible()) {
        windowsize::returnToMain(*main);
    }
}

// Replaces the sentence before it. refresh() leaves this label alone, so an error told just before
// a refresh stays readable.
void ProgressWindow::tell(const std::string& sentence) {
    message_->setText(qs(sentence));
}

void ProgressWindow::exportTable() {
    const QString target = chooser_();
    // Cancelled: the last message stays as it was.
    if (target.isEmpty()) {
        return;
    }
    std::string error;
    // The error text is used only when the export reports failure.
    if (log_.exportCsv(target.toStdString(), error)) {
        tell(words::fill(Word::ExportDone, {QDir::toNativeSeparators(target).toStdString()}));
    } else {
        tell(error);
    }
}

void ProgressWindow::deleteAnswers() {
    if (!asker_(words::word(Word::DeleteQuestion), words::word(Word::DeleteConfirm))) {
        return;
    }
    std::string error;
    if (!log_.deleteAll(error)) {
        tell(error);
    }
    // Runs after a failure too, so that the table shows what the log really holds.
    refresh();
}

void ProgressWindow::beginAfresh() {
    if (!asker_(words::word(Word::AfreshQuestion), words::word(Word::AfreshButton))) {
        return;
    }
    std::string error;
    if (!log_.startAfresh(error)) {
        tell(error);
    }
    // Also decides anew whether the button for starting afresh is shown, and whether deleting and
    // exporting are enabled.
    refresh();
}

} // namespace progress
