// The Design for Bands window on the main window: inputs typed by keys
// through the window system, a small design of two bands on the real nec2c
// shown band by band, Apply putting the whole antenna into the document, the
// design greyed once the main window's wire is another, Cancel ending the
// solver runs, and input problems shown one sentence each.
#include "base/number_forms.h"
#include "nest/nest_result.h"
#include "ui/nest_design_window.h"
#include "ui/nest_result_text.h"
#include "ui/stale_mark.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QWindow>
#include <QtTest>

namespace {

// Each test builds its own fixture, so documents, settings of the solver and design runs are not
// shared between tests. The helpers find widgets by object name and use the pointer at once, so a
// name passed to them must match one in the design window.
struct NestFixture : WindowFixture {
    NestFixture()
    {
        window.show();
        // The design window is looked up right after the action, with no wait between, so the
        // action must have created it by the time trigger() returns.
        window.findChild<QAction*>("actionDesignForBands")->trigger();
        nest = window.findChild<NestDesignWindow*>();
        // A small design: the plumbing and the words, not the optimum.
        nest->budget = NestBudget{40, 2};
    }

    QLineEdit* edit(const char* name) const { return nest->findChild<QLineEdit*>(name); }
    QComboBox* combo(const char* name) const { return nest->findChild<QComboBox*>(name); }
    QLabel* label(const char* name) const { return nest->findChild<QLabel*>(name); }
    QPushButton* push(const char* name) const { return nest->findChild<QPushButton*>(name); }
    void press(const char* name) const { QTest::mouseClick(push(name), Qt::LeftButton); }
    // Selecting everything first makes the first key replace the old text. An empty text would
    // send no key and leave the old one standing, which is why the "nothing typed" row passes a
    // blank. The keys go straight to the named box, so it needs no focus.
    void retype(const char* name, const QString& text) const
    {
        edit(name)->selectAll();
        QTest::keyClicks(edit(name), text);
    }

    // Found as a child of the main window, which owns it; the fixture never deletes it.
    NestDesignWindow* nest = nullptr;
};

// Types the text key by key into the window that has the keyboard.
void type_keys(QWindow* handle, const QString& text)
{
    // The keys reach whichever widget has focus in that window, so callers wait for the focus
    // before calling. toLatin1() gives 0 for a character outside Latin-1, so the texts have to
    // stay within it.
    for (QChar c : text)
        QTest::keyClick(handle, c.toLatin1());
}

QString cell(const QTableWidget* table, int row, int column)
{
    // A cell that was never filled has no item; it reads as an empty text, so the comparison fails
    // with both values printed.
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class NestDesignWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void keysDesignTwoBandsOnNec2cAndApply();
    void cancelEndsEverySolverRun();
    void inputProblemsAreShownAndNothingRuns_data();
    void inputProblemsAreShownAndNothingRuns();
    void theGainGoalsFloorIsTypedByKeys();
};

void NestDesignWindowTest::initTestCase()
{
    // A failure here makes Qt Test skip every test function of the class.
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void NestDesignWindowTest::init()
{
    use_test_settings();
    // Cleared before every test function and every data row, so nothing stored by one run changes
    // the starting inputs that the next one relies on. QSettings() takes its location when it is
    // constructed, hence after the call above.
    QSettings().clear();
}

void NestDesignWindowTest::keysDesignTwoBandsOnNec2cAndApply()
{
    NestFixture f;
    QWindow* handle = f.nest->windowHandle();
    QVERIFY(handle);
    f.nest->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.nest));
    // The starting values matter to the steps below: the preset has to give way to typed
    // frequencies, and the unused feed left at 50 Ω is the choice checked in the result and in the
    // warnings.
    QCOMPARE(f.combo("comboBandSet")->currentText(), QString("20/15/10 m"));
    QCOMPARE(f.edit("editFrequencies")->text(), QString("14.175, 21.225, 28.5"));
    QCOMPARE(f.combo("comboUnused")->currentText(), QString("Terminated in 50 Ω"));

