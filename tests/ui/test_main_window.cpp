// The main window's boxes, change handlers and its two own commands, driven
// through the real widgets.
#include "base/number_forms.h"
#include "commands/basic_commands.h"
#include "window_fixture.h"

#include <QLabel>
#include <QMessageBox>
#include <QtTest>

// Most tests work on a WindowFixture, which collects failure messages in its failures list, so a
// test can check that there were none or read the one it expects. Each test or row builds a new
// window and starts from its first values.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void radiusLimit_data();
    void radiusLimit();
    void radiusLimitAlsoWhenACommandWrites();
    void spacingDisplay_data();
    void spacingDisplay();
    void newFrequencyUpdatesSpacingAtOnce_data();
    void newFrequencyUpdatesSpacingAtOnce();
    void preCalc_data();
    void preCalc();
    void runOnceFillsTheResults();
    void failureIsShownAndChangesNoBox_data();
    void failureIsShownAndChangesNoBox();
    void everyCommandControlExists();
    void failureIsTitledWithTheCaption_data();
    void failureIsTitledWithTheCaption();
    void segmentWarningFollowsTheModel();
};

// The limit is 0.2. A larger number is replaced by the text 0.2, while one that is not larger
// stays exactly as typed.
void MainWindowTest::radiusLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("above the limit") << "0.5"
                                     << "0.2";
    // Typed key by key, .2 is still allowed and .25 goes over the limit.
    QTest::newRow("above, without a leading zero") << ".25"
                                                   << "0.2";
    QTest::newRow("a whole number") << "3"
                                    << "0.2";
    QTest::newRow("the limit itself") << "0.2"
                                      << "0.2";
    // The missing leading zero shows that the box is left alone and not rewritten as 0.0015.
    QTest::newRow("below the limit") << ".0015"
                                     << ".0015";
    QTest::newRow("no lower limit") << "-1"
                                    << "-1";
}

void MainWindowTest::radiusLimit()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowFixture w;
    w.type_into("Text12", typed);
    QCOMPARE(w.text("Text12"), shown);
    QVERIFY(w.failures.isEmpty());
}

// Commands write through set_box() and not through key presses, so the limit has to hold on that
// path as well.
void MainWindowTest::radiusLimitAlsoWhenACommandWrites()
{
    WindowFixture w;
    w.window.session().set_box(Box::Text12, QStringLiteral("1.5"));
    QCOMPARE(w.text("Text12"), QStringLiteral("0.2"));
}

void MainWindowTest::spacingDisplay_data()
{
    // Text7 starts as 6, which at 14.15 MHz shows 0.283 wavelengths. Typing
    // goes key by key, so "3m" typed would show what "3" gave; written whole
    // by a command, "3m" must not be read as 3.
    QTest::addColumn<bool>("typed");
    // First what goes into Text7, then what Text11 must show: metres times MHz divided by 300.
    // Input that is no number leaves the 0.283 from the start in place.
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("spacing_wl");
    QTest::newRow("emptied") << true << ""
                             << "0.283";
    // The 6 gives 0.283 on its own; the letter after it makes the text no number and changes
    // nothing.
    QTest::newRow("a letter after the number") << true << "6m"
                                               << "0.283";
    QTest::newRow("letters") << true << "abc"
                             << "0.283";
    // 12 * 14.15 / 300 = 0.566.
    QTest::newRow("a number") << true << "12"
                              << "0.566";
    QTest::newRow("3m set whole") << false << "3m"
                                  << "0.283";
    // A comma is not a decimal point here: neither 3.5 nor 3 may be read from it.
    QTest::newRow("3,5 set whole") << false << "3,5"
                                   << "0.283";
    // Blanks on either side are accepted, and the box still keeps them.
    QTest::newRow("blanks around a number") << false << " 12 "
                                            << "0.566";
    QTest::newRow("number set whole") << false << "3"
                                      << "0.142";
    // 1e99 m is 1e99 * 14.15 / 300 = 4.7167e97 wavelengths: four significant digits, not 98 of them.
    QTest::newRow("a huge number") << true << "1e99"
                                   << "4.717e+97";
    QTest::newRow("a huge negative number") << true << "-1e99"
                                            << "-4.717e+97";
    // Just under and at a million wavelengths (300 / 14.15 = 21.2014 m each).
    QTest::newRow("999999.9 wavelengths") << true << "21201411"
                                          << "999999.886";
    // 21201414 * 14.15 / 300 = 1000000.027, which has passed the million and is shown with four
    // significant digits, the trailing zeros dropped.
    QTest::newRow("a million wavelengths") << true << "21201414"
                                           << "1e+06";
    // Past the largest double: no number to show, not the last one.
    QTest::newRow("1e999") << true << "1e999"
                           << "";
}

