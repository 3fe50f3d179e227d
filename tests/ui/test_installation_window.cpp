// The installation on the main window: its dialog, typed into key by key
// through the window system, the line that shows it, the settings that keep
// it, and the analysis window over a ground on the real nec2c.
#include "ui/analysis_window.h"
#include "ui/installation_dialog.h"
#include "window_fixture.h"

#include <QCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Keys one at a time into the focused widget of the window, as a keyboard sends them.
void type_keys(QWindow* window, const QString& text)
{
    // A key click sent to the window goes to whichever widget has the focus, so the caller must
    // set that first. toLatin1 gives 0 for a character outside Latin-1, so the texts typed here
    // must stay within that set.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Opens the dialog from its button and waits for it.
InstallationDialog* open_dialog(WindowFixture& w)
{
    w.click("buttonInstallation");
    auto* dialog = w.window.findChild<InstallationDialog*>();
    // The keys go through the dialog's window handle, so the dialog must be on screen before it is
    // handed out. Null means that no dialog was found or that it was not exposed in time; the
    // callers check for both with one QVERIFY.
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

// Focuses a widget of the dialog by a click and replaces its text by keys.
void retype(InstallationDialog* dialog, const char* name, const QString& keys)
{
    auto* edit = dialog->findChild<QLineEdit*>(name);
    // The click is what gives the field the keyboard. Ctrl+A then selects the old text, so the
    // first key typed replaces it instead of adding to it.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    type_keys(dialog->windowHandle(), keys);
}

// Picks an item of a combo box by typing its first letter, as the keyboard does.
void pick(InstallationDialog* dialog, const char* name, char letter)
{
    auto* combo = dialog->findChild<QComboBox*>(name);
    // Without the focus the letter would land in the field used last. The letter matches the start
    // of an item's text whatever its case, so 'a' finds an item that begins with "Average".
    combo->setFocus();
    type_keys(dialog->windowHandle(), QString(QChar(letter)));
}

QLabel* label(const QWidget* parent, const char* name)
{
    return parent->findChild<QLabel*>(name);
}

} // namespace

// Qt Test calls initTestCase once, then init before each test function and again before each of
// its data rows. The tests build their own WindowFixture, so only the stored settings could pass
// from one to the next, and init wipes those.
class InstallationWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void badSettingIsShownNextToItsFieldAndNothingIsTaken_data();
    void badSettingIsShownNextToItsFieldAndNothingIsTaken();
    void settingsAreTakenShownAndKept_data();
    void settingsAreTakenShownAndKept();
    void fastModelCarriesItsCaution();
    void analysisOverGroundOnTheRealSolver();
};

void InstallationWindowTest::initTestCase()
{
    // Kept settings go to a test folder, never to the user's.
    use_test_settings();
    // This check has to come before the first init, which clears the whole settings store. If it
    // fails, Qt Test runs none of the tests, and so nothing is cleared.
    QVERIFY2(QSettings().fileName().contains(QStringLiteral("qttest")), qPrintable(QSettings().fileName()));
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void InstallationWindowTest::init()
{
    // An installation kept by an earlier row would be loaded by the next window, and the tests
    // that expect "Free space, perfect wire" at the start would fail.
    QSettings().clear();
}

void InstallationWindowTest::badSettingIsShownNextToItsFieldAndNothingIsTaken_data()
{
    // A row picks a ground, types one bad value into one field and names the label that must show
    // the sentence. The values not named in the row keep what the dialog proposes, so the bad one
    // is the only cause of the refusal.
    QTest::addColumn<char>("ground"); // the first letter of its item
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("negative height") << 'a' << "editHeight"
                                     << "-3"
                                     << "errorHeight"
                                     << "The height must not be negative: it is the boom's height above the ground.";
    // Pre-calc's second loop has a half side of 2.816 m, its wire a radius of 1 mm.
    QTest::newRow("loop below ground") << 'a' << "editHeight"
                                       << "2"
                                       << "errorHeight"
                                       << "At a height of 2 m the second loop (half side 2.816 m) would reach the "
                                          "ground: the boom must be more than 2.817 m up.";
    QTest::newRow("height letters") << 'a' << "editHeight"
                                    << "ten"
                                    << "errorHeight"
                                    << "The height is not a number: \"ten\".";
    // The text has the form of a number but is too large for a double, so it gets a sentence of
    // its own, not the one for letters.
    QTest::newRow("height 1e999") << 'a' << "editHeight"
                                  << "1e999"
                                  << "errorHeight"
                                  << "The height must be a finite number.";
    QTest::newRow("permittivity below 1") << 'c' << "editPermittivity"
                                          << "0.5"
                                          << "errorPermittivity"
                                          << "The ground's relative permittivity εr must be at least 1 (it is 0.5): "
                                             "no ground is less than a vacuum.";
    QTest::newRow("negative conductivity") << 'c' << "editConductivity"
                                           << "-0.01"
                                           << "errorConductivity"
                                           << "The ground's conductivity σ must not be negative (it is -0.01 S/m).";
    QTest::newRow("conductivity letters") << 'c' << "editConductivity"
                                          << "wet"
                                          << "errorConductivity"
                                          << "The ground's conductivity σ is not a number: \"wet\".";
}

void InstallationWindowTest::badSettingIsShownNextToItsFieldAndNothingIsTaken()
{
    QFETCH(char, ground);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, error);
    QFETCH(QString, sentence);
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.click("Command1"); // Pre-calc: the default model
    // Made after Pre-calc, so that it counts only signals that come from the dialog.
    QSignalSpy designs(&w.window, &MainWindow::designChanged);
    InstallationDialog* dialog = open_dialog(w);
    QVERIFY(dialog);
    pick(dialog, "comboGround", ground);
    retype(dialog, qPrintable(field), keys);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);

    // Return must leave the dialog open when a value is refused, so that the user can correct it
    // in place.
    QVERIFY(dialog->isVisible());
    QLabel* shown = label(dialog, qPrintable(error));
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->text(), sentence);
    // Nothing taken, shown, kept or handed on.
    QCOMPARE(w.window.session().installed.installation, Installation());
    QCOMPARE(label(&w.window, "labelInstallation")->text(), QString("Free space, perfect wire"));
    QVERIFY(!QSettings().contains("installation/ground"));
    QVERIFY(designs.isEmpty());
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    // Waits until the dialog is no longer a child of the window, as it may be deleted only once
    // the event loop runs. The comparison after it shows that leaving by Escape takes nothing
    // either.
    QTRY_VERIFY(!w.window.findChild<InstallationDialog*>());
    QCOMPARE(w.window.session().installed.installation, Installation());
}

