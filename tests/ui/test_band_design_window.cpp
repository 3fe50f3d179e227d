// The Design for Band window on the main window: keys through the window
// system and one small search on the real nec2c, Apply into the boxes,
// Cancel mid-search, input problems at their fields, a failing solver's own
// words and the installation the designs are evaluated as.
#include "band/band_text.h"
#include "base/number_forms.h"
#include "ui/band_design_window.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QWindow>
#include <QtTest>

namespace {

// Drives the band design window end to end: the fixture shows the main window, triggers its menu
// action and keeps a pointer to the window this brings up, and the tests then type, press buttons
// and read back labels, the table and the engine's state. A search runs asynchronously, so a test
// sets up a spy on designFinished before it starts or cancels a run. Tests that need a slow,
// failing or forbidden solver put a shell script in the session's solver setting before pressing
// Design. Session, boxes and temporary folder belong to each fixture, so no test depends on
// another's run.
struct BandFixture : WindowFixture {
    BandFixture()
    {
        window.show();
        window.findChild<QAction*>("actionDesignForBand")->trigger();
        // Looked up by type, and only after the trigger, so that a window made on demand by the
        // action is found among the main window's children.
        band = window.findChild<BandDesignWindow*>();
    }

    QLineEdit* edit(const char* name) const { return band->findChild<QLineEdit*>(name); }
    QLabel* label(const char* name) const { return band->findChild<QLabel*>(name); }
    QPushButton* push(const char* name) const { return band->findChild<QPushButton*>(name); }
    void press(const char* name) const { QTest::mouseClick(push(name), Qt::LeftButton); }
    // Selecting everything first makes the typed keys replace the old text; without it "13.9"
    // would be inserted into the preset's edge.
    void retype(const char* name, const QString& text) const
    {
        edit(name)->selectAll();
        QTest::keyClicks(edit(name), text);
    }

    // A solver script in the test's folder.
    void use_script(const QByteArray& body)
    {
        const QString path = dir.filePath("solver-script");
        QVERIFY(write_executable(path, "#!/bin/sh\n" + body));
        // Must be set before Design is pressed, so that the run which follows starts the script.
        window.session().solver.program = path;
    }

    // Not owned here: it is a child of the main window, which deletes it.
    BandDesignWindow* band = nullptr;
};

} // namespace

// Qt Test runs the private slots in the order declared; initTestCase comes once before the rest,
// and the slot ending in _data supplies the rows for its namesake.
class BandDesignWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keysPickABandAndDesignOnNec2c();
    void cancelMidSearchLeavesNoProcessOrFolder();
    void badInputIsShownAtItsFieldAndNothingRuns_data();
    void badInputIsShownAtItsFieldAndNothingRuns();
    void failingSolverIsNamedInItsOwnWords();
    void designsAsInstalledWhenTheCommandsDo();
};

