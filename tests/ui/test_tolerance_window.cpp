// The Tolerance window on the main window: opened and run from the keyboard
// through the window system on the real nec2c, its tables and answer, the
// grey mark once the main window's design changes, input problems that run
// nothing, Cancel, and the exports.
#include "analysis/length_format.h"
#include "tolerance/tolerance_csv.h"
#include "tolerance/tolerance_text.h"
#include "ui/installation_dialog.h"
#include "ui/sheet_units.h"
#include "ui/stale_mark.h"
#include "ui/tolerance_window.h"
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

// A main window with the Tolerance window already opened from its menu action, for the tests that
// are not about opening it. The edit, label and push lookups search under the Tolerance window
// alone, so a name used in the main window too cannot be picked up by mistake.
struct ToleranceFixture : WindowFixture {
    ToleranceFixture()
    {
        window.show();
        window.findChild<QAction*>("actionTolerance")->trigger();
        tolerance = window.findChild<ToleranceWindow*>();
    }

    QLineEdit* edit(const char* name) const { return tolerance->findChild<QLineEdit*>(name); }
    QLabel* label(const char* name) const { return tolerance->findChild<QLabel*>(name); }
    QPushButton* push(const char* name) const { return tolerance->findChild<QPushButton*>(name); }
    // The keys go straight to the field, so it needs neither focus nor an active window. Selecting
    // first makes the first key replace the old text; an empty text types nothing and leaves the
    // old one standing.
    void retype(const char* name, const QString& text) const
    {
        edit(name)->selectAll();
        QTest::keyClicks(edit(name), text);
    }
    // A small study, run with the button.
    ToleranceOutcome run_small_study()
    {
        retype("editSamples", "2");
        // The spy is connected before the click, so the signal cannot slip by between starting the
        // study and waiting for it.
        QSignalSpy finished(tolerance, &ToleranceWindow::studyFinished);
        QTest::mouseClick(push("buttonRunStudy"), Qt::LeftButton);
        // A study that does not report within a minute gives a default outcome, so callers check
        // the state before they use the result.
        if (!finished.wait(60000))
            return ToleranceOutcome();
        return finished.first().first().value<ToleranceOutcome>();
    }

    // Found among the children of the main window, which owns it; the fixture must not delete it.
    ToleranceWindow* tolerance = nullptr;
};

} // namespace

class ToleranceWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before each test and so before its window is built: units or an installation kept by
    // one test do not reach the next.
    void init() { QSettings().clear(); }
    void keysOpenAndRunAStudyOnNec2c();
    void badInputRunsNothing();
    void cancelEndsTheStudy();
    void exportsWriteTheTableAndAPicture();
    void theBuildSheetSaysHowExactlyToBuild();
    void studiesAsInstalledWhenTheCommandsDo();
    void tolerancesInTheBuildersUnits();
};