void InstallationWindowTest::settingsAreTakenShownAndKept_data()
{
    QTest::addColumn<QString>("units"); // the build sheet's
    QTest::addColumn<QString>("height");
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("summary");
    QTest::newRow("metres") << "metres"
                            << "12" << 12.0 << "12.0 m over average ground, copper";
    // The height is typed in the units of the build sheet but held in metres: 40 ft times 0.3048
    // is 12.192 m. The summary turns it back into feet.
    QTest::newRow("feet") << "feet-inches"
                          << "40" << 12.192 << "40.0 ft over average ground, copper";
}

void InstallationWindowTest::settingsAreTakenShownAndKept()
{
    QFETCH(QString, units);
    QFETCH(QString, height);
    QFETCH(double, metres);
    QFETCH(QString, summary);
    // Stored before the window is built, so that the window and its dialog find the units in place
    // from the start.
    QSettings().setValue("buildSheet/units", units);
    Installation expected;
    {
        // The inner block destroys this window before the second one is built, so the second can
        // have the values only from the settings.
        WindowFixture w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.click("Command1");
        QCOMPARE(label(&w.window, "labelInstallation")->text(), QString("Free space, perfect wire"));
        QSignalSpy designs(&w.window, &MainWindow::designChanged);
        InstallationDialog* dialog = open_dialog(w);
        QVERIFY(dialog);
        QVERIFY(label(dialog, "labelGroundCaution")->isHidden()); // no ground, no ground model
        pick(dialog, "comboGround", 'a');
        retype(dialog, "editHeight", height);
        pick(dialog, "comboMaterial", 'c');
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!w.window.findChild<InstallationDialog*>());

        const Installation& taken = w.window.session().installed.installation;
        QCOMPARE(taken.ground, Ground::Average);
        // The test never touches the ground model, so this is the one the dialog offers by
        // default.
        QCOMPARE(taken.model, GroundModel::ReflectionCoefficient);
        // A tolerance, because a height typed in feet goes through a conversion and need not come
        // out as exactly the same double.
        QVERIFY(qAbs(taken.height - metres) < 1e-9);
        QCOMPARE(taken.material, WireMaterial::Copper);
        QCOMPARE(label(&w.window, "labelInstallation")->text(), summary);
        // Ground, height and material were changed one after another, yet they must go out as one
        // change when the dialog is accepted.
        QCOMPARE(designs.size(), 1); // the analysis and the build sheet get it
        QCOMPARE(designs.last().at(0).value<QuadDesign>().installation, taken);
        QVERIFY(!w.window.session().installed.as_installed);
        QTest::mouseClick(w.window.findChild<QCheckBox*>("checkAsInstalled"), Qt::LeftButton);
        QVERIFY(w.window.session().installed.as_installed);
        // A copy, since taken refers into the session of a window that is gone at the end of this
        // block.
        expected = taken;
    }
    // The next start has them back.
    WindowFixture again;
    QCOMPARE(again.window.session().installed.installation, expected);
    QVERIFY(again.window.session().installed.as_installed);
    QVERIFY(again.window.findChild<QCheckBox*>("checkAsInstalled")->isChecked());
    QCOMPARE(label(&again.window, "labelInstallation")->text(), summary);
}