void BandDesignWindowTest::initTestCase()
{
    // A failure here stops the whole class, since one test searches with the real solver and
    // another hands its script over to it.
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void BandDesignWindowTest::keysPickABandAndDesignOnNec2c()
{
    BandFixture f;
    f.band->budget = 6; // the seed and a few of the grid: the plumbing, not the optimum
    // Keys sent to the QWindow travel the window system's route and land on whichever widget has
    // the focus, unlike keys sent straight to a widget. The handle is null until a native window
    // exists.
    QWindow* handle = f.band->windowHandle();
    QVERIFY(handle);
    f.band->activateWindow();
    // A widget has the focus only while its window is active, so the focus checks below depend on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(f.band));
    // The main window holds 14.15 MHz: the 20 m preset is picked for it.
    auto* presets = f.band->findChild<QComboBox*>("comboBand");
    QCOMPARE(presets->currentText(), QString("20 m (14.000-14.350 MHz)"));
    QCOMPARE(f.edit("editLow")->text(), QString("14.000"));
    // Before a result no empty line holds the table down.
    auto* table = f.band->findChild<QTableWidget*>("tableBand");
    // The distance from the lower edge of the Design button to the top of the table. Both points
    // are mapped into the window's coordinates because the two widgets may have different parents.
    const int gap = table->mapTo(f.band, QPoint(0, 0)).y()
        - f.push("buttonDesign")->mapTo(f.band, QPoint(0, f.push("buttonDesign")->height())).y();
    // The limit is counted in text lines, so it holds for whatever font the desktop uses.
    QVERIFY2(gap < 3 * f.label("labelProgress")->fontMetrics().height(), qPrintable(QString::number(gap)));

    // Down four times from 20 m: 17 m, 15 m, 12 m, 10 m (28.000-29.700).
    presets->setFocus();
    // The Down keys go to the focused widget, so they must not be sent before the list really has
    // the focus.
    QTRY_VERIFY(presets->hasFocus());
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(handle, Qt::Key_Down);
    QCOMPARE(presets->currentText(), QString("10 m (28.000-29.700 MHz)"));
    QCOMPARE(f.edit("editLow")->text(), QString("28.000"));
    QCOMPARE(f.edit("editHigh")->text(), QString("29.700"));

    // Five points, typed; Return designs.
    f.edit("editPoints")->setFocus();
    QTRY_VERIFY(f.edit("editPoints")->hasFocus());
    // Ctrl+A selects the old number so that the 5 replaces it instead of being added to it.
    QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(handle, '5');
    QCOMPARE(f.edit("editPoints")->text(), QString("5"));
    // Made before Return is pressed, so the signal cannot be missed.
    QSignalSpy finished(f.band, &BandDesignWindow::designFinished);
    QTest::keyClick(handle, Qt::Key_Return);
    // The search counts as running as soon as the key is handled; its result comes later, through
    // the event loop.
    QVERIFY(f.band->engine().running());
    QVERIFY(!f.push("buttonDesign")->isEnabled());
    QVERIFY(finished.wait(30000));

    const BandDesignOutcome outcome = finished.first().first().value<BandDesignOutcome>();
    QCOMPARE(int(outcome.state), int(BandDesignOutcome::State::Done));
    const BandDesignResult& r = outcome.result;
    QCOMPARE(r.input.low, 28.0);
    QCOMPARE(r.input.points, 5);
    // Equal to the budget set above: the search used all six evaluations.
    QCOMPARE(r.candidates, 6);
    // The middle of the band: (28.0 + 29.7) / 2 = 28.85.
    QCOMPARE(r.design.frequency, 28.85);
    QVERIFY(r.has_before); // the 14.15 MHz model of the main window, over 10 m
    QVERIFY(f.label("labelProgress")->text().startsWith("Done: 6 candidates in "));
    const QString verdict = f.label("labelVerdict")->text();
    // Six candidates do not promise a design within the limit, so both verdicts are accepted, but
    // the sentence must agree with the result's own flag.
    QVERIFY2(verdict.startsWith(r.meets_limits ? "It meets SWR at most 2 at all 5 points."
                                               : "No design found meets SWR at most 2 at every point"),
             qPrintable(verdict));
    QVERIFY2(f.label("labelWorst")->text().contains(QString("lowest F/B %1 dB").arg(r.figures.lowest_fb, 0, 'f', 2)),
             qPrintable(f.label("labelWorst")->text()));
    QVERIFY(f.label("labelBefore")->text().startsWith("The model before (driven half side 2.668 m"));
    for (const char* name : {"labelVerdict", "labelDesign", "labelWorst", "labelBefore"})
        QVERIFY2(f.label(name)->isVisible(), name);
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->columnCount(), 9); // the design's four figures and the model before's beside them
    QCOMPARE(table->item(0, 0)->text(), QString("28.000"));
    QCOMPARE(table->item(4, 0)->text(), QString("29.700"));
    // Row 2 is the third of the five points. With the frequency in column 0 the design's four
    // figures fill columns 1 to 4, which puts front-to-back in column 4.
    QCOMPARE(table->item(2, 4)->text(), two_decimals(r.figures.points[2].front_to_back));
    // The solver ran in private folders only.
    QCOMPARE(QDir(f.dir.path()).entryList({"i.txt", "o.txt"}, QDir::Files), QStringList());

    // Apply puts the design into the main window's boxes.
    QVERIFY(f.push("buttonApply")->isEnabled());
    f.press("buttonApply");
    QCOMPARE(f.text("Text9"), QString("28.85"));
    QCOMPARE(f.text("Text5"), pattern_text(r.design.driven, u"###.000"));
    QCOMPARE(f.text("Text6"), pattern_text(r.design.second, u"###.000"));
    QCOMPARE(f.text("Text7"), pattern_text(r.design.spacing, u"###.000"));
    // The boxes above are compared as text of three decimals; this compares the number the window
    // itself holds with the one the search found.
    QCOMPARE(f.window.design().driven, r.design.driven);
    QCOMPARE(f.failures, QStringList());
}