void MainWindowTest::spacingDisplay()
{
    QFETCH(bool, typed);
    QFETCH(QString, spacing);
    QFETCH(QString, spacing_wl);
    WindowFixture w;
    // The frequency goes in before the spacing, so that Text11 holds a known value, 6 * 14.15 /
    // 300 = 0.283, before the row's own input. A row that expects 0.283 thus checks that the value
    // was kept.
    w.type_into("Text9", QStringLiteral("14.15"));
    w.window.session().set_box(Box::Text7, QStringLiteral("6"));
    QCOMPARE(w.text("Text11"), QStringLiteral("0.283"));

    // The two ways in differ: typing runs the change handler for every partial text, set_box()
    // once for the whole.
    if (typed)
        w.type_into("Text7", spacing);
    else
        w.window.session().set_box(Box::Text7, spacing);
    // The handler may change Text11 but has to leave the spacing as it was entered.
    QCOMPARE(w.text("Text7"), spacing);
    QCOMPARE(w.text("Text11"), spacing_wl);
    QVERIFY(w.failures.isEmpty());
}

void MainWindowTest::newFrequencyUpdatesSpacingAtOnce_data()
{
    // Spacing 3 m throughout; the box showed 0.142 at 14.15 MHz.
    QTest::addColumn<QString>("typed");
    // The value in wavelengths is 3 * f / 300, so 7.1 MHz gives 0.071 and 28.3 MHz gives 0.283.
    QTest::addColumn<QString>("spacing_wl");
    // What the model must hold afterwards; 0 stands for no usable frequency.
    QTest::addColumn<double>("f");
    QTest::newRow("7.1 MHz") << "7.1"
                             << "0.071" << 7.1;
    QTest::newRow("28.3 MHz") << "28.3"
                              << "0.283" << 28.3;
    // Not a number: f is unset and the box keeps what the last number gave.
    QTest::newRow("7.1 then a letter") << "7.1x"
                                       << "0.071" << 0.0;
    // Zero is a number but gives no wavelength, so the display stays at the value for 14.15 MHz.
    QTest::newRow("zero") << "0"
                          << "0.142" << 0.0;
    QTest::newRow("emptied") << ""
                             << "0.142" << 0.0;
    // A wavelength of 300 / 1e999 = 0 m: the spacing is no number of wavelengths.
    QTest::newRow("1e999") << "1e999"
                           << "" << qInf();
    // 3 * 1e300 / 300 = 1e298: large, but still within a double, so it is shown.
    QTest::newRow("1e300") << "1e300"
                           << "1e+298" << 1e300;
}

void MainWindowTest::newFrequencyUpdatesSpacingAtOnce()
{
    QFETCH(QString, typed);
    QFETCH(QString, spacing_wl);
    QFETCH(double, f);
    WindowFixture w;
    // With the spacing in place first, each change of the frequency alone has to refresh Text11.
    w.type_into("Text7", QStringLiteral("3"));
    w.type_into("Text9", QStringLiteral("14.15"));
    QCOMPARE(w.text("Text11"), QStringLiteral("0.142"));

    w.type_into("Text9", typed);
    QCOMPARE(w.text("Text11"), spacing_wl);
    // QCOMPARE takes two infinities of the same sign as equal, so the 1e999 row can expect qInf().
    QCOMPARE(w.window.session().m.f, f);
    QVERIFY(w.failures.isEmpty());
}

void MainWindowTest::preCalc_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("driven");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("spacing_wl");
    // The lengths go down as the frequency goes up: 5.315 * 7.1 and 2.667 * 14.15 both give about
    // 37.74. The spacing in wavelengths is therefore the same in all rows, here 5.980 * 7.1 / 300
    // = 0.1415, shown as 0.142. Lengths keep three decimals, including a trailing zero.
    QTest::newRow("7.1 MHz") << "7.1"
                             << "5.315"
                             << "5.613"
                             << "5.980"
                             << "0.142";
    QTest::newRow("14.15 MHz") << "14.15"
                               << "2.667"
                               << "2.816"
                               << "3.001"
                               << "0.142";
    QTest::newRow("28.5 MHz") << "28.5"
                              << "1.324"
                              << "1.398"
                              << "1.490"
                              << "0.142";
}