    // Alt+R: the frequencies; typed, they are no longer the preset's.
    QTest::keyClick(handle, Qt::Key_R, Qt::AltModifier);
    // The keys that follow go to the focused widget, so the test waits until the shortcut has
    // moved the focus.
    QTRY_VERIFY(f.edit("editFrequencies")->hasFocus());
    QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier);
    type_keys(handle, "14.175, 21.225");
    QCOMPARE(f.edit("editFrequencies")->text(), QString("14.175, 21.225"));
    QCOMPARE(f.combo("comboBandSet")->currentText(), QString("Typed frequencies"));
    // Alt+F, then down twice: either feed.
    QTest::keyClick(handle, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(f.combo("comboFeed")->hasFocus());
    QTest::keyClick(handle, Qt::Key_Down);
    QTest::keyClick(handle, Qt::Key_Down);
    QVERIFY(f.combo("comboFeed")->currentText().startsWith("Either"));

    // The spy is connected before the design starts, so that the signal is recorded whenever it
    // comes.
    QSignalSpy finished(f.nest, &NestDesignWindow::designFinished);
    QTest::keyClick(handle, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(f.nest->engine().running());
    QVERIFY(!f.push("buttonDesign")->isEnabled());
    QTRY_VERIFY(f.label("labelProgress")->text().startsWith("Designing "));
    QVERIFY(finished.wait(120000));

    const NestDesignOutcome outcome = f.nest->engine().outcome();
    QCOMPARE(int(outcome.state), int(NestDesignOutcome::State::Done));
    const NestResult& r = outcome.result;
    QCOMPARE(r.input.bands.size(), 2);
    QCOMPARE(r.input.elements, 2);
    // The 40 is the first number of the budget set by the fixture, so this shows that the window
    // passes its budget on to the engine.
    QCOMPARE(r.input.alone_budget, 40);
    QCOMPARE(int(r.input.unused.kind), int(UnusedFeed::Terminated));
    // "Either" is expanded into concrete choices: direct, and a quarter-wave section of 75 or of
    // 93 Ω. The design picks one of these for each band.
    QCOMPARE(
        r.input.bands[1].feeds,
        QList<FeedChoice>({FeedChoice{BandFeed::Direct}, {BandFeed::QuarterWave, 75}, {BandFeed::QuarterWave, 93}}));
    QVERIFY(f.label("labelProgress")->text().startsWith("Done: "));

    const auto* table = f.nest->findChild<QTableWidget*>("tableBands");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QString("F/B before (dB)"));
    QCOMPARE(table->horizontalHeaderItem(6)->text(), QString("Reference F/B (dB)"));
    const QStringList frequencies = {"14.175", "21.225"};
    // The expected cells are formatted from the outcome itself, not written as fixed numbers, so
    // the test holds for whatever design the small budget reaches. Row b belongs to band b in all
    // the lists.
    for (int b = 0; b < 2; ++b) {
        QVERIFY(r.figures[b].figures.computed && r.before_figures[b].figures.computed);
        QCOMPARE(cell(table, b, 0), frequencies[b]);
        // The optimum is not known in advance; it only has to be one of the feeds that were
        // offered.
        QVERIFY(r.input.bands[b].feeds.contains(r.figures[b].feed));
        QCOMPARE(cell(table, b, 1), feed_text(r.figures[b].feed));
        QCOMPARE(cell(table, b, 2), fixed_text(r.before_figures[b].figures.lowest_fb, 2));
        QCOMPARE(cell(table, b, 3), fixed_text(r.before_figures[b].figures.highest_swr, 2));
        QCOMPARE(cell(table, b, 4), fixed_text(r.figures[b].figures.lowest_fb, 2));
        QCOMPARE(cell(table, b, 5), fixed_text(r.figures[b].figures.highest_swr, 2));
        QCOMPARE(cell(table, b, 6), fixed_text(r.references[b], 2));
        // The verdict uses the unrounded SWR against the limit of 2, the limit itself included: 2
        // gives "yes", 2.004 gives "no".
        QCOMPARE(cell(table, b, 7), QString(r.figures[b].figures.highest_swr <= 2 ? "yes" : "no"));
    }
    QVERIFY(QStringList({"direct", "¼λ 75 Ω", "¼λ 93 Ω"}).contains(cell(table, 1, 1)));

    // The 20 m loops are about 1.5 wavelengths around at 15 m: a warning
    // naming the loop and the band, with 15 m's F/B for each unused feed.
    QVERIFY(!r.resonances.isEmpty());
    // There is one line for each resonance. The check for an empty list has to come first, because
    // splitting an empty text still gives one line.
    const QStringList lines = f.label("labelResonances")->text().split('\n');
    QCOMPARE(lines.size(), r.resonances.size());
    QVERIFY(f.label("labelResonances")->isVisible());
    for (int i = 0; i < lines.size(); ++i) {
        // band is the band whose loop resonates and at_band is the one it disturbs: with band 0
        // and at_band 1 the line speaks of the 14.175 MHz band's loop near resonance at the second
        // band's frequency.
        const LoopResonance& resonance = r.resonances[i];
        QVERIFY2(lines[i].contains(
                     QString(" of the %1 MHz band is near resonance at %2 MHz")
                         .arg(frequencies[resonance.band], general_text(r.design.bands[resonance.at_band].frequency))),
                 qPrintable(lines[i]));
        // value() gives an empty list for a band without an entry, and the size check then fails
        // before any line is compared.
        const QList<UnusedFigures> choices = r.unused_figures.value(resonance.at_band);
        QCOMPARE(choices.size(), 3);
        for (const UnusedFigures& choice : choices)
            QVERIFY2(lines[i].contains(fixed_text(choice.figures.figures.lowest_fb, 2) + " dB"), qPrintable(lines[i]));
        // The design was made with unused feeds terminated, so the figure shown for that choice
        // must equal the band's own figure in the table.
        QVERIFY(lines[i].contains("terminated in 50 Ω: " + fixed_text(r.figures[resonance.at_band].figures.lowest_fb, 2)
                                  + " dB (the choice made)"));
    }

    // Apply puts the whole antenna into the document; the boxes show its first band.
    QVERIFY(f.push("buttonApply")->isEnabled());
    QTest::keyClick(handle, Qt::Key_A, Qt::AltModifier);
    // Waiting for the second band shows that Apply has arrived; only then are the bands compared
    // in full.
    QTRY_COMPARE(f.window.document().antenna().bands.size(), 2);
    QCOMPARE(f.window.document().antenna().bands, r.design.bands);
    QCOMPARE(f.text("Text9"), QString("14.175"));
    QCOMPARE(f.failures, QStringList());

    // A thicker wire in the main window: the design was made with the old
    // one, and the window says so and greys it; back to it, it is current again.
    const QWidget* view = f.nest->findChild<QTableWidget*>("tableBands")->parentWidget();
    // Checked before the edit as well, so that the mark seen afterwards can only come from the
    // changed wire.
    QVERIFY(!marked_stale(view));
    f.type_into("Text12", "0.002");
    QTRY_VERIFY(marked_stale(view));
    QVERIFY2(f.label("labelProgress")->text().startsWith("The design below was made with a wire radius of 0.001 m"),
             qPrintable(f.label("labelProgress")->text()));
    // Typing the old radius again removes the mark, so it follows a comparison with the present
    // wire and is not set for good by an edit.
    f.type_into("Text12", "0.001");
    QTRY_VERIFY(!marked_stale(view));
}

