/*
 * Drives the analysis window through its own buttons, fields and menu actions and checks what it
 * then shows, plots, writes or refuses. Each test builds a fresh fixture, so no state passes from
 * one to the next. Input goes in as typed keys and clicks, Update starts the engine, and the test
 * then reads labels, chart series and the stored result. Where a failure, a delay or proof of a
 * refused run is wanted, the session's solver is swapped before Update is pressed. The file dialog
 * and the failure message are replaced by callbacks that record their calls.
 */
#include "analysis/analysis_text.h"
#include "base/number_forms.h"
#include "ui/analysis_window.h"
#include "ui/main_menu.h"
#include "window_fixture.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// A main window with its analysis window open, both on the real nec2c.
struct AnalysisFixture : WindowFixture {
    // The order matters: the menu action opens the analysis window, so it can be looked up only
    // after the trigger. The two callbacks go in before any test can export, which keeps a dialog
    // from stopping an unattended run.
    AnalysisFixture()
    {
        window.show();
        window.findChild<QAction*>("actionSweepPattern")->trigger();
        analysis = window.findChild<AnalysisWindow*>();
        // Stands in for the file dialog: it notes what was proposed and answers with the path the
        // test has put in next_export.
        analysis->choose_export_file = [this](const FileDialogRequest& request) {
            requests << request;
            return next_export;
        };
        analysis->show_failure = [this](const QString& message) { export_failures << message; };
    }

    QLineEdit* edit(const char* name) const { return analysis->findChild<QLineEdit*>(name); }
    QLabel* label(const char* name) const { return analysis->findChild<QLabel*>(name); }
    // Sends mouse events instead of calling the slot, so a disabled button stays without effect,
    // as it would for a user.
    void press(const char* name) const { QTest::mouseClick(analysis->findChild<QPushButton*>(name), Qt::LeftButton); }

    // A null result is what the tests take as proof that no such curve is plotted.
    QLineSeries* series(const char* chart, const char* name) const { return chart_series(analysis, chart, name); }

    // Presses Update and waits for the analysis to end.
    bool update_and_wait()
    {
        // A refused Update leaves the engine idle, and returning false at once spares the full 10
        // s wait. The spy can be made after the press because no event loop turns between the
        // running check and the wait. The result is also false when the run outlasts the timeout.
        press("buttonUpdate");
        if (!analysis->engine().running())
            return false;
        QSignalSpy finished(&analysis->engine(), &AnalysisEngine::finished);
        return finished.wait(10000);
    }

    // The solver's input and output files still lying in the test's folder; the list is empty once
    // a run has cleaned up after itself.
    QStringList scratch_files() const { return QDir(dir.path()).entryList({"i.txt", "o.txt"}, QDir::Files); }

    // A solver that leaves a mark when it runs.
    QString marking_solver()
    {
        const QString path = dir.filePath("marking-solver");
        // The path is quoted for the shell, so a temporary folder with spaces in its name still
        // works. The script writes no output file: it serves only to show whether a solver was
        // started.
        write_executable(path, "#!/bin/sh\ntouch '" + dir.filePath("solver-ran").toUtf8() + "'\n");
        return path;
    }

    AnalysisWindow* analysis = nullptr;
    QList<FileDialogRequest> requests;
    // Set this before triggering an export action, since the callback reads it during the trigger.
    QString next_export;
    QStringList export_failures;
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data feeds its rows
// to the slot of the same name without the ending, so the two must be renamed together.
class AnalysisWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menuOpensOneNonModalWindow();
    void followsTheDesignAsItIsTyped();
    void updatePlotsTheSweepAndThePattern();
    void figuresAgreeWithRunOnce();
    void cancelEndsTheSolvers();
    void badInputIsShownAtItsFieldAndNothingRuns_data();
    void badInputIsShownAtItsFieldAndNothingRuns();
    void solverFailureIsShown();
    void failedUpdateKeepsTheLastPlots();
    void exportsReadBack();
    void mainWindowStaysUsableWhileItRuns();
    void noInputWhileAMainWindowCommandRuns();
};

// A failure here makes Qt Test skip all the other tests, so a missing solver gives one clear
// message and not a row of timeouts.
void AnalysisWindowTest::initTestCase()
{
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
}

