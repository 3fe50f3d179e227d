/*
 * Turns an analysis result into three sweep plots, two polar patterns and a block of text.
 * show_result cuts the measurement to the sweep, words the design marker once and hands both on to
 * the methods that fill the charts. A sweep chart is refilled in a fixed order: clear, the title
 * where it varies, the series, then finish with the range and the marker. The result is not kept
 * here, so a caller with a new measurement has to pass the result in again with it. The
 * measurement's lines of text travel apart from the plots, through show_measurement.
 */
#include "ui/analysis_plots.h"

#include "analysis/analysis_text.h"
#include "analysis/swr.h"
#include "base/number_forms.h"
#include "ui/pattern_chart.h"
#include "ui/sweep_chart.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QScrollArea>
#include <cmath>

namespace {

// The least size of a plot at which its titles and labels show whole (the
// sweep plots' axis titles run up their sides); smaller, the window scrolls.
constexpr QSize kLeastSweepPlot(300, 275);
constexpr QSize kLeastPattern(300, 250);

// The pattern's titles in short lines, so that they show whole over a plot a
// third of a laptop's screen wide.
const QString kVerticalTitle = QStringLiteral("Vertical plane through the boom (dBi);<br>forward at 0°, up at 90°");

// An SWR the plot can draw: a load that reflects everything goes off the top.
double drawable(double swr)
{
    // Infinity and NaN both fail isfinite and become 1000, as does a finite value above that; 2.5
    // stays 2.5. The plot's axis ends at 10 or lower, so a capped point still lies far above the
    // top edge.
    return std::isfinite(swr) ? std::min(swr, 1e3) : 1e3;
}

// The measured points over the sweep's range, with the one beyond each end
// so that the curve runs to the plot's edges.
QList<ImpedancePoint> within(const QList<ImpedancePoint>& points, double start, double stop)
{
    // The points must be in ascending order of frequency. An empty list gives last = -1, which
    // skips both loops and fails the test at the end.
    qsizetype first = 0, last = points.size() - 1;
    // Stops at the last point at or below start. With points at 13.9, 14.0, 14.1, 14.3 and 14.4
    // and a sweep from 14.0 to 14.35, first becomes 1, the point at 14.0.
    while (first + 1 < points.size() && points[first + 1].frequency <= start)
        ++first;
    // The mirror image from the top: in the same example 14.3 is below 14.35, so last stays at 4
    // and the point at 14.4 is kept to carry the curve past the edge.
    while (last > 0 && points[last - 1].frequency >= stop)
        --last;
    // Both ends are included, hence the + 1: first 1 and last 4 give four points. A measurement
    // wholly to one side of the sweep comes down to its nearest point.
    return first <= last ? points.mid(first, last - first + 1) : QList<ImpedancePoint>();
}

// Dash-dot keeps a measured curve apart from the dotted limit line as well as from the modelled
// curves, even where colours are hard to tell.
void set_measured_pen(QLineSeries* series, const QColor& colour)
{
    QPen pen(colour);
    pen.setWidthF(2);
    pen.setStyle(Qt::DashDotLine);
    series->setPen(pen);
}

} // namespace

