// "halvane --batch sheet" prints the sheet that the build sheet window shows
// for the same model and choices, in either units: the same numbers, word
// for word. The window is driven as a user drives it (Pre-calc, Run once,
// the choices and units set in its own boxes); the command line is the built
// program, run as a process of its own.
#include "../cli/cli_testing.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QtTest>

class SheetCommandMatchesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sameSheet_data();
    void sameSheet();
};

void SheetCommandMatchesWindowTest::initTestCase()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void SheetCommandMatchesWindowTest::sameSheet_data()
{
    QTest::addColumn<QString>("units"); // the units box's data and the --units value
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<bool>("choices");
    QTest::newRow("metres, 14.15 MHz") << "metres"
                                       << "14.15" << false;
    QTest::newRow("feet and inches, 14.15 MHz") << "feet-inches"
                                                << "14.15" << false;
    QTest::newRow("metres, 21.2 MHz, other choices") << "metres"
                                                     << "21.2" << true;
    QTest::newRow("feet and inches, 28.5 MHz, other choices") << "feet-inches"
                                                              << "28.5" << true;
}

void SheetCommandMatchesWindowTest::sameSheet()
{
    QFETCH(QString, units);
    QFETCH(QString, frequency);
    QFETCH(bool, choices);

    WindowFixture w;
    w.type_into("Text9", frequency);
    w.click("Command1"); // Pre-calc
    w.click("Command4"); // Run once
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    w.window.show_build_sheet();
    BuildSheetWindow* sheet = w.window.build_sheet_window();
    auto* units_box = sheet->findChild<QComboBox*>("UnitsBox");
    units_box->setCurrentIndex(units_box->findData(units));
    QStringList args{"--frequency", frequency, "--precalc", "--units", units};
    if (choices) {
        // The window takes the allowance and overhang in inches with feet
        // and inches; the command line in metres: 6 in is 0.1524 m, 1.5 in 0.0381 m.
        const bool inches = units == QLatin1String("feet-inches");
        const struct {
            const char* box;
            double value;
            const char* option;
            double metres;
        } set[] = {{"AllowanceBox", inches ? 6 : 0.15, "--allowance", inches ? 0.1524 : 0.15},
                   {"OverhangBox", inches ? 1.5 : 0.03, "--overhang", inches ? 0.0381 : 0.03},
                   {"ZqBox", 50, "--zq", 50},
                   {"CableVfBox", 0.82, "--cable-vf", 0.82},
                   {"WireVfBox", 0.97, "--wire-vf", 0.97}};
        for (const auto& choice : set) {
            auto* spin = sheet->findChild<QDoubleSpinBox*>(choice.box);
            spin->selectAll();
            QTest::keyClicks(spin, QString::number(choice.value));
            QTest::keyClick(spin, Qt::Key_Tab);
            QCOMPARE(spin->value(), choice.value);
            args << choice.option << QString::number(choice.metres);
        }
    }
    const QString shown = sheet->sheet_text();
    QVERIFY(shown.contains("Feed impedance (last solver run)"));

    QTemporaryDir folder;
    const BatchRun run = run_batch(args + QStringList{"sheet"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(QString::fromUtf8(run.out), shown);
}

QTEST_MAIN(SheetCommandMatchesWindowTest)
#include "test_sheet_command_matches_window.moc"
