// The analysis window with a measurement: the modelled sweep exported as a
// Touchstone file, a measured .s1p loaded (through Qt's own file dialog,
// typed key by key) and drawn beside the model, the resonances side by side
// and the trim advice, all on the real nec2c.
#include "analysis/touchstone.h"
#include "ui/analysis_window.h"
#include "ui/sheet_units.h"
#include "ui/sweep_chart.h"
#include "window_fixture.h"

#include <QApplication>
#include <QChartView>
#include <QFileDialog>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

namespace {

// The measurement the window is shown in these tests: written by
//   halvane --batch --driven 2.69468 sweep --points 41 --touchstone FILE
// (nec2c 1.3): the main window's starting model with its driven loop 1 %
// longer (2.668 m x 1.01 half side), swept from 13.79625 to 14.50375 MHz.
const char kLongerLoop[] = "measured-driven-1pc-longer.s1p";

struct MeasuredFixture : WindowFixture {
    MeasuredFixture()
    {
        window.show();
        window.findChild<QAction*>("actionSweepPattern")->trigger();
        analysis = window.findChild<AnalysisWindow*>();
        analysis->show_failure = [this](const QString& message) { shown_failures << message; };
    }

    bool update_and_wait()
    {
        QTest::mouseClick(analysis->findChild<QPushButton*>("buttonUpdate"), Qt::LeftButton);
        QSignalSpy finished(&analysis->engine(), &AnalysisEngine::finished);
        return analysis->engine().running() && finished.wait(20000);
    }

    // Waits for the trim advice (the runs of the model it needs).
    bool trim_ended()
    {
        if (!analysis->trim_engine().running())
            return true;
        QSignalSpy finished(&analysis->trim_engine(), &TrimEngine::finished);
        return finished.wait(30000);
    }

    QLineSeries* series(const char* chart, const char* name) const { return chart_series(analysis, chart, name); }

    QString measurement_text() const { return analysis->findChild<QLabel*>("labelMeasurement")->text(); }

    AnalysisWindow* analysis = nullptr;
    QStringList shown_failures;
};

// Types the text into the dialog key by key as a keyboard does: each key
// goes to the dialog's window, which hands it to the focused field.
void type_into_window(QWindow* window, const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

} // namespace

class AnalysisMeasuredTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void measurementLoadedThroughTheFileDialog();
    void unreadableFileIsNamedWithItsLine();
    void measurementOutOfReachSaysSo();
    void exportedTouchstoneReadsBack();
};

void AnalysisMeasuredTest::initTestCase()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    use_test_settings();
    save_sheet_units(LengthUnits::Metres);
}

void AnalysisMeasuredTest::measurementLoadedThroughTheFileDialog()
{
    MeasuredFixture m;
    QVERIFY(m.update_and_wait());
    const QString path = m.dir.filePath("analyser.s1p");
    QVERIFY(QFile::copy(fixture_path(kLongerLoop), path));

    // Qt's own dialog, worked from the keyboard once it is up and in front.
    bool typed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog)
            return;
        poll.stop();
        typed = true;
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        type_into_window(dialog->windowHandle(), path);
        QCOMPARE(edit->text(), path);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    poll.start(10);
    // Closes a dialog that took no keys rather than hang the test.
    QTimer::singleShot(8000, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    QTest::mouseClick(m.analysis->findChild<QPushButton*>("buttonLoadMeasured"), Qt::LeftButton);
    QVERIFY(typed);
    QVERIFY2(m.shown_failures.isEmpty(), qPrintable(m.shown_failures.join('\n')));

    // Beside the model on both plots, each with its own legend entry.
    const struct {
        const char* chart;
        const char* series;
        const char* legend;
    } measured[] = {{"chartSwr", "seriesSwrMeasured", "Measured"},
                    {"chartImpedance", "seriesResistanceMeasured", "R measured"},
                    {"chartImpedance", "seriesReactanceMeasured", "X measured"}};
    for (const auto& s : measured) {
        QLineSeries* series = m.series(s.chart, s.series);
        QVERIFY2(series, s.series);
        QCOMPARE(series->count(), 41);
        QCOMPARE(series->name(), QString(s.legend));
        const auto* view = m.analysis->findChild<SweepChart*>(s.chart);
        const QString legend = view->legend().plain_text();
        QVERIFY2(legend.contains(QString(s.legend)), qPrintable(legend));
    }
    QVERIFY(m.series("chartSwr", "seriesSwr"));
    const TouchstoneReading file = read_touchstone_file(path);
    QCOMPARE(m.series("chartImpedance", "seriesReactanceMeasured")->at(10).y(), file.points[10].z.imag());

    QVERIFY(m.trim_ended());
    const QString text = m.measurement_text();
    QVERIFY2(text.contains("Measured: analyser.s1p, 41 points from 13.79625 to 14.50375 MHz."), qPrintable(text));
    // The longer loop resonates about 1 % lower than the model.
    static const QRegularExpression zero("Zero reactance: measured (\\d+\\.\\d+) MHz; model (\\d+\\.\\d+) MHz");
    const QRegularExpressionMatch match = zero.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    const double ratio = match.captured(1).toDouble() / match.captured(2).toDouble();
    QVERIFY2(ratio > 0.985 && ratio < 0.995, qPrintable(text));
    QVERIFY2(text.contains("Lowest SWR at 50 Ω: measured "), qPrintable(text));
    // 1 % of a 5.336 m side is 5.3 cm; the model's own small miss of 14.15
    // MHz moves the advice by a millimetre or two.
    static const QRegularExpression advice(
        "Trim: .*shorten each side of the driven loop by (\\d+\\.\\d) cm \\(the whole loop by (\\d+\\.\\d) cm\\)");
    const QRegularExpressionMatch trim = advice.match(text);
    QVERIFY2(trim.hasMatch(), qPrintable(text));
    QVERIFY2(qAbs(trim.captured(1).toDouble() - 5.34) < 0.4, qPrintable(text));
    QVERIFY2(qAbs(trim.captured(2).toDouble() - 4 * trim.captured(1).toDouble()) < 0.15, qPrintable(text));

    // A new run of the model keeps the measurement beside it.
    QVERIFY(m.update_and_wait());
    QVERIFY(m.series("chartSwr", "seriesSwrMeasured"));
    QVERIFY(m.trim_ended());
    QVERIFY2(m.measurement_text().contains("shorten each side of the driven loop by"),
             qPrintable(m.measurement_text()));

    // The builder turns the sheet to feet and inches; back in this window,
    // the advice is in them.
    save_sheet_units(LengthUnits::FeetInches);
    m.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m.window));
    m.analysis->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m.analysis));
    QTRY_VERIFY2_WITH_TIMEOUT(m.measurement_text().contains(QString::fromUtf8("″ (the whole loop by ")),
                              qPrintable(m.measurement_text()), 20000);
    save_sheet_units(LengthUnits::Metres);
}

