#pragma once

#include <QList>
#include <QString>

class QAbstractSeries;
class QChart;
class QGraphicsTextItem;

// A chart's legend that wraps onto further lines, drawn under the plot in
// the chart itself (so a picture of the chart carries it). Qt's own legend
// keeps one line and cuts the names short ("Measur...") when the plot is
// narrow.
class WrappedLegend {
public:
    explicit WrappedLegend(QChart* chart);

    // One entry per named series, a short line in its pen's colour and
    // style before the name; an entry never breaks across lines.
    void show_series(const QList<QAbstractSeries*>& series);
    void clear();

    // Lays the entries out over the chart's width and leaves them room below
    // the plot; called when the chart's size changes.
    void place();

    // The entries as read ("Direct  Via 75 Ω λ/4  ..."), for tests.
    QString plain_text() const;
    const QGraphicsTextItem* item() const { return item_; }

private:
    QChart* chart_;
    QGraphicsTextItem* item_;
    int bottom_margin_;
};
