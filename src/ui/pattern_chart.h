#pragma once

#include "analysis/analysis_types.h"

#include <QChartView>

class QCategoryAxis;
class QValueAxis;

// A polar plot of one pattern cut in dBi, forward at the top and angles
// growing clockwise; its title carries the cut's F/B figures. A passive view.
class PatternChart : public QChartView {
    Q_OBJECT
public:
    PatternChart(const QString& title, QWidget* parent = nullptr);

    void clear();
    void show_cut(const PatternCutResult& cut);

    // How far below the largest gain the plot reaches, dB.
    static constexpr double kDepth = 40;

private:
    QString title_;
    QCategoryAxis* angle_;
    QValueAxis* gain_;
};
