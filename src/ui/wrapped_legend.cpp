/*
 * Writes the legend as rich text into one text item that is a child of the chart. show_series and
 * clear replace the text, and both end in place, which wraps it to the chart's width, sets it at
 * the bottom edge and widens the bottom margin by its height. That margin is counted from the one
 * found at construction, so repeated calls do not add up.
 */
#include "ui/wrapped_legend.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QTextDocument>

namespace {

// The sample line: solid, or broken for a dashed or dotted pen.
QString sample(const QPen& pen)
{
    return pen.style() == Qt::SolidLine ? QStringLiteral("━━") : QStringLiteral("╍╍");
}

QString entry(const QLineSeries& series)
{
    // Escaping comes before the spaces are replaced; the other way round, the entities put in for
    // them would be escaped too and show as text.
    QString name = series.name().toHtmlEscaped();
    name.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    return QStringLiteral("<span style=\"color:%1\">%2</span>&nbsp;%3")
        .arg(series.pen().color().name(), sample(series.pen()), name);
}

constexpr int kSideMargin = 12;

} // namespace

WrappedLegend::WrappedLegend(QChart* chart)
    : chart_(chart),
      item_(new QGraphicsTextItem(chart)),
      bottom_margin_(chart->margins().bottom())
{
    chart_->legend()->hide();
    item_->setObjectName(QStringLiteral("legend"));
    item_->setFont(chart_->legend()->font());
    item_->setDefaultTextColor(chart_->legend()->labelColor());
    item_->document()->setDocumentMargin(0);
}

void WrappedLegend::show_series(const QList<QAbstractSeries*>& series)
{
    QStringList entries;
    for (QAbstractSeries* s : series) {
        // A series that is not a line, or has no name, gets no entry.
        const auto* line = qobject_cast<QLineSeries*>(s);
        if (line && !line->name().isEmpty())
            entries << entry(*line);
    }
    // Two fixed spaces and a breakable one between entries.
    item_->setHtml(QStringLiteral("<div align=\"center\">%1</div>").arg(entries.join(QStringLiteral("&nbsp;&nbsp; "))));
    place();
}

void WrappedLegend::clear()
{
    item_->setHtml(QString());
    place();
}

void WrappedLegend::place()
{
    const QRectF area = chart_->rect();
    item_->setTextWidth(std::max(0.0, area.width() - 2 * kSideMargin));
    // An empty document still measures one line high, so it is counted as 0 and the plot gets its
    // room back.
    const double height = item_->document()->isEmpty() ? 0 : item_->boundingRect().height();
    item_->setPos(area.left() + kSideMargin, area.bottom() - height - kSideMargin);
    QMargins margins = chart_->margins();
    margins.setBottom(bottom_margin_ + int(std::ceil(height)));
    if (margins != chart_->margins()) {
        chart_->setMargins(margins);
        // Now, so that a picture taken straight after shows the plot moved up.
        if (chart_->layout())
            chart_->layout()->activate();
    }
}

QString WrappedLegend::plain_text() const
{
    return item_->document()->toPlainText();
}
