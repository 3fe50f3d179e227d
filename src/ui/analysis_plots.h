#pragma once

#include "analysis/analysis_types.h"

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

    void show_result(const AnalysisResult& result);
    void clear();

    QList<NamedPlot> plots() const;

private:
    SweepChart* swr_chart_;
    SweepChart* impedance_chart_;
    SweepChart* gain_chart_;
    PatternChart* azimuth_chart_;
    PatternChart* elevation_chart_;
    QLabel* figures_;
};