void AnalysisWindowTest::menuOpensOneNonModalWindow()
{
    WindowFixture w;
    auto* menu = w.window.menuBar()->findChild<QMenu*>("menuAnalysis");
    QVERIFY(menu);
    QCOMPARE(without_mnemonic(menu->title()), QString("Analysis"));
    // Between File and Help.
    const QList<QAction*> menus = w.window.menuBar()->actions();
    // The count pins the neighbours: with three menus, index 1 is the middle one.
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[1], menu->menuAction());
    QAction* action = menu->findChild<QAction*>("actionSweepPattern");
    QVERIFY(action);
    QCOMPARE(without_mnemonic(action->text()), QString("Sweep and Pattern…"));
    QCOMPARE(action->shortcut(), QKeySequence("Ctrl+Shift+A"));

    w.window.show();
    // The shortcut is sent as a key press to the main window, which has to be on screen first to
    // receive it.
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTest::keyClick(&w.window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    auto* analysis = w.window.findChild<AnalysisWindow*>();
    QVERIFY(analysis);
    QTRY_VERIFY(analysis->isVisible());
    QVERIFY(!analysis->isModal());
    QCOMPARE(analysis->windowModality(), Qt::NonModal);
    // The defaults: the design frequency +- 2.5 %, 41 points, 50 and 75 ohms.
    QCOMPARE(analysis->findChild<QLineEdit*>("editStart")->text(), QString("13.79625"));
    // 14.15 × 0.975 = 13.79625 and 14.15 × 1.025 = 14.50375.
    QCOMPARE(analysis->findChild<QLineEdit*>("editStop")->text(), QString("14.50375"));
    QCOMPARE(analysis->findChild<QLineEdit*>("editPoints")->text(), QString("41"));
    QCOMPARE(analysis->findChild<QComboBox*>("comboZ0")->currentText(), QString("50"));
    QCOMPARE(analysis->findChild<QComboBox*>("comboZ0")->isEditable(), true);
    QCOMPARE(analysis->findChild<QLineEdit*>("editZq")->text(), QString("75"));

    // A second trigger must bring back the window already open, so the count of child windows
    // stays at 1.
    action->trigger();
    QCOMPARE(w.window.findChildren<AnalysisWindow*>().size(), 1);
    // The main window still takes input with it open.
    w.type_into("Text7", "3.2");
    QCOMPARE(w.text("Text7"), QString("3.2"));
}

void AnalysisWindowTest::followsTheDesignAsItIsTyped()
{
    AnalysisFixture a;
    // The spy is set up before the typing, or the signals sent during it would be missed.
    QSignalSpy designs(&a.window, &MainWindow::designChanged);
    a.type_into("Text9", "21.2");
    QVERIFY(!designs.isEmpty());
    // Typing can announce several designs on the way to 21.2, so only the last one is compared.
    QCOMPARE(designs.last().at(0).value<QuadDesign>().frequency, 21.2);
    a.type_into("Text6", "2.5"); // smaller than the driven loop
    // 2.5 m is below the driven loop's 2.668 m, which is why the sentence must call the second
    // loop a director.
    QCOMPARE(a.label("labelModel")->text(),
             QString("Model from the main window: 21.2 MHz, wire radius 0.001 m, half sides 2.668 m (driven) and "
                     "2.5 m (director), spacing 3 m. Free space, perfect wire."));
    // The range follows the design frequency while it was never typed.
    QCOMPARE(a.edit("editStart")->text(), QString("20.67"));
    // 21.2 × 0.975 = 20.67 and 21.2 × 1.025 = 21.73.
    QCOMPARE(a.edit("editStop")->text(), QString("21.73"));
    // Update analyses the design shown, not an earlier one.
    QVERIFY(a.update_and_wait());
    QCOMPARE(a.analysis->result().model.frequency, 21.2);
    QCOMPARE(a.analysis->result().model.second, 2.5);
}

