/*
 * Fills a menu with export actions, each tied to a request fixed when the menu is built.
 * Triggering one only hands its request to on_export; a plot is drawn to PNG when the request's
 * bytes function is called, so the picture shows the view as it is then.
 */
#include "ui/analysis_export_menu.h"

#include <QBuffer>
#include <QChartView>

namespace {

// "swr" gives actionExportSwrPng.
QString png_action_name(const QString& stem)
{
    return QStringLiteral("actionExport") + stem.left(1).toUpper() + stem.mid(1) + QStringLiteral("Png");
}

QByteArray picture(QChartView* view)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    view->grab().save(&buffer, "PNG");
    return bytes;
}

} // namespace

AnalysisExportMenu::AnalysisExportMenu(const QList<NamedPlot>& plots, std::function<QByteArray()> sweep_csv,
                                       std::function<QByteArray()> pattern_csv,
                                       std::function<void(const ExportRequest&)> on_export, QWidget* parent)
    : QMenu(parent)
{
    // Each action keeps its own copy of on_export and the request, as the constructor's parameters
    // are gone by the time it is triggered.
    auto add = [this, on_export](const QString& name, const QString& text, const ExportRequest& request) {
        QAction* action = addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [on_export, request] { on_export(request); });
    };
    add(QStringLiteral("actionExportSweepCsv"), QStringLiteral("Sweep as CSV…"),
        {QStringLiteral("sweep"), QStringLiteral(".csv"), sweep_csv});
    add(QStringLiteral("actionExportPatternCsv"), QStringLiteral("Pattern as CSV…"),
        {QStringLiteral("pattern"), QStringLiteral(".csv"), pattern_csv});
    addSeparator();
    for (const NamedPlot& plot : plots) {
        // The pointer is captured, not the view, so the view must still exist when the picture is
        // made.
        QChartView* view = plot.view;
        add(png_action_name(plot.stem), QStringLiteral("%1 as PNG…").arg(plot.caption),
            {plot.stem, QStringLiteral(".png"), [view] { return picture(view); }});
    }
}
