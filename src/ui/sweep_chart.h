#pragma once

#include "ui/wrapped_legend.h"

#include <QChartView>
#include <QList>
#include <QPointF>

class QLineSeries;
class QValueAxis;

// A plot against frequency (MHz): line series on a left value axis and,
// when it has a title, a right one, with a dashed marker line at the design
// frequency. A passive view: it shows what it is given.
class SweepChart : public QChartView {
    Q_OBJECT
public:
    // The label formats are printf forms, e.g. "%.1f".
    SweepChart(const QString& title, const QString& left_title, const char* left_format,
               const QString& right_title = QString(), QWidget* parent = nullptr);

    // Drops every series; the axes stay.
    void clear();

    // A series named for its legend (and objectName for tests), on the left
    // or the right axis.
    QLineSeries* add_series(const QString& object_name, const QString& legend, const QList<QPointF>& points,
                            bool right_axis = false);

    // The frequency span, the value ranges (rounded outwards to tidy ticks)
    // and the marker at f across the left axis's range.
    void finish(double start, double stop, double marker_f, const QString& marker_legend);

    // A fixed left range instead of one fitted to the values.
    void set_left_range(double low, double high, int ticks);

    // The series' names under the plot, over as many lines as they need.
    const WrappedLegend& legend() const { return legend_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void space_frequency_ticks();

    QValueAxis* x_;
    QValueAxis* left_;
    QValueAxis* right_ = nullptr;
    bool fixed_left_ = false;
    WrappedLegend legend_;
};