void AnalysisWindowTest::updatePlotsTheSweepAndThePattern()
{
    AnalysisFixture a;
    QVERIFY(a.update_and_wait());
    QCOMPARE(a.label("labelStatus")->text().left(8), QString("Done in "));

    const struct {
        const char* chart;
        const char* series;
    } sweeps[] = {{"chartSwr", "seriesSwr"},
                  {"chartSwr", "seriesSwrMatched"},
                  {"chartImpedance", "seriesResistance"},
                  {"chartImpedance", "seriesReactance"},
                  {"chartGain", "seriesForwardGain"},
                  {"chartGain", "seriesFrontToBack"}};
    for (const auto& s : sweeps) {
        // The pointer is checked first, so a missing curve fails with its name instead of crashing
        // on the next line.
        QLineSeries* series = a.series(s.chart, s.series);
        QVERIFY2(series, s.series);
        QCOMPARE(series->count(), 41);
        QCOMPARE(series->at(0).x(), 13.79625);
        // The far end gets an absolute tolerance of 1e-9 MHz, which leaves room for rounding in a
        // computed last point.
        QVERIFY(qAbs(series->at(40).x() - 14.50375) < 1e-9);
    }
    // The marker stands at the design frequency across the plot.
    for (const char* chart : {"chartSwr", "chartImpedance", "chartGain"}) {
        QLineSeries* marker = a.series(chart, "markerDesign");
        QVERIFY2(marker, chart);
        QCOMPARE(marker->count(), 2);
        QCOMPARE(marker->at(0).x(), 14.15);
        QCOMPARE(marker->at(1).x(), 14.15);
        // The lower end comes first, and the two heights must differ or the marker would have no
        // length.
        QVERIFY(marker->at(0).y() < marker->at(1).y());
        QVERIFY(marker->name().contains("14.15 MHz"));
    }
    // The curves are the result's numbers.
    const AnalysisResult& r = a.analysis->result();
    // Three curves are sampled at different indexes, so a swapped or shifted series would show up.
    // Index 20 is the middle of the 41 points.
    QCOMPARE(a.series("chartImpedance", "seriesResistance")->at(20).y(), r.sweep[20].z.real());
    QCOMPARE(a.series("chartSwr", "seriesSwr")->at(7).y(), r.sweep[7].swr);
    QCOMPARE(a.series("chartGain", "seriesFrontToBack")->at(3).y(), r.sweep[3].front_to_back);

    // Each pattern: 361 directions and the closing point, forward on top.
    for (const char* chart : {"chartAzimuth", "chartElevation"}) {
        QLineSeries* pattern = a.series(chart, "seriesPattern");
        QVERIFY2(pattern, chart);
        // Indexes run from 0 to 361, so the closing point is index 361 and carries 360 degrees.
        QCOMPARE(pattern->count(), 362);
        QCOMPARE(pattern->at(0).x(), 0.0);
        QCOMPARE(pattern->at(361).x(), 360.0);
        auto* view = a.analysis->findChild<QChartView*>(chart);
        QVERIFY2(view->chart()->title().contains("worst front-to-rear"), qPrintable(view->chart()->title()));
    }
    // Drawn at 0: the forward gain, phi 180 of the reflector design.
    QCOMPARE(a.series("chartAzimuth", "seriesPattern")->at(0).y(), r.design.forward_gain);
    // The rows are one degree apart from phi 0, so row 180 is phi 180. The plot turns the pattern
    // by half a circle, which puts that row at angle 0. A director design would have its forward
    // side elsewhere.
    QCOMPARE(r.design.forward_gain, r.azimuth.rows[180].gain);
    QCOMPARE(r.azimuth.rows[180].phi, 180.0);

    const QString figures = a.label("labelFigures")->text();
    QVERIFY2(figures.contains("2:1 SWR bandwidth at 50 Ω: "), qPrintable(figures));
    QVERIFY2(figures.contains("F/B ≥ 20 dB: "), qPrintable(figures));
    QVERIFY2(figures.contains("Through a 75 Ω quarter-wave section"), qPrintable(figures));
    // Checked after a successful run: the solver's files must not stay behind in the working
    // folder.
    QVERIFY(a.scratch_files().isEmpty());
}

void AnalysisWindowTest::figuresAgreeWithRunOnce()
{
    AnalysisFixture a;
    // A model of its own, typed into the main window's boxes.
    a.type_into("Text9", "14.2");
    a.type_into("Text5", "2.62");
    a.type_into("Text6", "2.79");
    a.type_into("Text7", "2.5");
    // The click returns only when Run once has ended, so the boxes can be read straight after it.
    a.click("Command4");
    QVERIFY(a.failures.isEmpty());
    const QString resistance = a.text("Text3");
    const QString reactance = a.text("Text4");
    // The second loop is the larger one here (2.79 against 2.62), a reflector, so the forward gain
    // is the figure in Text1.
    const QString forward = a.text("Text1");
    QVERIFY(!resistance.isEmpty());

    // The range was never typed, so it follows the new design frequency.
    QVERIFY(a.update_and_wait());
    // 14.2 × 0.975 = 13.845, formatted by the same function the main window's digits are compared
    // with below.
    QCOMPARE(a.edit("editStart")->text(), general_text(14.2 * 0.975));
    const AnalysisResult& r = a.analysis->result();
    QCOMPARE(r.model.frequency, 14.2);
    // The same digits as the report's feed row gave Run once.
    QCOMPARE(general_text(r.design.z.real()), resistance);
    // Compared as text, without a tolerance: one differing digit between the two routes to the
    // solver fails the test.
    QCOMPARE(general_text(r.design.z.imag()), reactance);
    QCOMPARE(general_text(r.design.forward_gain), forward);
    const QString figures = a.label("labelFigures")->text();
    // Built from the main window's text and not from the analysis result, so the figures line is
    // itself tied to Run once.
    const QString z = impedance_text({number_from_text(resistance), number_from_text(reactance)});
    QVERIFY2(figures.startsWith("At 14.200 MHz: Z = " + z + ", SWR "), qPrintable(figures));
    QVERIFY2(figures.contains("gain " + QString::number(number_from_text(forward), 'f', 2) + " dBi"),
             qPrintable(figures));
    QCOMPARE(a.series("chartSwr", "markerDesign")->at(0).x(), 14.2);
}