// Builds the widgets first, then the grid, then the names and focus rules, which go through
// plots() and so need all five charts to exist. The closing clear() needs them too, and figures_
// as well.
AnalysisPlots::AnalysisPlots(QWidget* parent) : QWidget(parent)
{
    swr_chart_ = new SweepChart(QStringLiteral("SWR"), QStringLiteral("SWR"), "%.0f", QString(), this);
    swr_chart_->setObjectName(QStringLiteral("chartSwr"));
    impedance_chart_ = new SweepChart(QStringLiteral("Feed impedance R + jX"), QStringLiteral("Impedance (Ω)"), "%.0f",
                                      QString(), this);
    impedance_chart_->setObjectName(QStringLiteral("chartImpedance"));
    gain_chart_ = new SweepChart(QStringLiteral("Forward gain and F/B"), QStringLiteral("Forward gain (dBi)"), "%.1f",
                                 QStringLiteral("F/B (dB)"), this);
    gain_chart_->setObjectName(QStringLiteral("chartGain"));
    azimuth_chart_ = new PatternChart(QStringLiteral("Azimuth, plane of the boom (dBi);<br>forward at 0°"), this);
    azimuth_chart_->setObjectName(QStringLiteral("chartAzimuth"));
    elevation_chart_ = new PatternChart(kVerticalTitle, this);
    elevation_chart_->setObjectName(QStringLiteral("chartElevation"));
    // Made without a parent: the layout of the scrolled widget adopts both labels below, and the
    // scroll area then takes over that widget.
    figures_ = new QLabel;
    figures_->setObjectName(QStringLiteral("labelFigures"));
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figures_->setWordWrap(true);
    measurement_ = new QLabel;
    measurement_->setObjectName(QStringLiteral("labelMeasurement"));
    measurement_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    measurement_->setWordWrap(true);
    measurement_->hide();

    // Three plots a row, the figures in the third place of the second, so
    // that a laptop's screen shows them all; the figures scroll when long.
    auto* text = new QWidget;
    auto* lines = new QVBoxLayout(text);
    lines->addWidget(figures_);
    lines->addWidget(measurement_);
    lines->addStretch(1);
    auto* figures_area = new QScrollArea(this);
    figures_area->setObjectName(QStringLiteral("scrollFigures"));
    // Lets the inner widget follow the area's width, so that the word-wrapped labels break their
    // lines to fit and the text scrolls downwards.
    figures_area->setWidgetResizable(true);
    figures_area->setFrameShape(QFrame::NoFrame);
    figures_area->setAccessibleName(QStringLiteral("Figures")); // Tab reaches it, and the arrow keys scroll it
    figures_area->setWidget(text);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const QList<QWidget*> cells{swr_chart_,     impedance_chart_, gain_chart_,
                                azimuth_chart_, elevation_chart_, figures_area};
    for (int i = 0; i < cells.size(); ++i) {
        // The first three cells are the sweep plots. The order of the list sets the place: index
        // 4, the elevation pattern, goes to row 1, column 1, and index 5, the figures, to row 1,
        // column 2.
        cells[i]->setMinimumSize(i < 3 ? kLeastSweepPlot : kLeastPattern);
        grid->addWidget(cells[i], i / 3, i % 3);
    }
    for (int i = 0; i < 3; ++i)
        grid->setColumnStretch(i, 1);
    // The second row taller: the figures with the trim advice need the room more than the sweep plots.
    grid->setRowStretch(0, 2);
    grid->setRowStretch(1, 3);
    // Pictures without keys of their own: named for assistive technology, out of the Tab order.
    for (const NamedPlot& plot : plots()) {
        plot.view->setAccessibleName(plot.caption);
        plot.view->setFocusPolicy(Qt::NoFocus);
        // The viewport is a widget of its own inside the view, with its own focus policy, so it is
        // set as well.
        plot.view->viewport()->setFocusPolicy(Qt::NoFocus);
    }
    clear();
}

// The views stay owned by this widget; a caller may use the pointers as long as it lives. The
// caption serves twice, in the export menu and as the accessible name set in the constructor.
QList<NamedPlot> AnalysisPlots::plots() const
{
    return {{QStringLiteral("swr"), QStringLiteral("SWR plot"), swr_chart_},
            {QStringLiteral("impedance"), QStringLiteral("Impedance plot"), impedance_chart_},
            {QStringLiteral("gain"), QStringLiteral("Gain plot"), gain_chart_},
            {QStringLiteral("azimuth"), QStringLiteral("Azimuth pattern"), azimuth_chart_},
            {QStringLiteral("elevation"), QStringLiteral("Vertical pattern"), elevation_chart_}};
}

