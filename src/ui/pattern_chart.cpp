#include "ui/pattern_chart.h"

#include "analysis/analysis_text.h"
#include "base/number_forms.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QPolarChart>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

const QColor kPatternColour(0x20, 0x4a, 0x87);

// Where a point along the upper vertical plane (0 forward horizon, 90 up,
// 180 back horizon) lies on the polar chart, whose 0 is at the top and whose
// angles grow clockwise: the forward horizon on the right.
double upper_half_angle(double along)
{
    return along <= 90 ? 90 - along : 450 - along;
}

// The gain rings carry no labels (they would stand on the forward lobe), so
// the title names them: five rings over the chart's depth.
QString rings_text(double top)
{
    return QStringLiteral("rings %1 dB apart, the outer one %2 dBi").arg(PatternChart::kDepth / 4).arg(top);
}

} // namespace

PatternChart::PatternChart(const QString& title, QWidget* parent) : QChartView(new QPolarChart, parent), title_(title)
{
    setRenderHint(QPainter::Antialiasing);
    auto* polar = static_cast<QPolarChart*>(chart());
    polar->setTitle(title_);
    polar->legend()->hide();
    angle_ = new QCategoryAxis;
    angle_->setRange(0, 360);
    angle_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    gain_ = new QValueAxis;
    gain_->setLabelFormat(QStringLiteral("%.0f"));
    gain_->setRange(-30, 10);
    gain_->setTickCount(5);
    // The ring labels would stand on the 0° spoke, on the forward lobe; the
    // title names the rings instead.
    gain_->setLabelsVisible(false);
    polar->addAxis(angle_, QPolarChart::PolarOrientationAngular);
    polar->addAxis(gain_, QPolarChart::PolarOrientationRadial);
    upper_half_ = true;
    set_angle_labels(false);
}

void PatternChart::set_angle_labels(bool upper_half)
{
    if (upper_half == upper_half_)
        return;
    upper_half_ = upper_half;
    for (const QString& label : angle_->categoriesLabels())
        angle_->remove(label);
    if (!upper_half) {
        // Every 30 degrees, labelled on the spokes; 360 is drawn at the top as 0.
        for (int a = 30; a <= 360; a += 30)
            angle_->append(QStringLiteral("%1°").arg(a % 360), a);
        return;
    }
    // Elevations above the horizon, forward on the right; no spokes below the ground.
    angle_->append(QStringLiteral("60°"), 30);
    angle_->append(QStringLiteral("30°"), 60);
    angle_->append(QStringLiteral("0° forward"), 90);
    angle_->append(QStringLiteral("0° back"), 270);
    angle_->append(QStringLiteral("30° back"), 300);
    angle_->append(QStringLiteral("60° back"), 330);
    angle_->append(QStringLiteral("90°"), 360);
}

void PatternChart::clear()
{
    chart()->removeAllSeries();
    chart()->setTitle(title_);
}

double PatternChart::set_gain_range(const QList<PolarPoint>& points)
{
    double top = -HUGE_VAL;
    for (const PolarPoint& p : points)
        top = std::max(top, p.gain);
    top = std::ceil(top / 10) * 10;
    gain_->setRange(top - kDepth, top);
    return top;
}

QLineSeries* PatternChart::add_line(const QString& name, const QList<QPointF>& points, const QPen& pen)
{
    auto* series = new QLineSeries;
    series->setObjectName(name);
    series->replace(points);
    series->setPen(pen);
    chart()->addSeries(series);
    series->attachAxis(angle_);
    series->attachAxis(gain_);
    return series;
}

void PatternChart::show_cut(const PatternCutResult& cut)
{
    clear();
    set_angle_labels(false);
    if (cut.polar.isEmpty())
        return;
    const double top = set_gain_range(cut.polar);

    // In angle order, so that neighbouring points are a degree apart and the
    // curve closes through 360.
    QList<PolarPoint> points = cut.polar;
    std::stable_sort(points.begin(), points.end(),
                     [](const PolarPoint& a, const PolarPoint& b) { return a.angle < b.angle; });
    QList<QPointF> drawn;
    for (const PolarPoint& p : points)
        drawn << QPointF(p.angle, std::max(p.gain, top - kDepth));
    drawn << QPointF(360, drawn.first().y());
    QPen pen(kPatternColour);
    pen.setWidthF(2);
    add_line(QStringLiteral("seriesPattern"), drawn, pen)->setName(QStringLiteral("Gain (dBi)"));
    // A line each, so that the title shows whole over a plot a third of a laptop's screen wide.
    const QString figures = pattern_figures_text(cut.figures);
    chart()->setTitle(title_ + QStringLiteral("<br>")
                      + (figures.isEmpty() ? QString() : figures + QStringLiteral("<br>")) + rings_text(top));
}

void PatternChart::show_elevation(const PatternCutResult& cut, const ElevationFigures& takeoff)
{
    clear();
    set_angle_labels(true);
    if (cut.polar.isEmpty())
        return;
    const double top = set_gain_range(cut.polar);

    // Two halves meeting straight up, so that no line runs through the ground.
    QList<PolarPoint> points = cut.polar;
    std::stable_sort(points.begin(), points.end(),
                     [](const PolarPoint& a, const PolarPoint& b) { return a.angle < b.angle; });
    QList<QPointF> forward, back;
    for (const PolarPoint& p : points) {
        const QPointF point(upper_half_angle(p.angle), std::max(p.gain, top - kDepth));
        if (p.angle <= 90)
            forward << point;
        if (p.angle >= 90)
            back << point;
    }
    QPen pen(kPatternColour);
    pen.setWidthF(2);
    add_line(QStringLiteral("seriesPattern"), forward, pen)->setName(QStringLiteral("Gain (dBi)"));
    add_line(QStringLiteral("seriesPatternBack"), back, pen);
    if (!takeoff.valid) {
        chart()->setTitle(title_ + QStringLiteral("<br>") + rings_text(top));
        return;
    }
    QPen marker(QColor(0xc0, 0x30, 0x30));
    marker.setWidthF(1.5);
    marker.setStyle(Qt::DashLine);
    const double at = upper_half_angle(takeoff.takeoff);
    add_line(QStringLiteral("seriesTakeoff"), {QPointF(at, top - kDepth), QPointF(at, top)}, marker)
        ->setName(QStringLiteral("Take-off %1°").arg(general_text(takeoff.takeoff)));
    chart()->setTitle(title_
                      + QStringLiteral("<br>Take-off %1° (dashed): %2 dBi<br>")
                            .arg(general_text(takeoff.takeoff), QString::number(takeoff.gain, 'f', 2))
                      + rings_text(top));
}