void NestDesignWindowTest::cancelEndsEverySolverRun()
{
    NestFixture f;
    const QString slowed = f.dir.filePath("slowed-solver");
    // The solver is slowed so that its runs are still going when Cancel is pressed. It has to be
    // in place before Design starts them.
    QVERIFY(write_slowed_solver(slowed, 30));
    f.window.session().solver.program = slowed;
    const Antenna before = f.window.document().antenna();
    f.press("buttonDesign");
    QVERIFY(f.nest->engine().running());
    // The engine counts as running before its first process exists, so the ids are awaited
    // separately.
    QTRY_VERIFY_WITH_TIMEOUT(!f.nest->engine().solver_process_ids().isEmpty(), 5000);
    // Copied before the cancel, because these are the processes whose end is checked afterwards.
    const QList<qint64> pids = f.nest->engine().solver_process_ids();
    QVERIFY(f.push("buttonCancel")->isEnabled());

    QSignalSpy finished(f.nest, &NestDesignWindow::designFinished);
    f.press("buttonCancel");
    // The signal may already have come during the click, and wait() sees only signals that arrive
    // after it is called, so the count is looked at first.
    QVERIFY(finished.count() == 1 || finished.wait(5000));
    QVERIFY(!f.nest->engine().running());
    for (qint64 pid : pids)
        QTRY_VERIFY_WITH_TIMEOUT(!group_alive(pid), 3000);
    QCOMPARE(f.label("labelProgress")->text(),
             QString("Cancelled: every solver run of the design was ended; nothing changed."));
    QVERIFY(!f.push("buttonApply")->isEnabled());
    QVERIFY(f.push("buttonDesign")->isEnabled());
    QVERIFY(!f.push("buttonCancel")->isEnabled());
    // Compared with the copy taken before the design started, so a partial result written to the
    // document would show.
    QCOMPARE(f.window.document().antenna(), before);
}