void ToleranceWindowTest::initTestCase()
{
    // Kept settings (the units, the installation) go to a test folder, never to the user's.
    use_test_settings();
    // This has to hold before init() clears the settings for the first time. A failure in
    // initTestCase makes Qt Test skip the tests, so nothing outside the test folder is wiped.
    QVERIFY2(QSettings().fileName().contains(QStringLiteral("qttest")), qPrintable(QSettings().fileName()));
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

// Uses the plain WindowFixture because opening the window by its shortcut is part of what is
// tested.
void ToleranceWindowTest::keysOpenAndRunAStudyOnNec2c()
{
    WindowFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Sent to the native window, not to a widget, so Qt itself has to find the shortcut or the
    // focused field. That works only in the active window, hence the waits for activation here and
    // for the Tolerance window below.
    QTest::keyClick(f.window.windowHandle(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    auto* tolerance = f.window.findChild<ToleranceWindow*>();
    QVERIFY(tolerance);
    QTRY_VERIFY(tolerance->isVisible());
    tolerance->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tolerance));
    QWindow* handle = tolerance->windowHandle();
    // The main window holds 14.15 MHz: the 20 m preset is picked for it.
    QCOMPARE(tolerance->findChild<QComboBox*>("comboBand")->currentText(), QString("20 m (14.000-14.350 MHz)"));

    // Alt+U reaches the builds; three of them, typed; Alt+R runs the study.
    QTest::keyClick(handle, Qt::Key_U, Qt::AltModifier);
    auto* samples = tolerance->findChild<QLineEdit*>("editSamples");
    QTRY_VERIFY(samples->hasFocus());
    // Selects the number already there, so that the 3 replaces it instead of being added to it.
    QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(handle, '3');
    QCOMPARE(samples->text(), QString("3"));
    QSignalSpy finished(tolerance, &ToleranceWindow::studyFinished);
    QTest::keyClick(handle, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(tolerance->engine().running()); // a button's key clicks it a moment later, as a click shows
    QVERIFY(finished.wait(60000));
    const ToleranceOutcome outcome = finished.first().first().value<ToleranceOutcome>();
    QVERIFY2(outcome.state == RunState::Done, qPrintable(sentence_of(outcome.failure)));
    const ToleranceResult& r = outcome.result;
    QCOMPARE(r.input.samples, 3);
    // The outcome carries the input it was computed from, which shows that the typed builds, the
    // preset band and the main window's loops all reached the study.
    QCOMPARE(r.input.band.low, 14.0);
    QCOMPARE(r.input.band.points, 3);
    QCOMPARE(r.input.antenna.bands[0].loops[0].half_side, 2.668); // the main window's driven loop

    QCOMPARE(tolerance->findChild<QLabel*>("labelAnswer")->text(), answer_sentence(r));
    QVERIFY(tolerance->findChild<QLabel*>("labelWithinLimits")->text().contains(" of 3 builds keep F/B"));
    auto* spread = tolerance->findChild<QTableWidget*>("tableSpread");
    QCOMPARE(spread->rowCount(), kFigureCount);
    QCOMPARE(spread->item(0, 0)->text(), QString("lowest F/B"));
    // Column 1 holds the figure of the design as drawn, column 3 the median over the random
    // builds.
    QCOMPARE(spread->item(0, 1)->text(), figure_text(Figure::LowestFb, r.design[Figure::LowestFb]));
    QCOMPARE(spread->item(0, 3)->text(), figure_text(Figure::LowestFb, r.spread[Figure::LowestFb].median));
    QCOMPARE(tolerance->findChild<QTableWidget*>("tableSensitivities")->rowCount(), 5 * kFigureCount);
    QVERIFY(tolerance->findChild<QLabel*>("labelProgress")->text().startsWith("Done: "));
    // The solver ran in private folders only.
    QCOMPARE(QDir(f.dir.path()).entryList({"i.txt", "o.txt"}, QDir::Files), QStringList());

    // Another driven loop typed in the main window: the study shown is of an earlier design.
    auto* view = tolerance->findChild<QLabel*>("labelAnswer")->parentWidget();
    // The mark sits on the widget around the answer label, so the results are greyed together.
    QVERIFY(!marked_stale(view));
    f.type_into("Text5", "2.7");
    QTRY_VERIFY(marked_stale(view));
    QVERIFY(tolerance->findChild<QLabel*>("labelProgress")->text().startsWith("The study below is of an earlier"));
    // Typing the old size back clears the mark without another run: 2.668 to 2.7 marks it, 2.7 to
    // 2.668 unmarks it. What counts is whether the designs are equal, not whether a box was
    // edited.
    f.type_into("Text5", "2.668");
    QTRY_VERIFY(!marked_stale(view));
}

void ToleranceWindowTest::badInputRunsNothing()
{
    ToleranceFixture f;
    // Both fields are wrong, but only the first is reported: "abc" is no number, while -1 is one
    // and fails only in the later range check. Once the builds read 5, the -1 left in place is
    // what stops the study.
    f.retype("editSamples", "abc");
    f.retype("editSideMm", "-1");
    QTest::mouseClick(f.push("buttonRunStudy"), Qt::LeftButton);
    QVERIFY(!f.tolerance->engine().running());
    QCOMPARE(f.label("labelProblems")->text(), QString("The number of builds must be a number, not \"abc\"."));
    QVERIFY(f.label("labelProblems")->isVisible());
    QCOMPARE(f.label("labelProgress")->text(), QString("Nothing was run: the input above needs correcting."));
    // The checks of the study itself, once the numbers are numbers.
    f.retype("editSamples", "5");
    QTest::mouseClick(f.push("buttonRunStudy"), Qt::LeftButton);
    QVERIFY(!f.tolerance->engine().running());
    QCOMPARE(f.label("labelProblems")->text(), QString("The loops' sides' tolerance must be 0 or more."));
}

void ToleranceWindowTest::cancelEndsTheStudy()
{
    ToleranceFixture f;
    const QString slow = f.dir.filePath("slow-solver");
    QVERIFY(
        write_executable(slow, QStringLiteral("#!/bin/sh\nsleep 30\nexec '%1' \"$@\"\n").arg(real_solver()).toUtf8()));
    // Each solver run now sleeps 30 seconds first, far longer than the waits below, so the study
    // can end in time only by being cancelled.
    f.window.session().solver.program = slow;
    QSignalSpy finished(f.tolerance, &ToleranceWindow::studyFinished);
    QTest::mouseClick(f.push("buttonRunStudy"), Qt::LeftButton);
    QVERIFY(f.tolerance->engine().running());
    QVERIFY(f.push("buttonCancelStudy")->isEnabled());
    // Gives the solver processes time to start, so that Cancel has running ones to end.
    QTest::qWait(300);
    QTest::mouseClick(f.push("buttonCancelStudy"), Qt::LeftButton);
    // The signal may come during the click or after it. wait() sees only later ones, so the count
    // is looked at first.
    QVERIFY(finished.count() == 1 || finished.wait(5000));
    QCOMPARE(int(finished.first().first().value<ToleranceOutcome>().state), int(RunState::Cancelled));
    QCOMPARE(f.label("labelProgress")->text(), QString("Cancelled: every solver run of the study was ended."));
    QVERIFY(f.push("buttonRunStudy")->isEnabled());
    // A cancelled study leaves no result to export.
    QVERIFY(!f.push("buttonExportCsv")->isEnabled());
}

void ToleranceWindowTest::exportsWriteTheTableAndAPicture()
{
    ToleranceFixture f;
    QStringList proposed;
    QString answer = f.dir.filePath("study.csv");
    // Stands in for the file dialog, which would block the test. It captures answer by reference,
    // so assigning a new path below redirects the next export.
    f.tolerance->choose_file = [&](const QString&, const QString& start, const QString&) {
        proposed << QFileInfo(start).fileName();
        return answer;
    };
    const ToleranceOutcome outcome = f.run_small_study();
    QVERIFY2(outcome.state == RunState::Done, qPrintable(sentence_of(outcome.failure)));
    QTest::mouseClick(f.push("buttonExportCsv"), Qt::LeftButton);
    QCOMPARE(read_file(answer), tolerance_csv(outcome.result));
    answer = f.dir.filePath("study.png");
    QTest::mouseClick(f.push("buttonExportPng"), Qt::LeftButton);
    // A PNG file begins with the byte 0x89 and the letters PNG; the picture's content is not
    // compared.
    QVERIFY(read_file(answer).startsWith("\x89PNG"));
    QCOMPARE(proposed, (QStringList{"tolerance-14.15MHz.csv", "tolerance-14.15MHz.png"}));
}

void ToleranceWindowTest::theBuildSheetSaysHowExactlyToBuild()
{
    ToleranceFixture f;
    f.window.show_build_sheet();
    auto* table = f.window.build_sheet_window()->findChild<QTableWidget*>("SheetTable");
    // Flattens each row to "first=second". A heading has no text in its second column, so it reads
    // as its title with a bare equals sign.
    auto rows = [table] {
        QStringList texts;
        for (int r = 0; r < table->rowCount(); ++r)
            texts << table->item(r, 0)->text() + '=' + (table->item(r, 1) ? table->item(r, 1)->text() : QString());
        return texts;
    };
    QVERIFY(!rows().contains("How exactly to build="));
    const ToleranceOutcome outcome = f.run_small_study();
    QVERIFY2(outcome.state == RunState::Done, qPrintable(sentence_of(outcome.failure)));
    const ToleranceResult& r = outcome.result;
    const QStringList after = rows();
    const qsizetype at = after.indexOf("How exactly to build=");
    QVERIFY2(at > 0, qPrintable(after.join('|')));
    // mid() takes everything after the heading, so these four rows must also be the last of the
    // sheet. The F/B limit is read from the result because it depends on the design; the 2 builds
    // are those of run_small_study.
    QCOMPARE(
        after.mid(at + 1),
        (QStringList{"Each loop's side=" + tolerance_mm_text(r.answer.side), "Each loop's place on the boom=±20 mm",
                     "To keep=F/B at or above " + QString::number(r.target_fb, 'f', 2)
                         + " dB and SWR at or below 2 across 14.000-14.350 MHz",
                     "In=95 % of 2 random builds (seed 1)"}));
    // The section goes with the design it was worked out for.
    f.type_into("Text5", "2.7");
    QTRY_VERIFY(!rows().contains("How exactly to build="));
    f.type_into("Text5", "2.668");
    QTRY_VERIFY(rows().contains("How exactly to build="));
}

void ToleranceWindowTest::studiesAsInstalledWhenTheCommandsDo()
{
    // As the commands: over the installation with "Optimize as installed", else in free space.
    ToleranceFixture f;
    InstallationDialog* dialog = f.window.show_installation_dialog();
    dialog->findChild<QComboBox*>("comboGround")->setCurrentIndex(int(Ground::Average));
    dialog->findChild<QLineEdit*>("editHeight")->setText("15");
    dialog->accept();
    QVERIFY(f.window.document().antenna().installation.over_ground());
    // The installation is already in the document, but the study ignores it until the box is
    // ticked.
    QVERIFY(!f.tolerance->antenna_choice().installation.over_ground());
    f.button("checkAsInstalled")->click();
    QVERIFY(f.window.session().installed.as_installed);
    QCOMPARE(f.tolerance->antenna_choice().installation.height, 15.0);
    QVERIFY(f.tolerance->antenna_choice().installation.over_ground());
}

void ToleranceWindowTest::tolerancesInTheBuildersUnits()
{
    // Feet and inches chosen on the build sheet: the tolerances are typed in inches.
    save_sheet_units(LengthUnits::FeetInches);
    // Built after the units are saved, so the window opens with them in force.
    ToleranceFixture f;
    // 5 / 25.4 is 0.19685, shown to three decimals; 20 / 25.4 is 0.7874. The fields keep their Mm
    // names though they hold inches here.
    QCOMPARE(f.edit("editSideMm")->text(), QString("0.197"));     // 5 mm
    QCOMPARE(f.edit("editPositionMm")->text(), QString("0.787")); // 20 mm
    QStringList captions;
    for (const QLabel* label : f.tolerance->findChildren<QLabel*>())
        captions << label->text();
    // The ampersand marks the Alt key of the caption and is part of what text() returns.
    QVERIFY(captions.contains("&Sides ± (in)"));
    QVERIFY(captions.contains("P&ositions ± (in)"));
    f.retype("editSideMm", "0.25");
    f.retype("editPositionMm", "1");
    const ToleranceOutcome outcome = f.run_small_study();
    QVERIFY2(outcome.state == RunState::Done, qPrintable(sentence_of(outcome.failure)));
    // The study works in metres whatever units are typed: 0.25 in becomes 0.00635 m and 1 in
    // becomes 0.0254 m.
    QCOMPARE(outcome.result.input.errors.side, 0.25 * 0.0254);
    QCOMPARE(outcome.result.input.errors.position, 0.0254);
    // The answer in them too, as a tape reads them.
    const QString answer = f.label("labelAnswer")->text();
    QVERIFY2(answer.contains("(boom positions within ±1″)"), qPrintable(answer));
    QCOMPARE(answer, answer_sentence(outcome.result, LengthUnits::FeetInches));
}

// The class is declared in a .cpp file, so its generated .moc has to be included here for the
// Q_OBJECT code to be linked in.
QTEST_MAIN(ToleranceWindowTest)
#include "test_tolerance_window.moc"