void MainWindowTest::preCalc()
{
    QFETCH(QString, frequency);
    QFETCH(QString, driven);
    QFETCH(QString, second);
    QFETCH(QString, spacing);
    QFETCH(QString, spacing_wl);
    WindowFixture w;
    w.type_into("Text9", frequency);
    w.click("Command1");
    // Checked before the boxes, so that a failed command is reported with its own message and not
    // as a wrong number.
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    QCOMPARE(w.text("Text5"), driven);
    QCOMPARE(w.text("Text6"), second);
    QCOMPARE(w.text("Text7"), spacing);
    QCOMPARE(w.text("Text11"), spacing_wl);
    // The model keeps the rounded values that the boxes show.
    QCOMPARE(w.window.session().m.l, driven.toDouble());
    QCOMPARE(w.window.session().m.s, spacing.toDouble());
}

void MainWindowTest::runOnceFillsTheResults()
{
    // Without the solver the test fails; it is not skipped.
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    WindowFixture w;
    w.click("Command1"); // the Pre-calc model at 14.15 MHz
    w.click("Command4");
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));

    const auto value = [&](const char* name) { return number_from_text(w.text(name)); };
    // The results come from an outside program, so they are compared within a margin and not digit
    // by digit.
    QVERIFY2(qAbs(value("Text3") - 120.7) < 0.5, qPrintable(w.text("Text3")));
    // The plus sign is right: the value expected is -0.53, and two lines down -21.09.
    QVERIFY2(qAbs(value("Text4") + 0.53) < 0.05, qPrintable(w.text("Text4")));
    QVERIFY2(qAbs(value("Text1") - 7.17) < 0.01, qPrintable(w.text("Text1")));
    QVERIFY2(qAbs(value("Text2") + 21.09) < 0.01, qPrintable(w.text("Text2")));
    // Text8 is Text1 minus Text2, 7.17 - (-21.09) = 28.26. Its margin is the sum of the margins of
    // those two.
    QVERIFY2(qAbs(value("Text8") - (7.17 + 21.09)) < 0.02, qPrintable(w.text("Text8")));
    // One click is one evaluation by the solver.
    QCOMPARE(w.window.session().runs.evaluations, 1);
    QVERIFY(QFile::exists(w.dir.filePath(QStringLiteral("o.txt")))); // ran in the working folder
}

void MainWindowTest::failureIsShownAndChangesNoBox_data()
{
    // An empty solver leaves the fixture's own in place. The message is only a part of the text
    // expected.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("solver");
    QTest::addColumn<QString>("message");
    QTest::newRow("Pre-calc at 0 MHz") << "Command1"
                                       << "0"
                                       << ""
                                       << "Division by zero";
    // Text that is no number leaves the frequency unset, so it ends in the same message as 0 does.
    QTest::newRow("Pre-calc, no number") << "Command1"
                                         << "MHz"
                                         << ""
                                         << "Division by zero";
    QTest::newRow("Run once at 0 MHz") << "Command4"
                                       << "0"
                                       << ""
                                       << "Division by zero";
    // The frequency is good here, so the run gets as far as starting the program.
    QTest::newRow("Run once, solver missing") << "Command4"
                                              << "14.15"
                                              << "/nonexistent/nec2c"
                                              << "could not be started";
}

void MainWindowTest::failureIsShownAndChangesNoBox()
{
    QFETCH(QString, command);
    QFETCH(QString, frequency);
    QFETCH(QString, solver);
    QFETCH(QString, message);
    WindowFixture w;
    if (!solver.isEmpty())
        w.window.session().solver.program = solver;
    w.type_into("Text9", frequency);
    // Taken after the frequency is typed, so that typing does not count as a change made by the
    // command.
    QStringList before;
    for (Box box : kAllBoxes)
        before << w.window.session().box(box);

    // The temporary byte array lives until the end of this statement, so the pointer is good for
    // the whole call.
    w.click(command.toLatin1().constData());
    // Exactly one message: a failure must be neither swallowed nor shown twice.
    QCOMPARE(w.failures.size(), 1);
    QVERIFY2(w.failures[0].contains(message), qPrintable(w.failures[0]));
    QVERIFY(!w.busy_when_failure_shown); // the message box can be answered
    QStringList after;
    for (Box box : kAllBoxes)
        after << w.window.session().box(box);
    QCOMPARE(after, before);
}

