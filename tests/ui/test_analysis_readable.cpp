// The analysis window read as a user reads it: axis labels that tell their
// ticks apart, the fields wide enough for their numbers on a small screen,
// no label on the pattern's trace, an idle progress bar out of sight, and a
// director model's gain named as the main window names it. Real nec2c.
#include "test_support.h"
#include "ui/analysis_window.h"
#include "ui/sweep_chart.h"
#include "window_fixture.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QValueAxis>
#include <QtTest>

namespace {

struct ReadableFixture : WindowFixture {
    ReadableFixture()
    {
        window.show();
        window.findChild<QAction*>("actionSweepPattern")->trigger();
        analysis = window.findChild<AnalysisWindow*>();
    }

    bool update_and_wait()
    {
        QTest::mouseClick(analysis->findChild<QPushButton*>("buttonUpdate"), Qt::LeftButton);
        QSignalSpy finished(&analysis->engine(), &AnalysisEngine::finished);
        return analysis->engine().running() && finished.wait(20000);
    }

    QChart* chart(const char* name) const { return analysis->findChild<QChartView*>(name)->chart(); }

    AnalysisWindow* analysis = nullptr;
};

// The labels a value axis with fixed ticks writes.
QStringList tick_labels(const QValueAxis* axis)
{
    QStringList labels;
    const int n = axis->tickCount();
    for (int i = 0; i < n; ++i) {
        const double value = axis->min() + i * (axis->max() - axis->min()) / (n - 1);
        labels << QString::asprintf(axis->labelFormat().toLatin1().constData(), value);
    }
    return labels;
}

QValueAxis* axis_at(QChart* chart, Qt::Alignment side)
{
    const QList<QAbstractAxis*> axes =
        chart->axes(side == Qt::AlignLeft || side == Qt::AlignRight ? Qt::Vertical : Qt::Horizontal);
    for (QAbstractAxis* axis : axes)
        if (axis->alignment() == side)
            return qobject_cast<QValueAxis*>(axis);
    return nullptr;
}

} // namespace

class AnalysisReadableTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void smallRangeTicksDiffer();
    void directorModel();
    void smallScreen();
    void legendsWhole();
};

void AnalysisReadableTest::initTestCase()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void AnalysisReadableTest::smallRangeTicksDiffer()
{
    // The F/B of a director model seen over a dB or two across the sweep:
    // the axis takes half-dB ticks from 3 to 5 dB, which whole-number labels
    // would read 3, 4, 4, 4, 5 (the left axis: 0.1 dB ticks).
    SweepChart chart(QStringLiteral("Forward gain and F/B"), QStringLiteral("Forward gain (dBi)"), "%.1f",
                     QStringLiteral("F/B (dB)"));
    chart.resize(400, 300);
    chart.add_series(QStringLiteral("seriesForwardGain"), QStringLiteral("Gain"),
                     {QPointF(13.8, 6.1), QPointF(14.15, 6.4), QPointF(14.5, 6.2)});
    chart.add_series(QStringLiteral("seriesFrontToBack"), QStringLiteral("F/B"),
                     {QPointF(13.8, 3.1), QPointF(14.15, 4.6), QPointF(14.5, 3.4)}, true);
    chart.finish(13.8, 14.5, 14.15, QStringLiteral("Design 14.15 MHz"));
    for (Qt::Alignment side : {Qt::AlignLeft, Qt::AlignRight}) {
        const QStringList labels = tick_labels(axis_at(chart.chart(), side));
        QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    }
}

void AnalysisReadableTest::directorModel()
{
    ReadableFixture r;
    // A director 2.55 m half side, 2 m ahead of a 2.7 m driven loop (the
    // third model of deck-structures-14.0-14.35.txt): its F/B runs over a
    // few dB only across the sweep.
    r.type_into("Text5", "2.7");
    r.type_into("Text6", "2.55");
    r.type_into("Text7", "2");
    QVERIFY(r.update_and_wait());

    QValueAxis* fb = axis_at(r.chart("chartGain"), Qt::AlignRight);
    QVERIFY(fb);
    QVERIFY2(fb->max() - fb->min() < 20, qPrintable(QString("%1 to %2").arg(fb->min()).arg(fb->max())));
    const QStringList labels = tick_labels(fb);
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
    for (QValueAxis* axis :
         {axis_at(r.chart("chartGain"), Qt::AlignLeft), axis_at(r.chart("chartImpedance"), Qt::AlignLeft)}) {
        const QStringList left = tick_labels(axis);
        QCOMPARE(QSet<QString>(left.begin(), left.end()).size(), left.size());
    }

    // The window calls it the forward gain; the main window shows the same
    // number as its Reverse Gain.
    const QString figures = r.analysis->findChild<QLabel*>("labelFigures")->text();
    QVERIFY2(figures.contains("dBi towards the director (the main window's Reverse Gain)"), qPrintable(figures));
}

