#pragma once

#include "analysis/analysis_types.h"
#include "analysis/touchstone.h"

#include <QList>
#include <QWidget>

class PatternChart;
class QChartView;
class QLabel;
class SweepChart;

// A plot as the export menu offers it: a file name stem, the menu's words
// and the view to picture.
struct NamedPlot {
    QString stem;    // "swr": the picture is proposed as swr-14.15MHz.png
    QString caption; // "SWR plot"
    QChartView* view;
};

// The analysis's plots and its figures: three sweep plots, two polar
// patterns and the lines beneath them. Passive: it shows the result it is
// given and nothing else.
class AnalysisPlots : public QWidget {
    Q_OBJECT
public:
    explicit AnalysisPlots(QWidget* parent = nullptr);

    // The modelled sweep, and a measurement beside it on the SWR (on the
    // result's Z0) and impedance plots where one is loaded.
    void show_result(const AnalysisResult& result, const QList<ImpedancePoint>& measured = {});
    void clear();
    // The lines under the figures that set the measurement against the
    // model; none hides them.
    void show_measurement(const QStringList& lines);

    QList<NamedPlot> plots() const;

private:
    // The charts of the result, one group each; `measured` lies within the sweep.
    void show_swr(const AnalysisResult& r, const QList<ImpedancePoint>& measured, const QString& marker);
    void show_impedance(const AnalysisResult& r, const QList<ImpedancePoint>& measured, const QString& marker);
    void show_gain_and_patterns(const AnalysisResult& r, const QString& marker);

    SweepChart* swr_chart_;
    SweepChart* impedance_chart_;
    SweepChart* gain_chart_;
    PatternChart* azimuth_chart_;
    PatternChart* elevation_chart_;
    QLabel* figures_;
    QLabel* measurement_;
};
