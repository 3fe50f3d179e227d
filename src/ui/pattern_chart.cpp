#include "ui/pattern_chart.h"

#include "analysis/analysis_text.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QPolarChart>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

PatternChart::PatternChart(const QString& title, QWidget* parent) : QChartView(new QPolarChart, parent), title_(title)
{
    setRenderHint(QPainter::Antialiasing);
    auto* polar = static_cast<QPolarChart*>(chart());
    polar->setTitle(title_);
    polar->legend()->hide();
    // Every 30 degrees, labelled on the spokes; 360 is drawn at the top as 0.
    angle_ = new QCategoryAxis;
    angle_->setRange(0, 360);
    angle_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int a = 30; a <= 360; a += 30)
        angle_->append(QStringLiteral("%1°").arg(a % 360), a);
    gain_ = new QValueAxis;
    gain_->setLabelFormat(QStringLiteral("%.0f"));
    gain_->setRange(-30, 10);
    gain_->setTickCount(5);
    // The ring labels would stand on the 0° spoke, on the forward lobe; the
    // title names the rings instead.
    gain_->setLabelsVisible(false);
    polar->addAxis(angle_, QPolarChart::PolarOrientationAngular);
    polar->addAxis(gain_, QPolarChart::PolarOrientationRadial);
}

void PatternChart::clear()
{
    chart()->removeAllSeries();
    chart()->setTitle(title_);
}

void PatternChart::show_cut(const PatternCutResult& cut)
{
    clear();
    if (cut.polar.isEmpty())
        return;
    // The outer ring on a whole 10 dB above the largest gain, the centre kDepth below it.
    double top = -HUGE_VAL;
    for (const PolarPoint& p : cut.polar)
        top = std::max(top, p.gain);
    top = std::ceil(top / 10) * 10;
    gain_->setRange(top - kDepth, top);

    // In angle order, so that neighbouring points are a degree apart and the
    // curve closes through 360.
    QList<PolarPoint> points = cut.polar;
    std::stable_sort(points.begin(), points.end(),
                     [](const PolarPoint& a, const PolarPoint& b) { return a.angle < b.angle; });
    QList<QPointF> drawn;
    for (const PolarPoint& p : points)
        drawn << QPointF(p.angle, std::max(p.gain, top - kDepth));
    drawn << QPointF(360, drawn.first().y());

    auto* series = new QLineSeries;
    series->setObjectName(QStringLiteral("seriesPattern"));
    series->setName(QStringLiteral("Gain (dBi)"));
    series->replace(drawn);
    QPen pen(QColor(0x20, 0x4a, 0x87));
    pen.setWidthF(2);
    series->setPen(pen);
    chart()->addSeries(series);
    series->attachAxis(angle_);
    series->attachAxis(gain_);
    QString figures = pattern_figures_text(cut.figures);
    figures += QStringLiteral("%1rings %2 dB apart, the outer one %3 dBi")
                   .arg(figures.isEmpty() ? QString() : QStringLiteral("; "))
                   .arg(kDepth / (gain_->tickCount() - 1))
                   .arg(top);
    chart()->setTitle(title_ + QStringLiteral("<br>") + figures);
}
