#pragma once

#include "ui/analysis_plots.h"

#include <QMenu>
#include <functional>

// What an export writes: the proposed file's stem and suffix, and the bytes
// (made only once the file is chosen).
struct ExportRequest {
    QString stem;   // "sweep", "swr", ...
    QString suffix; // ".csv" or ".png"
    std::function<QByteArray()> bytes;
};

// The Export button's menu: the sweep and the pattern as CSV, and each plot
// it is handed as a PNG picture. It asks for the file through `on_export`.
class AnalysisExportMenu : public QMenu {
    Q_OBJECT
public:
    AnalysisExportMenu(const QList<NamedPlot>& plots, std::function<QByteArray()> sweep_csv,
                       std::function<QByteArray()> pattern_csv, std::function<void(const ExportRequest&)> on_export,
                       QWidget* parent = nullptr);
};
