// Sweep and Pattern of an antenna of several bands: the window analyses the
// whole antenna fed at the band chosen from the keyboard, its range and
// pattern follow that band, and it follows the document's antenna.
#include "analysis/analysis_engine.h"
#include "analysis/analysis_input.h"
#include "antenna_testing.h"
#include "base/number_forms.h"
#include "nec/report_parser.h"
#include "ui/analysis_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QWindow>
#include <QtTest>

namespace {

struct BandsFixture : WindowFixture {
    BandsFixture()
    {
        window.show();
        window.apply_antenna(two_bands());
        window.findChild<QAction*>("actionSweepPattern")->trigger();
        analysis = window.findChild<AnalysisWindow*>();
        QVERIFY(QTest::qWaitForWindowExposed(analysis));
        combo = analysis->findChild<QComboBox*>("comboBand");
    }

    QString field(const char* name) const { return analysis->findChild<QLineEdit*>(name)->text(); }

    bool update_and_wait() const
    {
        QTest::mouseClick(analysis->findChild<QPushButton*>("buttonUpdate"), Qt::LeftButton);
        if (!analysis->engine().running())
            return false;
        QSignalSpy finished(&analysis->engine(), &AnalysisEngine::finished);
        return finished.wait(20000);
    }

    AnalysisWindow* analysis = nullptr;
    QComboBox* combo = nullptr;
};

} // namespace

class AnalysisBandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        use_test_settings();
        QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    }
    void init() { QSettings().clear(); }
    void theBandChosenFromTheKeyboardIsFedWithTheOthersPresent();
    void oneBandOfTwoLoopsOffersNoChoice();
    void followsTheDocumentsAntenna();
    void fileExportWritesTheWholeAntennaWithItsSweep();
};

