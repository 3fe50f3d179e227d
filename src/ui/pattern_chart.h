#pragma once

#include "analysis/analysis_types.h"

#include <QChartView>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

// A polar plot of one pattern cut in dBi, forward at the top and angles
// growing clockwise; its title carries the cut's F/B figures. A passive view.
class PatternChart : public QChartView {
    Q_OBJECT
public:
    PatternChart(const QString& title, QWidget* parent = nullptr);

    // The title above the plot and its figures.
    void set_title(const QString& title) { title_ = title; }
    void clear();
    void show_cut(const PatternCutResult& cut);
    // The vertical plane above a ground (the cut's polar angles run along it
    // from the forward horizon through straight up to the back horizon):
    // drawn as the upper half, forward horizon on the right, with a line at
    // the take-off angle.
    void show_elevation(const PatternCutResult& cut, const ElevationFigures& takeoff);

    // How far below the largest gain the plot reaches, dB.
    static constexpr double kDepth = 40;

private:
    // The spokes of the whole circle (forward at the top) or of the upper half.
    void set_angle_labels(bool upper_half);
    // The outer ring on a whole 10 dB above the largest gain; returns it.
    double set_gain_range(const QList<PolarPoint>& points);
    QLineSeries* add_line(const QString& name, const QList<QPointF>& points, const QPen& pen);

    QString title_;
    bool upper_half_ = false;
    QCategoryAxis* angle_;
    QValueAxis* gain_;
};