void AnalysisWindowTest::cancelEndsTheSolvers()
{
    AnalysisFixture a;
    // A slow solver is needed so that both processes are still alive when Cancel is pressed; nec2c
    // might have ended by then.
    a.use_slow_solver(30);
    a.press("buttonUpdate");
    QVERIFY(a.analysis->engine().running());
    // The ids are kept before the cancel because the checks after it need them.
    const QList<qint64> pids = a.analysis->engine().solver_process_ids();
    QCOMPARE(pids.size(), 2);
    for (qint64 pid : pids)
        QVERIFY(process_alive(pid));
    QVERIFY(!a.analysis->findChild<QPushButton*>("buttonUpdate")->isEnabled());
    // Gives the solver scripts time to start the processes they run, so the cancel has a whole
    // group to end.
    QTest::qWait(100);
    a.press("buttonCancel");
    for (qint64 pid : pids)
        QTRY_VERIFY_WITH_TIMEOUT(!group_alive(pid), 3000); // a kill reaches the rest of the group a moment later
    QTRY_VERIFY(!a.analysis->engine().running());
    QCOMPARE(a.label("labelStatus")->text(), QString("Cancelled."));
    // This was the first run, so after the cancel there is no earlier curve to keep and the chart
    // stays empty.
    QVERIFY(a.series("chartSwr", "seriesSwr") == nullptr);
    QVERIFY(a.analysis->findChild<QPushButton*>("buttonUpdate")->isEnabled());
}

void AnalysisWindowTest::badInputIsShownAtItsFieldAndNothingRuns_data()
{
    // The input column holds the object name of the box to fill, and its form decides how it is
    // filled: a name starting with "Text" is in the main window, comboZ0 is typed into through its
    // line edit, and others are line edits of the analysis window. A new row needs a name that
    // fits one of these.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("zero frequency") << "Text9"
                                    << "0"
                                    << "errorModel"
                                    << "The design frequency (main window) must be above 0 MHz.";
    QTest::newRow("start 0") << "editStart"
                             << "0"
                             << "errorStart"
                             << "The start frequency must be above 0 MHz.";
    QTest::newRow("start not a number")
        << "editStart"
        << "14,1"
        << "errorStart"
        << "The start frequency is not a number: \"14,1\". Type 14.1: the decimal point is \".\" whatever the "
           "language setting.";
    // The start field keeps its default in this row, hence the 13.79625 in the sentence: 13 lies
    // below it.
    QTest::newRow("stop below start") << "editStop"
                                      << "13"
                                      << "errorStop"
                                      << "The stop frequency must be above the start frequency (13.79625 MHz).";
    QTest::newRow("one point") << "editPoints"
                               << "1"
                               << "errorPoints"
                               << "A sweep needs at least 2 points.";
    // The limit is 500 points, and 5000 is a whole number well past it, so only the upper bound is
    // at stake.
    QTest::newRow("too many points") << "editPoints"
                                     << "5000"
                                     << "errorPoints"
                                     << "A sweep may hold at most 500 points, so that a run ends within a minute.";
    QTest::newRow("Z0 0") << "comboZ0"
                          << "0"
                          << "errorZ0"
                          << "The reference impedance Z0 must be above 0 Ω.";
    // 1e999 is beyond the largest double, about 1.8e308. It is written as a number all the same,
    // so it gets a sentence of its own and not the one for text that is no number.
    QTest::newRow("Zq infinite") << "editZq"
                                 << "1e999"
                                 << "errorZq"
                                 << "The section's impedance Zq must be a finite number.";
}

