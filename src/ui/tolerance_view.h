#pragma once

#include "analysis/length_format.h"
#include "tolerance/tolerance_result.h"

#include <QWidget>

class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;

// What a tolerance study came to: the answer a builder wants, the share of
// builds within the limits, the figures' spread beside the design's own
// with histograms of the worst F/B and the highest SWR, and the
// sensitivities (by tab); the export buttons ask through export_requested.
// A passive view: it shows the result it is given.
class ToleranceView : public QWidget {
    Q_OBJECT
public:
    explicit ToleranceView(QWidget* parent = nullptr);

    // The lengths in the builder's units (mm, or inches as a tape reads them).
    void show_result(const ToleranceResult& result, LengthUnits units);
    void clear();

signals:
    void export_requested(bool png);

private:
    QWidget* build_figures_tab();
    void fill_spread(const ToleranceResult& result);
    void fill_sensitivities(const ToleranceResult& result);

    QLabel* answer_;
    QLabel* within_;
    QTabWidget* tabs_;
    QTableWidget* spread_;
    QTableWidget* sensitivities_;
    QChartView* fb_chart_;
    QChartView* swr_chart_;
    QPushButton* export_csv_;
    QPushButton* export_png_;
};