// Leaves the measurement's lines as they are; those change through show_measurement.
void AnalysisPlots::clear()
{
    for (SweepChart* chart : {swr_chart_, impedance_chart_, gain_chart_})
        chart->clear();
    azimuth_chart_->clear();
    elevation_chart_->clear();
    figures_->setText(QStringLiteral("Press Update to compute the sweep and the pattern of the model."));
}

void AnalysisPlots::show_measurement(const QStringList& lines)
{
    measurement_->setText(lines.join(QLatin1Char('\n')));
    measurement_->setVisible(!lines.isEmpty());
}

void AnalysisPlots::show_result(const AnalysisResult& r, const QList<ImpedancePoint>& measured)
{
    // Cut once here, so that the SWR and impedance plots draw the same measured points.
    const QList<ImpedancePoint> in_sweep = within(measured, r.options.start, r.options.stop);
    // Up to ten significant digits without trailing zeros: 14.15 gives "Design 14.15 MHz".
    const QString marker = QStringLiteral("Design %1 MHz").arg(QString::number(r.model.frequency, 'g', 10));
    show_swr(r, in_sweep, marker);
    show_impedance(r, in_sweep, marker);
    show_gain_and_patterns(r, marker);
    figures_->setText(figure_lines(r).join(QLatin1Char('\n')));
}

void AnalysisPlots::show_swr(const AnalysisResult& r, const QList<ImpedancePoint>& measured, const QString& marker)
{
    const AnalysisOptions& o = r.options;
    QList<QPointF> direct, matched, limit, measured_swr;
    // The measured SWR is worked out from the impedance against the Z0 of the result, so both
    // curves share one reference whatever Z0 the analysis was run with.
    for (const ImpedancePoint& p : measured)
        measured_swr << QPointF(p.frequency, drawable(swr(p.z, o.z0)));
    // Follows the two modelled curves and not the measured one, so loading a measurement does not
    // change the scale of the plot.
    double highest = 0;
    for (const SweepPoint& p : r.sweep) {
        direct << QPointF(p.frequency, drawable(p.swr));
        matched << QPointF(p.frequency, drawable(p.swr_matched));
        highest = std::max({highest, drawable(p.swr), drawable(p.swr_matched)});
    }
    limit << QPointF(o.start, kSwrLimit) << QPointF(o.stop, kSwrLimit);
    const QString z0 = general_text(o.z0) + QStringLiteral(" Ω");

    swr_chart_->clear();
    swr_chart_->chart()->setTitle(QStringLiteral("SWR at Z0 = %1").arg(z0));
    swr_chart_->add_series(QStringLiteral("seriesSwr"), QStringLiteral("Direct"), direct);
    swr_chart_->add_series(QStringLiteral("seriesSwrMatched"), QStringLiteral("Via %1 Ω λ/4").arg(general_text(o.zq)),
                           matched);
    // Without measured points the series is left out altogether, rather than added empty.
    if (!measured_swr.isEmpty())
        set_measured_pen(
            swr_chart_->add_series(QStringLiteral("seriesSwrMeasured"), QStringLiteral("Measured"), measured_swr),
            QColor(0xc2, 0x18, 0x5b));
    QLineSeries* two = swr_chart_->add_series(QStringLiteral("seriesSwrLimit"), QStringLiteral("2:1"), limit);
    QPen dotted(Qt::gray);
    dotted.setStyle(Qt::DotLine);
    two->setPen(dotted);
    // From 1 to a whole number above the curves, at most 10: beyond that the
    // match is hopeless anyway and the interesting part would be squeezed.
    const double top = std::clamp(std::ceil(highest), 3.0, 10.0);
    // top is a whole number from 3 to 10, and 1 to top holds exactly top whole numbers. A highest
    // SWR of 4.2 gives a range of 1 to 5 and a count of 5; 1.4 is raised to a top of 3; a capped
    // 1000 comes down to 10.
    swr_chart_->set_left_range(1, top, int(top));
    swr_chart_->finish(o.start, o.stop, r.model.frequency, marker);
}