void AnalysisWindowTest::badInputIsShownAtItsFieldAndNothingRuns()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, sentence);
    AnalysisFixture a;
    // Installed before the press, so a run that slipped past the checks would leave its mark.
    a.window.session().solver.program = a.marking_solver();
    if (input.startsWith("Text")) {
        a.type_into(qPrintable(input), text);
    } else if (input == "comboZ0") {
        auto* combo = a.analysis->findChild<QComboBox*>("comboZ0");
        // Selecting all first makes the typed text replace the default; otherwise "0" would be
        // added to the "50" there.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), text);
    } else {
        a.edit(qPrintable(input))->selectAll();
        QTest::keyClicks(a.edit(qPrintable(input)), text);
    }
    a.press("buttonUpdate");
    QLabel* error = a.label(qPrintable(label));
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), sentence);
    // The sentence sits next to its field, and no other field has one.
    for (QLabel* other : a.analysis->findChildren<QLabel*>(QRegularExpression("^error")))
        QCOMPARE(other->isVisible(), other == error);
    QVERIFY(!a.analysis->engine().running());
    // Time for a solver started by mistake to create its mark; without the wait, its absence would
    // prove little.
    QTest::qWait(100);
    QVERIFY(!QFile::exists(a.dir.filePath("solver-ran")));
    QVERIFY(a.label("labelStatus")->text().startsWith("Nothing was run"));
}

void AnalysisWindowTest::solverFailureIsShown()
{
    AnalysisFixture a;
    const QString solver = a.dir.filePath("failing-solver");
    // The message goes to standard error and the exit code is 2; the status line has to repeat
    // both.
    write_executable(solver, "#!/bin/sh\necho 'FATAL: out of memory' >&2\nexit 2\n");
    a.window.session().solver.program = solver;
    a.press("buttonUpdate");
    // Polling the state also works when the solver has ended very early, where a spy made late
    // could miss the signal.
    QTRY_VERIFY(!a.analysis->engine().running());
    const QString status = a.label("labelStatus")->text();
    QVERIFY2(status.contains("It said: FATAL: out of memory"), qPrintable(status));
    QVERIFY2(status.contains("exit code 2"), qPrintable(status));
    QVERIFY(a.series("chartSwr", "seriesSwr") == nullptr);
}

void AnalysisWindowTest::failedUpdateKeepsTheLastPlots()
{
    AnalysisFixture a;
    QVERIFY(a.update_and_wait());
    QCOMPARE(a.series("chartSwr", "seriesSwr")->count(), 41);
    // Copied as a number, so that the comparison at the end does not depend on the series object
    // surviving the second run.
    const double swr = a.series("chartSwr", "seriesSwr")->at(20).y();
    const QString solver = a.dir.filePath("failing-solver");
    write_executable(solver, "#!/bin/sh\necho 'FATAL: out of memory' >&2\nexit 2\n");
    a.window.session().solver.program = solver;
    // Space on the button presses it from the keyboard, a second way to start an update besides
    // the mouse.
    QTest::keyClick(a.analysis->findChild<QPushButton*>("buttonUpdate"), Qt::Key_Space);
    QTRY_VERIFY(!a.analysis->engine().running());
    const QString status = a.label("labelStatus")->text();
    QVERIFY2(status.contains("It said: FATAL: out of memory"), qPrintable(status));
    QVERIFY2(status.endsWith("The plots show the previous result."), qPrintable(status));
    QVERIFY(a.series("chartSwr", "seriesSwr"));
    QCOMPARE(a.series("chartSwr", "seriesSwr")->count(), 41);
    // The count alone would also fit a redrawn curve, so one value from the first run is compared
    // as well.
    QCOMPARE(a.series("chartSwr", "seriesSwr")->at(20).y(), swr);
}