void NestDesignWindowTest::inputProblemsAreShownAndNothingRuns_data()
{
    // Each row holds the text for the two boxes and then the whole expected text of the problems
    // label, so an extra sentence fails the row as much as a missing one.
    QTest::addColumn<QString>("frequencies");
    QTest::addColumn<QString>("swr");
    QTest::addColumn<QString>("sentences");
    QTest::newRow("six bands") << "14.175, 18.118, 21.225, 24.94, 28.5, 7.1"
                               << "2"
                               << "An antenna has 1 to 5 bands, not 6.";
    QTest::newRow("outside every band")
        << "14.175, 15"
        << "2"
        << "No amateur band holds 15 MHz inside its edges, so it has no band to design for.";
    // The second character of "2l.2" is a small letter L, not the digit 1.
    QTest::newRow("letters") << "14.175, 2l.2"
                             << "2"
                             << "The design frequency is not a number: \"2l.2\".";
    QTest::newRow("nothing typed") << " "
                                   << "2"
                                   << "No design frequency was typed: type one for each band in MHz, separated by "
                                      "commas (14.175, 21.225).";
    // Each band in the sentence is centred on its typed frequency and reaches the nearer edge of
    // 14 to 14.35 MHz: 14.1 lies 0.1 from the lower edge, giving 14 to 14.2, and 14.2 lies 0.15
    // from the upper one, giving 14.05 to 14.35. They share 14.05 to 14.2.
    QTest::newRow("overlapping bands")
        << "14.1, 14.2"
        << "2"
        << "The bands 14 to 14.2 MHz and 14.05 to 14.35 MHz overlap: each loop is cut for one band.";
    QTest::newRow("SWR limit 1, one sentence a band")
        << "14.175, 21.225"
        << "1"
        << "The band 14 to 14.35 MHz: the SWR limit must be a number above 1.\n"
           "The band 21 to 21.45 MHz: the SWR limit must be a number above 1.";
    // Text that cannot be read is reported once for the box, whereas a readable limit that is too
    // low is reported for each band.
    QTest::newRow("SWR limit with a comma")
        << "14.175"
        << "1,5"
        << "The SWR limit is not a number: \"1,5\". Type 1.5: the decimal point is \".\" whatever the language "
           "setting.";
}

