/*
 * Paints a grid of small daily charts, one per mode with the legend in the cell after the last,
 * and puts the same figures into words for screen readers. setStatistics() stores the data and the
 * day the charts end on, builds the description and asks for a repaint; paintEvent() later draws
 * from that stored copy alone. The column count, held between 1 and kMostColumns, settles both the
 * widget's size and the cell each panel lands in, so sizeIn() and paintEvent() must keep to the
 * same panel measures.
 */
#include "progress/progressplot.h"

#include "exercise/modename.h"
#include "modes/pagerules.h"
#include "words.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <string>

using words::Word;

namespace progress {

namespace {

// A panel per mode and the legend.
constexpr int kCells = static_cast<int>(kExercisePages.size()) + 1;
constexpr int kPanelWidth = 270;
constexpr int kPanelHeight = 150;
// Inside a panel: room for the title above, the day labels below, the scales beside.
constexpr qreal kTitleHeight = 20;
constexpr qreal kDayLabelHeight = 16;
constexpr qreal kScaleWidth = 34;
// Half the gap stays free on each side of a cell, so a cell of 270 by 150 holds a panel of 262 by
// 142.
constexpr qreal kPanelGap = 8;
constexpr qreal kMarkerSize = 5;

const QColor kInk(30, 30, 30);
const QColor kBarFill(90, 130, 100);
const QColor kLine(0, 60, 150);
const QColor kGrid(210, 210, 210);

QString modeTitle(Page page) {
    return QString::fromStdString(modeName(page));
}

QString filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    return QString::fromStdString(words::fill(pattern, values));
}

// A bar's brush: hatched, so that it stays apart from the line in grey as well.
QBrush barBrush() {
    return QBrush(kBarFill, Qt::BDiagPattern);
}

// Leaves its own pen and brush set on the painter, so a caller must choose its own again before
// drawing anything else.
void drawMarker(QPainter& p, QPointF at) {
    p.setPen(QPen(kLine, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(
        QRectF(at.x() - kMarkerSize / 2, at.y() - kMarkerSize / 2, kMarkerSize, kMarkerSize));
}

void drawPanel(QPainter& p, const QRectF& panel, const ModeStatistics& mode, QDate today) {
    QFont font = p.font();
    p.setPen(kInk);
    QFont title = font;
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(panel.left(), panel.top(), panel.width(), kTitleHeight),
               Qt::AlignLeft | Qt::AlignVCenter, modeTitle(mode.page));
    p.setFont(font);

    const QRectF plot(panel.left() + kScaleWidth, panel.top() + kTitleHeight,
                      panel.width() - 2 * kScaleWidth,
                      panel.height() - kTitleHeight - kDayLabelHeight);
    // Starts at 1 so that the left scale of a panel without answers still runs from 0 to 1 rather
    // than from 0 to 0.
    int most = 1;
    for (const Tally& day : mode.days) {
        most = std::max(most, day.answers);
    }

    p.setPen(QPen(kGrid, 1));
    p.drawLine(QPointF(plot.left(), plot.center().y()), QPointF(plot.right(), plot.center().y()));
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);

    // The scales: answers on the left, percent right on the right.
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.85);
    p.setFont(small);
    const qreal labelHeight = kDayLabelHeight;
    // The boxes of the four scale figures are centred on the plot's top and bottom edges, so that
    // each figure stands level with the line it belongs to.
    p.drawText(QRectF(panel.left(), plot.top() - labelHeight / 2, kScaleWidth - 4, labelHeight),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(most));
    p.drawText(QRectF(panel.left(), plot.bottom() - labelHeight / 2, kScaleWidth - 4, labelHeight),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    p.drawText(QRectF(plot.right() + 4, plot.top() - labelHeight / 2, kScaleWidth, labelHeight),
               Qt::AlignLeft | Qt::AlignVCenter, filled(words::word(Word::PercentValue), {"100"}));
    p.drawText(QRectF(plot.right() + 4, plot.bottom() - labelHeight / 2, kScaleWidth, labelHeight),
               Qt::AlignLeft | Qt::AlignVCenter, filled(words::word(Word::PercentValue), {"0"}));
    const QString dayFormat = QString::fromUtf8(words::word(Word::DayFormat));
    // The first entry of mode.days is drawn leftmost and is the oldest: with 30 days to a plot it
    // lies 29 days before today.
    p.drawText(QRectF(plot.left(), plot.bottom(), plot.width(), kDayLabelHeight),
               Qt::AlignLeft | Qt::AlignVCenter, today.addDays(1 - kPlotDays).toString(dayFormat));
    p.drawText(QRectF(plot.left(), plot.bottom(), plot.width(), kDayLabelHeight),
               Qt::AlignRight | Qt::AlignVCenter, today.toString(dayFormat));
    p.setFont(font);

    const qreal slot = plot.width() / kPlotDays;
    const qreal barWidth = slot * 0.7;
    QPainterPath share;
    std::vector<QPointF> markers;
    for (int d = 0; d < kPlotDays; ++d) {
        const Tally& day = mode.days[static_cast<std::size_t>(d)];
        // A day without answers has no share, and working one out would divide by zero. It gets
        // neither bar nor marker, and the line runs straight across the gap to the next day with
        // answers.
        if (day.answers == 0) {
            continue;
        }
        // Centres the bar in its day's slot: in a plot 194 wide with 30 days, a slot is about 6.47
        // and a bar 4.53, so the bar starts 0.97 into the slot.
        const qreal x = plot.left() + slot * d + (slot - barWidth) / 2;
        const qreal h = plot.height() * day.answers / most;
        p.setPen(QPen(kBarFill.darker(130), 1));
        p.setBrush(barBrush());
        p.drawRect(QRectF(x, plot.bottom() - h, barWidth, h));
        // With 3 of 4 right in a plot 106 high, the point lies 79.5 above the bottom. The qreal
        // height comes first in the product, so the counts are not divided as integers.
        const QPointF point(plot.left() + slot * (d + 0.5),
                            plot.bottom() - plot.height() * day.right / day.answers);
        if (markers.empty()) {
            share.moveTo(point);
        } else {
            share.lineTo(point);
        }
        markers.push_back(point);
    }
    p.setPen(QPen(kLine, 1.6));
    // The bars leave their hatched brush set, and drawPath() would fill the area under the open
    // line with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(share);
    // Drawn after the line, so that it does not cross their white centres.
    for (const QPointF& at : markers) {
        drawMarker(p, at);
    }
}

void drawLegend(QPainter& p, const QRectF& cell) {
    p.setPen(kInk);
    const qreal row = 24;
    QRectF swatch(cell.left() + kPanelGap, cell.top() + kTitleHeight + 8, 22, 14);
    p.setPen(QPen(kBarFill.darker(130), 1));
    p.setBrush(barBrush());
    p.drawRect(swatch);
    p.setPen(kInk);
    p.drawText(QRectF(swatch.right() + 8, swatch.top() - 4, cell.width(), swatch.height() + 8),
               Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(words::word(Word::PlotAnswersLegend)));
    const qreal y = swatch.center().y() + row;
    p.setPen(QPen(kLine, 1.6));
    p.drawLine(QPointF(swatch.left(), y), QPointF(swatch.right(), y));
    drawMarker(p, QPointF(swatch.center().x(), y));
    p.setPen(kInk);
    p.drawText(QRectF(swatch.right() + 8, y - 11, cell.width(), 22),
               Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(words::word(Word::PlotShareLegend)));
}

} // namespace