void BandDesignWindowTest::cancelMidSearchLeavesNoProcessOrFolder()
{
    BandFixture f;
    QTemporaryDir temporary; // the engine's private folders go here
    const QByteArray old_tmp = qgetenv("TMPDIR");
    // On Unix Qt takes its temporary folder from TMPDIR. The variable belongs to the whole
    // process, hence the saved value that is put back below.
    qputenv("TMPDIR", temporary.path().toUtf8());
    // The sleep keeps each run alive far longer than the test needs to press Cancel; exec would
    // then turn the shell into the real solver.
    f.use_script(QStringLiteral("sleep 30\nexec '%1' \"$@\"\n").arg(real_solver()).toUtf8());
    f.press("buttonDesign");
    QVERIFY(f.band->engine().running());
    // Waits until two solver processes are up, so that cancelling has to end both and not just the
    // first.
    QTRY_VERIFY_WITH_TIMEOUT(f.band->engine().solver_process_ids().size() == 2, 5000);
    // Process ids and folder are noted before Cancel, while the engine still has a run to report
    // on.
    const QList<qint64> pids = f.band->engine().solver_process_ids();
    const QString folder = f.band->engine().folder();
    QVERIFY(folder.startsWith(temporary.path()));
    QVERIFY(QDir(folder).exists());
    QVERIFY(f.push("buttonCancel")->isEnabled());

    QSignalSpy finished(f.band, &BandDesignWindow::designFinished);
    f.press("buttonCancel");
    // The signal may already come during the click. Waiting alone would then look for a second one
    // and time out, so the count is tested first.
    QVERIFY(finished.count() == 1 || finished.wait(5000));
    qputenv("TMPDIR", old_tmp);
    // The whole process group is checked because the script's shell starts sleep as a child, which
    // could outlive a kill aimed at the shell alone.
    for (qint64 pid : pids)
        QTRY_VERIFY_WITH_TIMEOUT(!group_alive(pid), 3000); // a kill reaches the rest of the group a moment later
    QVERIFY(!QDir(folder).exists());
    // Not only the run's own folder is gone: nothing else was left beside it either.
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(f.label("labelProgress")->text(),
             QString("Cancelled: every solver run of the design was ended; nothing changed."));
    QVERIFY(!f.push("buttonApply")->isEnabled());
    QVERIFY(f.push("buttonDesign")->isEnabled());
    QCOMPARE(f.text("Text5"), QString("2.668")); // the boxes as they were
}

void BandDesignWindowTest::badInputIsShownAtItsFieldAndNothingRuns_data()
{
    // Each row names the input to spoil, the text typed there, the label that must complain and
    // its exact sentence. The other inputs keep the values the window opens with.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("low edge letters")
        << "editLow"
        << "14,0"
        << "errorLow"
        << "The low edge \"14,0\" is not a number. Type 14.0: the decimal point is \".\" whatever the "
           "language setting.";
    // 13.9 is a valid number and is refused only against the low edge, which still holds the
    // 14.000 of the 20 m preset.
    QTest::newRow("high below low") << "editHigh"
                                    << "13.9"
                                    << "errorHigh"
                                    << "The band's high edge must be above its low edge (14 MHz).";
    QTest::newRow("points not whole") << "editPoints"
                                      << "6.5"
                                      << "errorPoints"
                                      << "The number of points \"6.5\" is not a whole number.";
    QTest::newRow("one point") << "editPoints"
                               << "1"
                               << "errorPoints"
                               << "The band's points must be a whole number from 2 to 41 (its edges included).";
    QTest::newRow("SWR limit 1") << "editSwr"
                                 << "1"
                                 << "errorSwr"
                                 << "The SWR limit must be a number above 1.";
    QTest::newRow("section of 0 ohms") << "editZq"
                                       << "0"
                                       << "errorZq"
                                       << "The section's impedance Zq must be above 0 Ω.";
}

