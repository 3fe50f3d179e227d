#include "ui/sweep_chart.h"

#include <QLineSeries>
#include <QValueAxis>
#include <cmath>

namespace {

QValueAxis* value_axis(const QString& title, const char* format)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QString::fromLatin1(format));
    // The fewest decimals its labels show: those of the format.
    axis->setProperty("decimals", QString::fromLatin1(format).section(QLatin1Char('.'), 1).chopped(1).toInt());
    return axis;
}

// The values' range, or a unit range around a lone value.
void fit(QValueAxis* axis, const QList<QAbstractSeries*>& series)
{
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (QAbstractSeries* s : series) {
        if (!s->attachedAxes().contains(axis))
            continue;
        for (const QPointF& p : static_cast<QLineSeries*>(s)->points()) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    }
    if (low > high)
        return;
    if (high - low < 1e-9) {
        low -= 1;
        high += 1;
    }
    axis->setRange(low, high);
    axis->applyNiceNumbers();
    // As many decimals as the ticks' step needs: F/B from 2.6 to 5 dB reads
    // 2.5, 3.0, 3.5 ..., not 2, 3, 3, 4.
    const double step = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
    const int decimals = step > 0 ? std::clamp(int(std::ceil(-std::log10(step) - 1e-9)), 0, 6) : 0;
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(std::max(decimals, axis->property("decimals").toInt())));
}

// 1, 2 or 5 times a power of ten, at most the given step.
double round_step(double step)
{
    if (!(step > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    for (double m : {5.0, 2.0, 1.0})
        if (m * power <= step * (1 + 1e-9))
            return m * power;
    return power;
}

// Room for one frequency label ("14.150") and the gap around it.
constexpr int kPixelsPerFrequencyTick = 80;

} // namespace

SweepChart::SweepChart(const QString& title, const QString& left_title, const char* left_format,
                       const QString& right_title, QWidget* parent)
    : QChartView(parent),
      legend_(chart())
{
    setRenderHint(QPainter::Antialiasing);
    chart()->setTitle(title);
    x_ = value_axis(QStringLiteral("Frequency (MHz)"), "%.2f");
    left_ = value_axis(left_title, left_format);
    chart()->addAxis(x_, Qt::AlignBottom);
    chart()->addAxis(left_, Qt::AlignLeft);
    if (!right_title.isEmpty()) {
        right_ = value_axis(right_title, "%.0f");
        chart()->addAxis(right_, Qt::AlignRight);
    }
}

void SweepChart::clear()
{
    chart()->removeAllSeries();
    legend_.clear();
}

QLineSeries* SweepChart::add_series(const QString& object_name, const QString& legend, const QList<QPointF>& points,
                                    bool right_axis)
{
    auto* series = new QLineSeries;
    series->setObjectName(object_name);
    series->setName(legend);
    series->replace(points);
    chart()->addSeries(series);
    series->attachAxis(x_);
    series->attachAxis(right_axis && right_ ? right_ : left_);
    return series;
}

void SweepChart::set_left_range(double low, double high, int ticks)
{
    left_->setRange(low, high);
    left_->setTickCount(ticks);
    fixed_left_ = true;
}

void SweepChart::finish(double start, double stop, double marker_f, const QString& marker_legend)
{
    x_->setRange(start, stop);
    // Ticks on round frequencies, one of them the design frequency's.
    x_->setTickType(QValueAxis::TicksDynamic);
    x_->setTickAnchor(marker_f);
    space_frequency_ticks();
    const QList<QAbstractSeries*> series = chart()->series();
    if (!fixed_left_)
        fit(left_, series);
    if (right_)
        fit(right_, series);
    QLineSeries* marker = add_series(QStringLiteral("markerDesign"), marker_legend,
                                     {QPointF(marker_f, left_->min()), QPointF(marker_f, left_->max())});
    QPen pen(Qt::darkGray);
    pen.setStyle(Qt::DashLine);
    pen.setWidthF(1.5);
    marker->setPen(pen);
    legend_.show_series(chart()->series());
}

void SweepChart::space_frequency_ticks()
{
    // About as many labels as the plot's width holds whole, at most six.
    const double span = x_->max() - x_->min();
    // The plot takes the view's width less the axes' titles and labels.
    const int labels = std::clamp((width() - 130) / kPixelsPerFrequencyTick, 2, 6);
    if (span > 0)
        x_->setTickInterval(round_step(span / labels));
}

void SweepChart::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    space_frequency_ticks();
    legend_.place();
}