// Sums the same days the panel draws. A mode without answers gets a sentence of its own, so the
// share further down has at least one answer to count from.
QString plotSentence(const ModeStatistics& mode) {
    Tally month;
    int days = 0;
    int most = 0;
    for (const Tally& day : mode.days) {
        month.answers += day.answers;
        month.right += day.right;
        days += day.answers > 0 ? 1 : 0;
        most = std::max(most, day.answers);
    }
    const std::string name = modeName(mode.page);
    if (month.answers == 0) {
        return filled(words::word(Word::PlotModeEmpty), {name});
    }
    const std::string share =
        words::fill(Word::PercentValue, {std::to_string(percentRight(month).value_or(0))});
    return filled(
        words::word(Word::PlotModeSentence),
        {name, std::to_string(month.answers), std::to_string(days), share, std::to_string(most)});
}

ProgressPlot::ProgressPlot(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QString::fromUtf8(words::word(Word::PlotName)));
    setMinimumSize(sizeHint());
    // The fill takes its colour from the palette's Window role, which is why white is set there.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

// The widget keeps its size here, since that follows from kCells and the columns, not from the
// data. The list should therefore hold no more modes than there are exercise pages, or the last
// cells would fall outside the widget.
void ProgressPlot::setStatistics(const std::vector<ModeStatistics>& modes, QDate today) {
    modes_ = modes;
    today_ = today;
    QStringList sentences;
    for (const ModeStatistics& mode : modes_) {
        sentences.append(plotSentence(mode));
    }
    description_ = sentences.join(QLatin1Char(' '));
    setAccessibleDescription(description_);
    update();
}

void ProgressPlot::setColumns(int columns) {
    // paintEvent() divides by this count, so it must not reach 0.
    columns_ = std::clamp(columns, 1, kMostColumns);
    setMinimumSize(sizeHint());
    // The scroll area in the progress window does not resize its widget, so the new size is taken
    // here.
    resize(sizeHint());
    update();
}

QSize ProgressPlot::sizeHint() const {
    return sizeIn(columns_);
}

QSize ProgressPlot::sizeIn(int columns) {
    columns = std::clamp(columns, 1, kMostColumns);
    // Rounds up, so that a last row only partly filled still counts: 9 cells in 2 columns need (9
    // + 1) / 2 = 5 rows.
    const int rows = (kCells + columns - 1) / columns;
    return {columns * kPanelWidth, rows * kPanelHeight};
}

void ProgressPlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs one past the last mode, and that extra turn draws the legend. In 2 columns, index 3
    // lands in column 1 of row 1, its panel starting at 274, 154.
    for (std::size_t i = 0; i <= modes_.size(); ++i) {
        const int column = static_cast<int>(i) % columns_;
        const int row = static_cast<int>(i) / columns_;
        const QRectF cell(column * kPanelWidth + kPanelGap / 2, row * kPanelHeight + kPanelGap / 2,
                          kPanelWidth - kPanelGap, kPanelHeight - kPanelGap);
        if (i == modes_.size()) {
            drawLegend(p, cell);
        } else {
            drawPanel(p, cell, modes_[i], today_);
        }
    }
}

} // namespace progress