void NestDesignWindowTest::inputProblemsAreShownAndNothingRuns()
{
    QFETCH(QString, frequencies);
    QFETCH(QString, swr);
    QFETCH(QString, sentences);
    NestFixture f;
    // The solver is replaced by a script that creates this file, so a missing file shows that no
    // solver was started.
    const QString mark = f.dir.filePath("solver-ran");
    QVERIFY(write_executable(f.dir.filePath("marking-solver"), "#!/bin/sh\ntouch '" + mark.toUtf8() + "'\n"));
    f.window.session().solver.program = f.dir.filePath("marking-solver");
    f.retype("editFrequencies", frequencies);
    f.retype("editSwr", swr);
    f.press("buttonDesign");
    QVERIFY(!f.nest->engine().running());
    QCOMPARE(f.label("labelProblems")->text(), sentences);
    QVERIFY(f.label("labelProblems")->isVisible());
    QCOMPARE(f.label("labelProgress")->text(), QString("Nothing was run: the input above needs correcting."));
    // Gives a solver started by mistake the time to leave its mark before the file is looked for.
    QTest::qWait(50);
    QVERIFY(!QFile::exists(mark));
    // Corrected, the sentences go and the design runs.
    f.retype("editFrequencies", "14.175");
    f.retype("editSwr", "2");
    f.press("buttonDesign");
    QVERIFY(f.nest->engine().running());
    QVERIFY(f.label("labelProblems")->isHidden());
    // The run is only needed to show that the design starts; it is ended and awaited before the
    // fixture goes.
    f.nest->cancel_design();
    QTRY_VERIFY(!f.nest->engine().running());
}

void NestDesignWindowTest::theGainGoalsFloorIsTypedByKeys()
{
    // The F/B floor is offered for the gain goal alone; typed by keys (Alt+O),
    // every band takes it; a floor that is no number runs nothing.
    NestFixture f;
    QWindow* handle = f.nest->windowHandle();
    f.nest->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.nest));
    QVERIFY(!f.edit("editMinFb")->isEnabled());
    QTest::keyClick(handle, Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(f.combo("comboGoal")->hasFocus());
    QTest::keyClick(handle, Qt::Key_Down);
    QCOMPARE(f.combo("comboGoal")->currentText(), QString("Gain across each band"));
    QVERIFY(f.edit("editMinFb")->isEnabled());
    QTest::keyClick(handle, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(f.edit("editMinFb")->hasFocus());
    QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier);
    type_keys(handle, "1x");
    // Return in the box starts the design, just as the button does; here the unreadable floor
    // stops it.
    QTest::keyClick(handle, Qt::Key_Return);
    QVERIFY(!f.nest->engine().running());
    QCOMPARE(f.label("labelProblems")->text(), QString("The F/B floor is not a number: \"1x\"."));
    // The refused text is still in the box with the cursor at its end: Backspace turns "1x" into
    // "1", and typing "2.5" makes it "12.5", the floor expected below.
    QTest::keyClick(handle, Qt::Key_Backspace);
    type_keys(handle, "2.5");
    QTest::keyClick(handle, Qt::Key_Return);
    QVERIFY(f.nest->engine().running());
    f.nest->cancel_design();
    QTRY_VERIFY(!f.nest->engine().running());
    const NestInput& input = f.nest->engine().outcome().result.input;
    // The frequencies were not touched, so the three bands of the starting preset are designed,
    // and the cancelled outcome still carries the input it ran with.
    QCOMPARE(input.bands.size(), 3);
    for (const NestBand& band : input.bands) {
        QCOMPARE(int(band.input.goal), int(BandGoal::Gain));
        QCOMPARE(band.input.min_fb, 12.5);
    }
    // Back to the F/B goal, the floor is not offered.
    QTest::keyClick(handle, Qt::Key_G, Qt::AltModifier);
    QTest::keyClick(handle, Qt::Key_Up);
    QVERIFY(!f.edit("editMinFb")->isEnabled());
}

QTEST_MAIN(NestDesignWindowTest)
#include "test_nest_design_window.moc"