// Draws R and X as they come, without the cap the SWR needs. No range is set here, unlike for the
// SWR, since reactance can be negative and has no natural lower end.
void AnalysisPlots::show_impedance(const AnalysisResult& r, const QList<ImpedancePoint>& measured,
                                   const QString& marker)
{
    QList<QPointF> resistance, reactance, measured_resistance, measured_reactance;
    for (const ImpedancePoint& p : measured) {
        measured_resistance << QPointF(p.frequency, p.z.real());
        measured_reactance << QPointF(p.frequency, p.z.imag());
    }
    for (const SweepPoint& p : r.sweep) {
        resistance << QPointF(p.frequency, p.z.real());
        reactance << QPointF(p.frequency, p.z.imag());
    }
    impedance_chart_->clear();
    impedance_chart_->add_series(QStringLiteral("seriesResistance"), QStringLiteral("R"), resistance);
    impedance_chart_->add_series(QStringLiteral("seriesReactance"), QStringLiteral("X"), reactance);
    // The two measured lists are filled in the same loop, so testing one answers for both.
    if (!measured_resistance.isEmpty()) {
        set_measured_pen(impedance_chart_->add_series(QStringLiteral("seriesResistanceMeasured"),
                                                      QStringLiteral("R measured"), measured_resistance),
                         QColor(0x8e, 0x24, 0xaa));
        set_measured_pen(impedance_chart_->add_series(QStringLiteral("seriesReactanceMeasured"),
                                                      QStringLiteral("X measured"), measured_reactance),
                         QColor(0x2e, 0x7d, 0x32));
    }
    impedance_chart_->finish(r.options.start, r.options.stop, r.model.frequency, marker);
}

void AnalysisPlots::show_gain_and_patterns(const AnalysisResult& r, const QString& marker)
{
    QList<QPointF> gain, fb;
    for (const SweepPoint& p : r.sweep) {
        gain << QPointF(p.frequency, p.forward_gain);
        fb << QPointF(p.frequency, p.front_to_back);
    }
    // Over a ground the gains are read at the take-off angle, where the main lobe leaves.
    const bool over_ground = r.model.installation.over_ground();
    // Worked out in either case but put into titles only over a ground; in free space no take-off
    // angle is named.
    const QString at = QStringLiteral(" at %1° elevation").arg(general_text(r.elevation));
    gain_chart_->clear();
    gain_chart_->chart()->setTitle(QStringLiteral("Forward gain and F/B") + (over_ground ? at : QString()));
    gain_chart_->add_series(QStringLiteral("seriesForwardGain"), QStringLiteral("Gain"), gain);
    // F/B is in dB and the gain in dBi: this is the one series added with the extra true, on the
    // chart that was given a second axis title in the constructor.
    gain_chart_->add_series(QStringLiteral("seriesFrontToBack"), QStringLiteral("F/B"), fb, true);
    gain_chart_->finish(r.options.start, r.options.stop, r.model.frequency, marker);

    // Titles are set on each result because the same charts serve both cases: a free-space result
    // after one over a ground has to replace the wording with the elevation angle in it.
    azimuth_chart_->set_title(over_ground ? QStringLiteral("Azimuth%1 (dBi);<br>forward at 0°").arg(at)
                                          : QStringLiteral("Azimuth, plane of the boom (dBi);<br>forward at 0°"));
    azimuth_chart_->show_cut(r.azimuth);
    if (over_ground) {
        elevation_chart_->set_title(
            QStringLiteral("Elevation, vertical plane through the boom<br>(dBi); forward on the right"));
        // Over a ground the vertical pattern is drawn by a method of its own, which also gets the
        // take-off angle; in free space the same data go through show_cut, as the azimuth does.
        elevation_chart_->show_elevation(r.vertical, r.takeoff);
    } else {
        elevation_chart_->set_title(kVerticalTitle);
        elevation_chart_->show_cut(r.vertical);
    }
}