void AnalysisBandsTest::theBandChosenFromTheKeyboardIsFedWithTheOthersPresent()
{
    BandsFixture w;
    QVERIFY(w.combo && w.combo->isVisible());
    QCOMPARE(w.combo->count(), 2);
    QCOMPARE(w.combo->itemText(0), QStringLiteral("14.175 MHz"));
    QCOMPARE(w.combo->itemText(1), QStringLiteral("21.225 MHz"));
    QCOMPARE(w.field("editStart"), general_text(14.175 * 0.975));

    // Alt+B takes the keyboard to the chooser, Down picks the 15 m band.
    w.analysis->findChild<QLineEdit*>("editPoints")->setFocus();
    QTest::keyClick(w.analysis->windowHandle(), Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(w.combo->hasFocus());
    QTest::keyClick(w.analysis->windowHandle(), Qt::Key_Down);
    QCOMPARE(w.combo->currentIndex(), 1);
    QCOMPARE(w.field("editStart"), general_text(21.225 * 0.975));
    QCOMPARE(w.field("editStop"), general_text(21.225 * 1.025));
    QVERIFY(w.analysis->findChild<QLabel*>("labelModel")->text().contains("fed at the 21.225 MHz band"));

    QVERIFY(w.update_and_wait());
    QCOMPARE(w.analysis->engine().outcome().state, RunState::Done);
    const AnalysisResult& result = w.analysis->result();
    QCOMPARE(result.band, 1);
    QCOMPARE(result.antenna.bands, two_bands().bands);
    QCOMPARE(result.model.frequency, 21.225);
    QCOMPARE(result.sweep.size(), 41);
    QCOMPARE(result.sweep.first().frequency, std::round(21.225 * 0.975 * 1e6) / 1e6);
    QVERIFY(result.design.valid); // the pattern at the band's frequency

    // The 20 m loops stand beside the fed band: its impedance is not that of
    // the 15 m band alone.
    Antenna alone = two_bands();
    alone.bands.removeFirst();
    AnalysisOptions options = default_options(21.225);
    options.pattern = false;
    SolverSettings solver;
    solver.program = real_solver();
    const AnalysisOutcome single = run_analysis(alone, 0, options, solver);
    QCOMPARE(single.state, RunState::Done);
    const std::complex<double> apart = single.result.sweep[20].z - result.sweep[20].z;
    QVERIFY2(std::abs(apart) > 0.5, qPrintable(QString::number(std::abs(apart))));
}

void AnalysisBandsTest::oneBandOfTwoLoopsOffersNoChoice()
{
    WindowFixture w;
    w.window.show();
    w.window.findChild<QAction*>("actionSweepPattern")->trigger();
    auto* analysis = w.window.findChild<AnalysisWindow*>();
    auto* combo = analysis->findChild<QComboBox*>("comboBand");
    QVERIFY(combo);
    QVERIFY(!combo->isVisible());
    QVERIFY(analysis->findChild<QLabel*>("labelModel")->text().startsWith("Model from the main window"));
}

void AnalysisBandsTest::followsTheDocumentsAntenna()
{
    BandsFixture w;
    QVERIFY(w.update_and_wait());
    QCOMPARE(w.analysis->result().band, 0);
    auto* status = w.analysis->findChild<QLabel*>("labelStatus");

    // Another band chosen: the plots say which band they are of.
    w.combo->setFocus();
    QTest::keyClick(w.analysis->windowHandle(), Qt::Key_Down);
    QCOMPARE(status->text(),
             QStringLiteral("The plots are of the antenna fed at its 14.175 MHz band; Update "
                            "analyses it fed at the band chosen."));
    QTest::keyClick(w.analysis->windowHandle(), Qt::Key_Up);
    QCOMPARE(status->text(), QStringLiteral("The plots are of the model above."));

    // A third band applied: the chooser lists it, keeps the band chosen, and
    // the plots say they are of the antenna before.
    Antenna three = two_bands();
    three.bands << AntennaBand{28.5, {{LoopRole::Reflector, 1.36, -1.2}, {LoopRole::Driven, 1.31, 0}}};
    w.window.apply_antenna(three);
    QCOMPARE(w.combo->count(), 3);
    QCOMPARE(w.combo->currentIndex(), 0);
    QVERIFY2(status->text().startsWith("The plots are of an earlier antenna (14.175 MHz"), qPrintable(status->text()));

    // Back to the two-element model: no choice, the model's own range.
    w.window.apply_design(*quad_design_of(Antenna{{two_bands().bands[1]}, 0.001, Installation()}));
    QVERIFY(!w.combo->isVisible());
    QCOMPARE(w.field("editStart"), general_text(21.225 * 0.975));
}

namespace {

// The report nec2c gives of a file: its frequency blocks.
QList<FrequencyBlock> solved(const QString& folder, const QString& name)
{
    QProcess nec;
    nec.setWorkingDirectory(folder);
    nec.start(real_solver(), {"-i", name, "-o", name + ".out"});
    if (!nec.waitForFinished(30000) || nec.exitCode() != 0)
        return {};
    return parse_report(read_file(folder + '/' + name + ".out"));
}

} // namespace

void AnalysisBandsTest::fileExportWritesTheWholeAntennaWithItsSweep()
{
    BandsFixture w;
    w.analysis->findChild<QLineEdit*>("editPoints")->setText("3");
    QVERIFY(w.update_and_wait()); // the first band, which the boxes show
    QString path = w.dir.filePath("whole.nec");
    w.window.seams().choose_export_file = [&path](const FileDialogRequest&) { return path; };
    w.window.findChild<QAction*>("actionExport")->trigger();
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join(' ')));
    const QStringList lines = QString::fromLatin1(read_file(path)).split("\r\n");
    QCOMPARE(lines.filter(QRegularExpression("^GW ")).size(), 16);
    QCOMPARE(lines.filter(QRegularExpression("^LD 4 ")).size(), 1);
    QList<FrequencyBlock> report = solved(w.dir.path(), "whole.nec");
    QCOMPARE(report.size(), 3);
    const QList<SweepPoint>& sweep = w.analysis->result().sweep;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(qAbs(report[i].frequency - sweep[i].frequency) < 1e-3);
        QVERIFY(report[i].has_feed);
        QVERIFY(qAbs(report[i].resistance - sweep[i].z.real()) < 0.01);
    }

    // A sweep of the other band is not the shown band's: the export is at
    // the shown band's design frequency alone.
    w.combo->setFocus();
    QTest::keyClick(w.analysis->windowHandle(), Qt::Key_Down);
    QVERIFY(w.update_and_wait());
    path = w.dir.filePath("shown.nec");
    w.window.findChild<QAction*>("actionExport")->trigger();
    report = solved(w.dir.path(), "shown.nec");
    QCOMPARE(report.size(), 1);
    QVERIFY(qAbs(report[0].frequency - 14.175) < 1e-3);
    QVERIFY(report[0].has_feed && report[0].resistance > 0);
}

QTEST_MAIN(AnalysisBandsTest)
#include "test_analysis_bands.moc"