void AnalysisWindowTest::exportsReadBack()
{
    AnalysisFixture a;
    QVERIFY(a.update_and_wait());
    QTemporaryDir out;

    a.next_export = out.filePath("sweep.csv");
    a.analysis->findChild<QAction*>("actionExportSweepCsv")->trigger();
    QCOMPARE(a.requests.last().proposed_name, QString("sweep-14.15MHz.csv"));
    QList<QByteArray> lines = read_file(a.next_export).split('\n');
    QCOMPARE(lines.first(),
             QByteArray("frequency_MHz,resistance_ohm,reactance_ohm,swr_z0,swr_quarter_wave,"
                        "forward_gain_dBi,back_gain_dBi,front_to_back_dB"));
    // A header, 41 rows, and the empty piece that split leaves after the final line end: 43 in
    // all.
    QCOMPARE(lines.size(), 1 + 41 + 1);
    QCOMPARE(lines.last(), QByteArray());
    for (int i = 1; i <= 41; ++i) {
        const QList<QByteArray> fields = lines[i].split(',');
        QCOMPARE(fields.size(), 8);
        bool ok = false;
        const double mhz = fields[0].toDouble(&ok);
        QVERIFY(ok);
        QVERIFY(qAbs(mhz - a.analysis->result().sweep[i - 1].frequency) < 1e-9);
        QCOMPARE(fields[1].toDouble(), a.analysis->result().sweep[i - 1].z.real());
    }

    a.next_export = out.filePath("pattern.csv");
    a.analysis->findChild<QAction*>("actionExportPatternCsv")->trigger();
    lines = read_file(a.next_export).split('\n');
    QCOMPARE(lines.first(), QByteArray("plane,theta_deg,phi_deg,gain_dBi"));
    // Two planes of 361 directions give 722 rows. The plot's closing point is not exported, or
    // there would be 724.
    QCOMPARE(lines.size(), 1 + 722 + 1);

    const char* pictures[] = {"actionExportSwrPng", "actionExportImpedancePng", "actionExportGainPng",
                              "actionExportAzimuthPng", "actionExportElevationPng"};
    for (const char* action : pictures) {
        a.next_export = out.filePath(QString(action) + ".png");
        a.analysis->findChild<QAction*>(action)->trigger();
        QImage image;
        QVERIFY2(image.load(a.next_export, "PNG"), action);
        QVERIFY(image.width() > 100 && image.height() > 100);
    }
    QVERIFY(a.requests.last().proposed_name.endsWith(".png"));
    // No failure so far, which makes the single one counted below belong to the missing folder.
    QVERIFY(a.export_failures.isEmpty());

    // A folder that does not exist: a message, and nothing written.
    a.next_export = out.filePath("no-such-folder/sweep.csv");
    a.analysis->findChild<QAction*>("actionExportSweepCsv")->trigger();
    QCOMPARE(a.export_failures.size(), 1);
    QVERIFY(a.export_failures[0].contains("could not be written"));
}

void AnalysisWindowTest::mainWindowStaysUsableWhileItRuns()
{
    AnalysisFixture a;
    // The analysis must still be running after Run once has come and gone, so its solver has to be
    // the slower of the two.
    a.use_slow_solver(2);
    a.press("buttonUpdate");
    QVERIFY(a.analysis->engine().running());
    // Run once in the main window, on nec2c itself, while the analysis waits.
    a.window.session().solver.program = real_solver();
    // The solver was switched only after Update, so the running analysis keeps the slow one it
    // started with and just this command uses nec2c.
    a.click("Command4");
    QVERIFY(a.failures.isEmpty());
    QVERIFY(!a.text("Text3").isEmpty());
    // Shows that the two runs overlapped: the main window finished its command while the engine
    // was still at work.
    QVERIFY(a.analysis->engine().running());
    QSignalSpy finished(&a.analysis->engine(), &AnalysisEngine::finished);
    QVERIFY(finished.wait(10000));
    // The full sweep arrives, so the run in between did not disturb the analysis or its files.
    QCOMPARE(a.analysis->result().sweep.size(), 41);
}

void AnalysisWindowTest::noInputWhileAMainWindowCommandRuns()
{
    AnalysisFixture a;
    a.use_slow_solver(0.5);
    // Both flags start at the value that fails the test, so a timer that never fired could not
    // pass unnoticed.
    bool started = true;
    bool busy = false;
    // Command4 keeps the event loop turning while its solver runs, and this timer fires inside
    // that click. The slow solver keeps the command busy past the 100 ms, so Update is pressed in
    // the middle of it.
    QTimer::singleShot(100, a.analysis, [&] {
        busy = a.window.runner().busy();
        a.press("buttonUpdate");
        started = a.analysis->engine().running();
    });
    a.click("Command4");
    QVERIFY(busy);
    QVERIFY(!started);
    // The refused press must not upset the main window's command either.
    QVERIFY(a.failures.isEmpty());
}

// The test class with Q_OBJECT is declared in this source file and not in a header, so the code
// moc generates for it is included at the end, after the class is complete.
QTEST_MAIN(AnalysisWindowTest)
#include "test_analysis_window.moc"