void BandDesignWindowTest::badInputIsShownAtItsFieldAndNothingRuns()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, sentence);
    BandFixture f;
    const QString mark = f.dir.filePath("solver-ran");
    // The script's only act is to create the marker file, so the file's existence tells whether a
    // solver was ever started.
    f.use_script("touch '" + mark.toUtf8() + "'\n");
    f.retype(qPrintable(field), text);
    f.press("buttonDesign");
    QVERIFY(!f.band->engine().running());
    QCOMPARE(f.label(qPrintable(label))->text(), sentence);
    QVERIFY(f.label(qPrintable(label))->isVisible());
    QCOMPARE(f.label("labelProgress")->text(), QString("Nothing was run: the input marked in red needs correcting."));
    // Gives a solver started by mistake time to leave its mark; checked at once, the absence of
    // the file would prove little.
    QTest::qWait(50);
    QVERIFY(!QFile::exists(mark));
    // Corrected, the sentence goes.
    f.retype(qPrintable(field),
             field == "editPoints"     ? "7"
                 : field == "editLow"  ? "14"
                 : field == "editHigh" ? "14.35"
                 : field == "editSwr"  ? "2"
                                       : "75");
    f.press("buttonDesign");
    QVERIFY(f.band->engine().running());
    QVERIFY(f.label(qPrintable(label))->isHidden());
    // The script is running now, so the search is ended before the fixture goes away.
    f.band->cancel_design();
    QTRY_VERIFY(!f.band->engine().running());
}

void BandDesignWindowTest::failingSolverIsNamedInItsOwnWords()
{
    BandFixture f;
    // No report is written: the reason goes to standard error only, and the exit code is not zero.
    f.use_script("echo 'nec2c: out of memory for the matrix' >&2\nexit 3\n");
    QSignalSpy finished(f.band, &BandDesignWindow::designFinished);
    f.press("buttonDesign");
    QVERIFY(finished.wait(10000));
    const QString progress = f.label("labelProgress")->text();
    // The count of results found comes first, and the solver's own line must follow in the same
    // message.
    QVERIFY2(progress.startsWith("The solver's report holds 0 of the "), qPrintable(progress));
    QVERIFY2(progress.contains("nec2c: out of memory for the matrix"), qPrintable(progress));
    QVERIFY(!f.push("buttonApply")->isEnabled());
}

void BandDesignWindowTest::designsAsInstalledWhenTheCommandsDo()
{
    BandFixture f;
    QVERIFY(
        f.label("labelInstallation")->text().startsWith("Each design is evaluated in free space with lossless wire."));
    // A reference, so the assignments below change the window's own session directly, without any
    // box or dialog.
    Session& session = f.window.session();
    session.installed.installation.ground = Ground::Average;
    session.installed.installation.height = 2;
    // Not as installed: the commands evaluate free space, and so does the design.
    f.band->hide();
    // Nothing told the window about the changed session, so it is hidden and shown again before
    // its label is read.
    f.band->show();
    QVERIFY(f.label("labelInstallation")->text().contains("free space"));

    session.installed.as_installed = true;
    const QString mark = f.dir.filePath("solver-ran");
    f.use_script("touch '" + mark.toUtf8() + "'\n");
    f.press("buttonDesign");
    QVERIFY(!f.band->engine().running());
    QCOMPARE(f.label("labelInstallation")->text(),
             QString("Each design is evaluated as installed: 2.0 m over average ground, perfect wire; gains at the "
                     "take-off angle."));
    // The largest loops the search may try would reach the ground.
    const QString problem = f.label("errorInstallation")->text();
    // A loop centred 2 m up with a half side of 2.668 m would reach 0.668 m below the ground, so
    // this height must be refused before any run.
    QVERIFY2(problem.startsWith("At a height of 2 m the "), qPrintable(problem));
    QVERIFY(!QFile::exists(mark));
}

QTEST_MAIN(BandDesignWindowTest)
#include "test_band_design_window.moc"