void InstallationWindowTest::fastModelCarriesItsCaution()
{
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // The wavelength is about 299.79 / 14.15 = 21.19 m, and 0.2 of it is 4.24 m, shown as 4.2 m.
    w.click("Command1"); // 14.15 MHz: 0.2 wavelengths are 4.2 m
    InstallationDialog* dialog = open_dialog(w);
    QVERIFY(dialog);
    pick(dialog, "comboGround", 'a');
    QLabel* caution = label(dialog, "labelGroundCaution");
    QVERIFY(caution->isVisible());
    QCOMPARE(caution->text(),
             QString("The reflection-coefficient model is poor for wires closer than about 0.2 λ "
                     "to the ground (4.2 m at the design frequency)."));
    // The lowest wire 5 - 2.81 m up, 0.10 wavelengths.
    retype(dialog, "editHeight", "5");
    // 5 - 2.81 = 2.19 m, and 2.19 / 21.19 is about 0.10. The caution follows the typed text at
    // once; the dialog has not been accepted.
    QVERIFY(caution->text().startsWith("The lowest wire is 0.10 λ above the ground"));
    // The height is still 5 m, so it is the change of model alone that takes the caution away.
    pick(dialog, "comboGroundModel", 's');
    QVERIFY(caution->isHidden());
    QCOMPARE(dialog->findChild<QComboBox*>("comboGroundModel")->currentText(),
             QString("Sommerfeld-Norton (GN 2, slower)"));
}

void InstallationWindowTest::analysisOverGroundOnTheRealSolver()
{
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.click("Command1");
    w.window.findChild<QAction*>("actionSweepPattern")->trigger();
    auto* analysis = w.window.findChild<AnalysisWindow*>();
    QVERIFY(analysis);
    InstallationDialog* dialog = w.window.show_installation_dialog();
    // The enum value serves as the index, so the items of the combo box must stand in the order of
    // Ground.
    dialog->findChild<QComboBox*>("comboGround")->setCurrentIndex(int(Ground::Average));
    dialog->findChild<QLineEdit*>("editHeight")->setText("12");
    dialog->accept();
    // The analysis window was open before the installation changed, so its label shows that an
    // accepted change reaches it.
    QVERIFY(label(analysis, "labelModel")->text().endsWith("12.0 m over average ground, perfect wire."));

    QTest::mouseClick(analysis->findChild<QPushButton*>("buttonUpdate"), Qt::LeftButton);
    // Checked before the long wait, so that a run that never starts fails here and not after 40
    // seconds.
    QVERIFY(analysis->engine().running());
    QSignalSpy finished(&analysis->engine(), &AnalysisEngine::finished);
    QVERIFY(finished.wait(40000));
    const AnalysisResult& r = analysis->result();
    QVERIFY2(r.takeoff.valid, qPrintable(label(analysis, "labelStatus")->text()));
    // nec2c 1.3 on Pre-calc's model, 12 m (0.57 wavelengths) over average
    // ground ("halvane --batch --precalc --ground average --height 12 pattern
    // --json"): the lobe leaves at 22 degrees with 11.66 dBi.
    QCOMPARE(r.takeoff.takeoff, 22.0);
    // The reference gain is given to two decimals, hence the tolerance of 0.01 dB.
    QVERIFY2(qAbs(r.takeoff.gain - 11.66) < 0.01, qPrintable(QString::number(r.takeoff.gain)));
    // The elevation chosen for the azimuth plot must follow the take-off angle that was found.
    QCOMPARE(r.elevation, r.takeoff.takeoff);

    // The elevation plot: the upper half only, and the take-off line at 22 degrees above the forward horizon.
    auto* chart = analysis->findChild<QChartView*>("chartElevation")->chart();
    QLineSeries* marker = nullptr;
    for (QAbstractSeries* s : chart->series()) {
        auto* line = static_cast<QLineSeries*>(s);
        if (s->objectName() == "seriesTakeoff")
            marker = line;
        // Angles on this chart count from the zenith, with the forward horizon at 90 and the rear
        // one at 270. Points between those two would lie below the ground.
        for (const QPointF& p : line->points())
            QVERIFY2(p.x() <= 90 || p.x() >= 270, qPrintable(s->objectName() + " " + QString::number(p.x())));
    }
    QVERIFY(marker);
    // An elevation of 22 degrees is 22 short of the forward horizon, so the line stands at 90 - 22
    // = 68.
    QCOMPARE(marker->points().first().x(), 90 - 22.0);
    QVERIFY(chart->title().contains("Take-off 22° (dashed)"));
    QVERIFY(analysis->findChild<QChartView*>("chartGain")->chart()->title().endsWith("at 22° elevation"));
    QVERIFY(analysis->findChild<QChartView*>("chartAzimuth")->chart()->title().startsWith("Azimuth at 22° elevation"));
    const QString figures = label(analysis, "labelFigures")->text();
    // The expected text is built from the result itself, so it checks that the label agrees with
    // the result, down to the rounding to two decimals.
    QVERIFY2(figures.contains("Take-off angle 22°: gain " + QString::number(r.takeoff.gain, 'f', 2) + " dBi"),
             qPrintable(figures));
    QVERIFY(figures.contains("vertical beamwidth"));
}

QTEST_MAIN(InstallationWindowTest)
#include "test_installation_window.moc"