void AnalysisMeasuredTest::unreadableFileIsNamedWithItsLine()
{
    MeasuredFixture m;
    QVERIFY(m.update_and_wait());
    const QString path = m.dir.filePath("cut.s1p");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("! analyser\n# MHz S RI R 50\n14.0 0.1 0.2\n14.1 0.1\n");
    file.close();
    m.analysis->choose_measured_file = [&](const FileDialogRequest& request) {
        // Offered with the one-port filter first.
        [&] { QVERIFY(request.filter.startsWith("Touchstone one-port file|*.s1p")); }();
        return path;
    };
    QTest::mouseClick(m.analysis->findChild<QPushButton*>("buttonLoadMeasured"), Qt::LeftButton);
    QCOMPARE(m.shown_failures.size(), 1);
    QVERIFY2(m.shown_failures[0].contains("cut.s1p could not be read. Line 4: "), qPrintable(m.shown_failures[0]));
    QVERIFY(!m.series("chartSwr", "seriesSwrMeasured"));
    QVERIFY(m.analysis->findChild<QLabel*>("labelMeasurement")->isHidden());
}

void AnalysisMeasuredTest::measurementOutOfReachSaysSo()
{
    MeasuredFixture m;
    QVERIFY(m.update_and_wait());
    // A resistor, not an antenna: the reactance never crosses zero and the
    // SWR has no lowest point.
    const QString path = m.dir.filePath("resistor.s1p");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# MHz Z RI R 50\r\n13.9 2 0.1\r\n14.1 2.1 0.12\r\n14.3 2.2 0.14\r\n");
    file.close();
    m.analysis->load_measured(path);
    QVERIFY(m.shown_failures.isEmpty());
    QCOMPARE(m.series("chartImpedance", "seriesResistanceMeasured")->count(), 3);
    QVERIFY(m.trim_ended());
    const QString text = m.measurement_text();
    QVERIFY2(text.contains("Zero reactance: measured none; model "), qPrintable(text));
    QVERIFY2(!text.contains("each side of the driven loop by"), qPrintable(text));
    QVERIFY2(text.contains("Trim: ") && text.section("Trim: ", 1).size() > 20, qPrintable(text));
    QCOMPARE(m.analysis->trim_engine().solver_runs(), 0);
}

void AnalysisMeasuredTest::exportedTouchstoneReadsBack()
{
    MeasuredFixture m;
    QVERIFY(m.update_and_wait());
    QTemporaryDir out;
    QList<FileDialogRequest> requests;
    m.analysis->choose_export_file = [&](const FileDialogRequest& request) {
        requests << request;
        return out.filePath("model.s1p");
    };
    m.analysis->findChild<QAction*>("actionExportSweepS1p")->trigger();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].proposed_name, QString("sweep-14.15MHz.s1p"));
    QVERIFY(requests[0].filter.startsWith("Touchstone file|*.s1p"));
    QVERIFY(read_file(out.filePath("model.s1p")).contains("\r\n# MHz S RI R 50\r\n"));

    // Loaded back as a measurement: the model's own points, no trim.
    m.analysis->load_measured(out.filePath("model.s1p"));
    const QList<SweepPoint>& sweep = m.analysis->result().sweep;
    QLineSeries* r = m.series("chartImpedance", "seriesResistanceMeasured");
    QVERIFY(r);
    QCOMPARE(r->count(), sweep.size());
    for (int i = 0; i < sweep.size(); ++i) {
        QVERIFY(qAbs(r->at(i).x() - sweep[i].frequency) < 1e-9);
        QVERIFY2(qAbs(r->at(i).y() - sweep[i].z.real()) < 1e-3 * std::abs(sweep[i].z), qPrintable(QString::number(i)));
    }
    QVERIFY(m.trim_ended());
    const QString text = m.measurement_text();
    static const QRegularExpression zero("Zero reactance: measured (\\d+\\.\\d+) MHz; model (\\d+\\.\\d+) MHz");
    const QRegularExpressionMatch match = zero.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    QCOMPARE(match.captured(1), match.captured(2));
}

int main(int argc, char** argv)
{
    // Qt's own dialog, whatever desktop theme the environment names.
    qputenv("QT_QPA_PLATFORMTHEME", QByteArray());
    QApplication app(argc, argv);
    AnalysisMeasuredTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_analysis_measured.moc"