void AnalysisReadableTest::smallScreen()
{
    ReadableFixture r;
    r.analysis->resize(1024, 700);
    QVERIFY(QTest::qWaitForWindowExposed(r.analysis));
    auto* progress = r.analysis->findChild<QProgressBar*>("progress");
    QVERIFY(progress->isHidden());
    QVERIFY(r.update_and_wait());
    QVERIFY(progress->isHidden());

    // The start and stop fields show their whole numbers.
    for (const char* name : {"editStart", "editStop"}) {
        auto* edit = r.analysis->findChild<QLineEdit*>(name);
        QCOMPARE(edit->text().size(), 8); // 13.79625, 14.50375
        QVERIFY2(edit->width() - 8 > edit->fontMetrics().horizontalAdvance(edit->text()),
                 qPrintable(QString("%1: %2 px").arg(name).arg(edit->width())));
    }
    // Frequency labels with room for each, so none is cut short ("13…").
    for (const char* name : {"chartSwr", "chartImpedance", "chartGain"}) {
        QChart* chart = r.chart(name);
        QValueAxis* x = axis_at(chart, Qt::AlignBottom);
        const double ticks = (x->max() - x->min()) / x->tickInterval();
        const double room = chart->plotArea().width() / ticks;
        const int label = QFontMetrics(x->labelsFont()).horizontalAdvance(QStringLiteral("14.15"));
        QVERIFY2(room > label + 10,
                 qPrintable(QString("%1: %2 px a tick for %3 px labels").arg(name).arg(room).arg(label)));
        QVERIFY(ticks >= 2);
    }
    // The rings' gains are in the title, not on the forward lobe.
    for (const char* name : {"chartAzimuth", "chartElevation"}) {
        QChart* chart = r.chart(name);
        bool radial_labels = false;
        for (QAbstractAxis* axis : chart->axes())
            radial_labels = radial_labels || (axis->type() == QAbstractAxis::AxisTypeValue && axis->labelsVisible());
        QVERIFY2(!radial_labels, name);
        QVERIFY2(chart->title().contains("rings 10 dB apart, the outer one 10 dBi"), qPrintable(chart->title()));
    }
}

void AnalysisReadableTest::legendsWhole()
{
    // The longest legends (a measurement beside the model) on a 1280 px
    // screen, where each plot is about 400 px wide: every name whole, on as
    // many lines as it takes, below the plot.
    ReadableFixture r;
    r.analysis->resize(1280, 980);
    QVERIFY(QTest::qWaitForWindowExposed(r.analysis));
    r.analysis->load_measured(fixture_path("measured-driven-1pc-longer.s1p"));
    QVERIFY(r.update_and_wait());
    const struct {
        const char* chart;
        QStringList names;
    } charts[] = {{"chartSwr", {"Direct", "Via 75 Ω λ/4", "Measured", "2:1", "Design 14.15 MHz"}},
                  {"chartImpedance", {"R", "X", "R measured", "X measured", "Design 14.15 MHz"}},
                  {"chartGain", {"Gain", "F/B", "Design 14.15 MHz"}}};
    for (const auto& c : charts) {
        auto* view = r.analysis->findChild<SweepChart*>(c.chart);
        view->grab(); // lays the chart out as drawn
        QVERIFY2(view->width() < 450, qPrintable(QString::number(view->width())));
        const QString legend = view->legend().plain_text();
        for (const QString& name : c.names)
            QVERIFY2(legend.contains(name), qPrintable(c.chart + (": " + legend)));
        // No text drawn on the chart is cut short, and the legend covers none.
        const QGraphicsTextItem* legend_item = view->legend().item();
        const QRectF place = legend_item->sceneBoundingRect();
        for (QGraphicsItem* item : view->scene()->items()) {
            QString text;
            if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
                text = t->toPlainText();
            else if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                text = t->text();
            if (!item->isVisible() || text.isEmpty() || item == legend_item)
                continue;
            QVERIFY2(!text.endsWith("...") && !text.contains(QChar(0x2026)), qPrintable(text));
            QVERIFY2(!item->sceneBoundingRect().intersects(place), qPrintable(c.chart + (": " + text)));
        }
        // Inside the chart, under the plot.
        QVERIFY(view->chart()->sceneBoundingRect().contains(place));
        QVERIFY(place.top() > view->chart()->plotArea().bottom());
    }
}

QTEST_MAIN(AnalysisReadableTest)
#include "test_analysis_readable.moc"
