#pragma once

// The last 30 days of every mode as a small plot of its own, in a grid of one or two columns: the
// answers of each day as hatched bars (left scale) and the share right as a line with square
// markers (right scale, 0–100 %). Hatching, markers and labels carry the meaning, so it reads
// without colour; QPainter draws in logical pixels, so it is crisp at any scale. A screen reader
// gets one sentence per mode.

#include "core/statistics.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <vector>

namespace progress {

class ProgressPlot final : public QWidget {
  public:
    explicit ProgressPlot(QWidget* parent = nullptr);

    // `today` is the last day of each plot.
    void setStatistics(const std::vector<ModeStatistics>& modes, QDate today);
    // One sentence per mode, as the accessible description holds them.
    const QString& description() const { return description_; }
    // The panels side by side: two where there is room, one on a narrow screen.
    void setColumns(int columns);
    int columns() const { return columns_; }
    static constexpr int kMostColumns = 2;

    QSize sizeHint() const override;
    // The plots' size in that many columns.
    static QSize sizeIn(int columns);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<ModeStatistics> modes_;
    QDate today_;
    QString description_;
    int columns_ = kMostColumns;
};

// The sentence a screen reader hears of one mode's plot.
QString plotSentence(const ModeStatistics& mode);

} // namespace progress