void MainWindowTest::everyCommandControlExists()
{
    // A misspelt control in the command table would leave its command unreachable.
    WindowFixture w;
    for (const ControlCommand& binding : window_commands(w.window.seams())) {
        // A command may hang on a button or on a menu action, so both are searched by object name.
        // On failure the name that was not found is printed.
        const bool found =
            w.window.findChild<QAbstractButton*>(binding.control) || w.window.findChild<QAction*>(binding.control);
        QVERIFY2(found, binding.control);
    }
}

void MainWindowTest::failureIsTitledWithTheCaption_data()
{
    QTest::addColumn<QString>("caption");
    // The captions are set by the test itself; what counts is that the message box repeats
    // whichever one the window has.
    QTest::newRow("no file yet") << "Halvane";
    QTest::newRow("a model file") << "Brennick - x.nec";
}

void MainWindowTest::failureIsTitledWithTheCaption()
{
    QFETCH(QString, caption);
    // The window's own message box, not the fixture's stand-in.
    QTemporaryDir dir;
    MainWindow window;
    // Keeps what the command may write inside the temporary folder, which is declared before the
    // window and so outlives it.
    window.session().folder.path = dir.path();
    window.setWindowTitle(caption);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A frequency of 0 is the simplest way to make Pre-calc fail.
    window.session().set_box(Box::Text9, QStringLiteral("0"));

    QString title;
    QString text;
    // The message box holds up run() until it is answered, so it has to be read and closed from a
    // timer, which still fires inside the box's own event loop.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Title and text are copied before the box is accepted, as it may not exist
            // afterwards.
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    poll.start(10);
    QTimer::singleShot(15000, this, [&] { // a box left open fails the test, not hangs it
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
    });
    // Returns once the poll above has accepted the box, so title and text are filled in by then.
    window.run(pre_calc_quad);
    poll.stop();

    QCOMPARE(title, caption);
    QVERIFY2(text.startsWith("Division by zero"), qPrintable(text));
}

void MainWindowTest::segmentWarningFollowsTheModel()
{
    WindowFixture w;
    // A label in a hidden window counts as not visible, so without this the checks for no warning
    // would pass whatever the label did.
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    auto* warning = w.window.findChild<QLabel*>(QStringLiteral("SegmentWarning"));
    QVERIFY(warning);
    QCOMPARE(warning->parentWidget()->objectName(), QStringLiteral("Frame2"));

    // Lengths from Pre-calc suit their own frequency: the longest segment is 0.512 m, and a tenth
    // of a wavelength at 14.15 MHz is 2.12 m.
    w.click("Command1");
    w.click("Command4");
    QVERIFY(!warning->isVisible());

    // HF dimensions at 3000 MHz: segments of half a metre, a tenth of a wavelength is 1 cm.
    // The warning follows the boxes as they are typed, before any command runs.
    w.type_into("Text9", QStringLiteral("3000"));
    QVERIFY(warning->isVisible());
    // Pre-calc made the half side in Text6 2.816 m, and 2 * 2.816 / 11 = 0.512. The text names the
    // longer segment of the two loops.
    QVERIFY2(warning->text().startsWith("Segments of 0.512 m exceed a tenth of a wavelength"),
             qPrintable(warning->text()));
    w.click("Command4");
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n'))); // a warning, not a stop
    QVERIFY(!w.text("Text1").isEmpty());
    QVERIFY(warning->isVisible());
    // All of it shows, within the Results frame.
    QVERIFY(warning->heightForWidth(warning->width()) <= warning->height());
    QVERIFY(warning->parentWidget()->rect().contains(warning->geometry()));

    // Back at the frequency the lengths were made for, the warning has to go without a command
    // being run.
    w.type_into("Text9", QStringLiteral("14.15"));
    QVERIFY(!warning->isVisible());
    // At 144 MHz a tenth of a wavelength is 0.208 m: half sides of 1.1 m give segments of 2.2 / 11 = 0.2 m,
    // a second loop's half side typed as 1.2 m gives 0.218 m.
    w.type_into("Text9", QStringLiteral("144"));
    w.type_into("Text6", QStringLiteral("1.1"));
    // Both loops have to be shortened before the warning can go.
    w.type_into("Text5", QStringLiteral("1.1"));
    QVERIFY(!warning->isVisible());
    // One loop over the limit is enough: 2.4 / 11 = 0.218 m against 0.208 m, with the other still
    // at 0.2 m.
    w.type_into("Text6", QStringLiteral("1.2"));
    QVERIFY(warning->isVisible());
    QVERIFY2(warning->text().startsWith("Segments of 0.218 m"), qPrintable(warning->text()));
}

// Needs a QApplication, which this macro makes, and the moc output of the class, included below
// because the class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
