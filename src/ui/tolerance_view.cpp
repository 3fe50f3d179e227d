/*
 * Turns a finished tolerance study into a sentence, a share of builds, two tables and two
 * histograms. The constructor builds the widgets once; after that show_result() fills them and
 * clear() empties them, and both set the export buttons to match. No copy of the result is kept,
 * only its texts and bars, so a change of units needs another show_result(). Both histograms go
 * through one function that rebuilds the chart's series and axes on each call.
 */
#include "ui/tolerance_view.h"

#include "base/number_forms.h"
#include "tolerance/dimensions.h"
#include "tolerance/tolerance_text.h"
#include "ui/widget_makers.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

namespace {

// Starts without rows: callers set the row count before they fill cells through set_row(). The
// cells can be selected by row but not edited.
QTableWidget* table(const char* name, const QString& spoken, const QStringList& headings, QWidget* parent)
{
    auto* t = new QTableWidget(0, int(headings.size()), parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setAccessibleName(spoken);
    t->setHorizontalHeaderLabels(headings);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// The row must already exist, since setItem() does not add one. The table owns the items and
// deletes the one a new item replaces, so filling it again needs no clearing. The first column
// names the row and keeps the default alignment; the others are figures, set to the right.
void set_row(QTableWidget* t, int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        if (c > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(row, c, item);
    }
}

QChartView* chart_view(const char* name, const QString& spoken, QWidget* parent)
{
    // The view takes ownership of the chart, and the parent of the view.
    auto* view = new QChartView(new QChart(), parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setAccessibleName(spoken);
    // A picture: Tab passes it.
    view->setFocusPolicy(Qt::NoFocus);
    view->viewport()->setFocusPolicy(Qt::NoFocus);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(170);
    view->chart()->legend()->hide();
    return view;
}

// The builds' counts in equal bins.
void draw_histogram(QChartView* view, const QString& title, const Histogram& histogram, int decimals)
{
    // The widget and its chart are reused between studies, so what the last call added goes first.
    // removeAllSeries() also deletes the series, and with it the bar set it owns.
    QChart* chart = view->chart();
    chart->removeAllSeries();
    // The chart gives an axis it removes back to its caller: delete it.
    for (QAbstractAxis* axis : chart->axes()) {
        // axes() returned a list of its own, so taking axes off the chart does not disturb the
        // loop.
        chart->removeAxis(axis);
        delete axis;
    }
    // The range the bins run over, in the title: a label per bin would not fit a small chart.
    const bool ranged = !histogram.counts.isEmpty() && histogram.high > histogram.low;
    // Bins from 8.0 to 21.5 with one decimal read "Lowest F/B (dB)", then "8.0 to 21.5" on a
    // second line. With no bins, or when all of them sit at one value, the title stands alone.
    chart->setTitle(ranged ? QStringLiteral("%1<br>%2 to %3")
                                 .arg(title, fixed_text(histogram.low, decimals), fixed_text(histogram.high, decimals))
                           : title);
    auto* set = new QBarSet(title);
    QStringList bins;
    // Starts at 1, not 0, so that an empty histogram still gets an axis from 0 to 1 instead of one
    // without height.
    int highest = 1;
    for (qsizetype i = 0; i < histogram.counts.size(); ++i) {
        *set << histogram.counts[i];
        highest = std::max(highest, histogram.counts[i]);
        // A category axis needs names that differ, so the bins are simply numbered. The labels are
        // hidden below, which is why the range stands in the title.
        bins << QString::number(i + 1);
    }
    auto* series = new QBarSeries();
    series->setBarWidth(0.95);
    series->append(set);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis();
    x->append(bins);
    x->setLabelsVisible(false);
    auto* y = new QValueAxis();
    y->setRange(0, highest);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(QStringLiteral("builds"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // An axis can be attached only once the series and the axis both belong to the chart, hence
    // after addSeries() and addAxis().
    series->attachAxis(x);
    series->attachAxis(y);
}

} // namespace

ToleranceView::ToleranceView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    answer_ = new QLabel(this);
    answer_->setObjectName(QStringLiteral("labelAnswer"));
    answer_->setWordWrap(true);
    answer_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = answer_->font();
    bold.setBold(true);
    answer_->setFont(bold);
    within_ = new QLabel(this);
    within_->setObjectName(QStringLiteral("labelWithinLimits"));
    within_->setWordWrap(true);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabsTolerance"));
    tabs_->setAccessibleName(QStringLiteral("Study results"));
    tabs_->addTab(build_figures_tab(), QStringLiteral("F&igures of the builds"));
    sensitivities_ = table("tableSensitivities", QStringLiteral("Sensitivities"),
                           {QStringLiteral("Dimension"), QStringLiteral("Figure"), QStringLiteral("Per cm"),
                            QStringLiteral("Over the tolerance")},
                           tabs_);
    tabs_->addTab(sensitivities_, QStringLiteral("Se&nsitivities"));
    auto* buttons = new QHBoxLayout();
    export_csv_ =
        make_button("buttonExportCsv", QStringLiteral("Export CS&V…"),
                    QStringLiteral("The study as a CSV table, as halvane --batch tolerance --csv writes it."), this);
    export_png_ = make_button("buttonExportPng", QStringLiteral("Export PN&G…"),
                              QStringLiteral("The answer, the table and the histograms as a picture."), this);
    buttons->addWidget(export_csv_);
    buttons->addWidget(export_png_);
    buttons->addStretch(1);
    layout->addWidget(answer_);
    layout->addWidget(within_);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    // Both buttons share one signal; its flag is true for the picture and false for the table.
    connect(export_csv_, &QPushButton::clicked, this, [this] { emit export_requested(false); });
    connect(export_png_, &QPushButton::clicked, this, [this] { emit export_requested(true); });
    // Has to come last, because it reaches into the tables, the charts and the export buttons made
    // above.
    clear();
}

QWidget* ToleranceView::build_figures_tab()
{
    auto* page = new QWidget(this);
    auto* row = new QHBoxLayout(page);
    spread_ = table("tableSpread", QStringLiteral("Figures of the builds"),
                    {QStringLiteral("Figure"), QStringLiteral("Design"), QStringLiteral("5 %"),
                     QStringLiteral("Median"), QStringLiteral("95 %")},
                    page);
    fb_chart_ = chart_view("chartLowestFb", QStringLiteral("Lowest F/B of the builds"), page);
    swr_chart_ = chart_view("chartHighestSwr", QStringLiteral("Highest SWR of the builds"), page);
    // The stretch factors share out the width 3 to 2 to 2, as far as the minimum width set in
    // show_result() allows.
    row->addWidget(spread_, 3);
    row->addWidget(fb_chart_, 2);
    row->addWidget(swr_chart_, 2);
    return page;
}

// The charts are redrawn from a default Histogram, so they keep their titles but lose the last
// study's bars. Export is off until show_result() runs again.
void ToleranceView::clear()
{
    answer_->setText(QStringLiteral("Run the study to see how exactly the antenna must be built."));
    within_->clear();
    spread_->setRowCount(0);
    sensitivities_->setRowCount(0);
    draw_histogram(fb_chart_, QStringLiteral("Lowest F/B (dB)"), Histogram(), 1);
    draw_histogram(swr_chart_, QStringLiteral("Highest SWR"), Histogram(), 2);
    export_csv_->setEnabled(false);
    export_png_->setEnabled(false);
}

void ToleranceView::show_result(const ToleranceResult& result, LengthUnits units)
{
    answer_->setText(answer_sentence(result, units));
    const Spread& spread = result.spread;
    // Each arg() call fills the lowest markers still open, so the calls must keep the order %1 to
    // %6. The last two go in together, so that nothing in the limits' words can be taken for a
    // marker. The share is a fraction: 0.874 becomes 87 %.
    within_->setText(
        QStringLiteral("With sides within %1 and boom positions within %2: %3 of %4 builds keep %5 (%6 %).")
            .arg(tolerance_length_text(result.input.errors.side, units),
                 tolerance_length_text(result.input.errors.position, units))
            .arg(spread.within_limits)
            .arg(spread.builds)
            .arg(limits_words(result), QString::number(std::lround(spread.share() * 100))));
    fill_spread(result);
    fill_sensitivities(result);
    // The whole table shows beside the histograms, which take what is left.
    spread_->setMinimumWidth(spread_->horizontalHeader()->length() + 2 * spread_->frameWidth() + 4);
    draw_histogram(fb_chart_, QStringLiteral("Lowest F/B (dB)"), spread.lowest_fb, 1);
    draw_histogram(swr_chart_, QStringLiteral("Highest SWR"), spread.highest_swr, 2);
    export_csv_->setEnabled(true);
    export_png_->setEnabled(true);
}

// Each figure of kFiguresByWeight takes one row, so kFigureCount has to equal the length of that
// list. The list sets the order on screen; design and spread are both looked up by figure, so a
// row cannot mix two figures.
void ToleranceView::fill_spread(const ToleranceResult& result)
{
    spread_->setRowCount(kFigureCount);
    int row = 0;
    for (Figure figure : kFiguresByWeight) {
        const FigureSpread& s = result.spread[figure];
        set_row(spread_, row++,
                {figure_words(figure), figure_text(figure, result.design[figure]), figure_text(figure, s.p5),
                 figure_text(figure, s.median), figure_text(figure, s.p95)});
    }
}

void ToleranceView::fill_sensitivities(const ToleranceResult& result)
{
    sensitivities_->setRowCount(int(result.sensitivities.size()));
    int row = 0;
    for (const Sensitivity& s : result.sensitivities) {
        const bool radius = s.dimension.kind == DimensionKind::Radius;
        const QString unit = figure_unit(s.figure);
        // NaN marks a sensitivity that has no value and gets words instead of a number. Otherwise
        // 0.1234 with the unit dB reads "0.123 dB", and a figure without a unit gets no trailing
        // space.
        auto with_unit = [&](double value) {
            return std::isnan(value) ? QStringLiteral("not computed")
                                     : fixed_text(value, 3) + (unit.isEmpty() ? QString() : u' ' + unit);
        };
        // A radius has no per-centimetre value to show, so that column gets a dash, and its last
        // column is stated per 10 % instead of over the builder's tolerance, e.g. "0.120 dB per 10
        // %".
        set_row(sensitivities_, row++,
                {dimension_words(result.input.antenna, s.dimension), figure_words(s.figure),
                 radius ? QStringLiteral("–") : with_unit(s.per_cm),
                 with_unit(s.over_tolerance) + (radius ? QStringLiteral(" per 10 %") : QString())});
    }
}
