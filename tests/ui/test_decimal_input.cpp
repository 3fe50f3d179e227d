// Decimal input under a language whose numbers have a decimal comma (German):
// every window shows and takes "." as the decimal point, says so in its
// fields' tooltips, and a comma typed for a point is refused with what to
// type instead. The keys go one at a time through the window system.
#include "dialog_keys.h"
#include "ui/analysis_window.h"
#include "ui/band_design_window.h"
#include "ui/build_sheet_window.h"
#include "ui/installation_dialog.h"
#include "window_fixture.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

// Checks fields, tooltips and error labels against exact strings while German is the default
// locale, which initTestCase sets for the whole process and cleanupTestCase sets to C at the end.
// Each test builds its own WindowFixture after that, so its widgets are created under the comma
// locale. kRule is the sentence the tooltips have to carry, alone or as their last line. Typed
// text mostly goes to a window's QWindow handle, so the window has to be active and the field
// focused before the first key.
const QString kRule = QStringLiteral("The decimal point is \".\" whatever the language setting: 13.9, not 13,9.");

// Replaces a line edit's text by keys typed through its window.
void retype(QLineEdit* edit, const QString& text)
{
    // The keys are sent to the window, which hands them to its focus widget; without activation
    // and setFocus they would land in some other field.
    edit->activateWindow();
    // A failure here returns from retype alone: the test is marked failed, but the caller carries
    // on with its next line.
    QVERIFY(QTest::qWaitForWindowActive(edit->window()));
    edit->setFocus();
    QWindow* keys = edit->window()->windowHandle();
    // Selects the old text, so that the first key typed replaces it instead of adding to it.
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    type_keys(keys, text);
}

} // namespace

class DecimalInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void buildSheetShowsAndTakesThePoint();
    void commaIsRefusedWithWhatToType_data();
    void commaIsRefusedWithWhatToType();
    void mainWindowSaysTheRule();
};

void DecimalInputTest::initTestCase()
{
    // A failed check in initTestCase makes Qt Test skip all the test functions, so no test has to
    // look for the solver itself.
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    // Has to come before any window is built, since a widget takes up the default locale when it
    // is constructed.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Proves that the setting took hold: with a point here, the tests below would pass without
    // showing anything about a comma locale.
    QCOMPARE(QLocale().toString(0.1, 'f', 3), QString("0,100")); // the widgets' own reading would be German
}

void DecimalInputTest::cleanupTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void DecimalInputTest::buildSheetShowsAndTakesThePoint()
{
    WindowFixture w;
    w.window.show();
    w.window.findChild<QAction*>(QStringLiteral("actionBuildSheet"))->trigger();
    BuildSheetWindow* sheet = w.window.build_sheet_window();
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    // Number, decimals and suffix are all part of the expected text. Under German formatting the
    // first box would read "0,100 m" and fail.
    const struct {
        const char* name;
        const char* shown;
    } boxes[] = {{"AllowanceBox", "0.100 m"},
                 {"OverhangBox", "0.000 m"},
                 {"ZqBox", "75.0 Ω"},
                 {"CableVfBox", "0.66"},
                 {"WireVfBox", "1.00"}};
    for (const auto& box : boxes) {
        auto* spin = sheet->findChild<QDoubleSpinBox*>(box.name);
        QCOMPARE(spin->text(), QString::fromUtf8(box.shown));
        // These boxes may have a tooltip of their own, so the rule only has to be its last line;
        // the plain number fields further down carry the rule and nothing else.
        QVERIFY2(spin->toolTip().endsWith("\n" + kRule), qPrintable(spin->toolTip()));
    }

    // 0.25 m typed into the allowance: the sheet's wire to cut grows by it, in the table's own form.
    auto* allowance = sheet->findChild<QDoubleSpinBox*>("AllowanceBox");
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    allowance->setFocus();
    QWindow* keys = sheet->windowHandle();
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    type_keys(keys, "0.25");
    // Leaving the box makes it format its value again: the typed 0.25 is shown with three decimals
    // and the suffix, as 0.250 m.
    QTest::keyClick(keys, Qt::Key_Tab);
    QCOMPARE(allowance->value(), 0.25);
    QCOMPARE(allowance->text(), QString("0.250 m"));
    const auto* table = sheet->findChild<QTableWidget*>("SheetTable");
    // Matches on the start only, because the cell's text may go on after the length; one such row
    // is enough.
    const QList<QTableWidgetItem*> joint = table->findItems("Wire to cut, perimeter + 0.250 m", Qt::MatchStartsWith);
    QVERIFY(!joint.isEmpty());
}

// Where a hint is expected, it is the typed text with the comma turned into a point: 13,9 gives
// 13.9 and 14,35 gives 14.35. The two windows word the sentence differently, so each row spells it
// out in full.
void DecimalInputTest::commaIsRefusedWithWhatToType_data()
{
    QTest::addColumn<QString>("window"); // the menu action that opens it
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("sweep start") << "actionSweepPattern"
                                 << "editStart"
                                 << "13,9"
                                 << "buttonUpdate"
                                 << "errorStart"
                                 << "The start frequency is not a number: \"13,9\". Type 13.9: the decimal point "
                                    "is \".\" whatever the language setting.";
    QTest::newRow("sweep Zq") << "actionSweepPattern"
                              << "editZq"
                              << "75,5"
                              << "buttonUpdate"
                              << "errorZq"
                              << "The section's impedance Zq is not a number: \"75,5\". Type 75.5: the decimal "
                                 "point is \".\" whatever the language setting.";
    // Letters are no number in any language: no hint.
    QTest::newRow("sweep stop, letters") << "actionSweepPattern"
                                         << "editStop"
                                         << "14x"
                                         << "buttonUpdate"
                                         << "errorStop"
                                         << "The stop frequency is not a number: \"14x\".";
    QTest::newRow("band high edge") << "actionDesignForBand"
                                    << "editHigh"
                                    << "14,35"
                                    << "buttonDesign"
                                    << "errorHigh"
                                    << "The high edge \"14,35\" is not a number. Type 14.35: the decimal "
                                       "point is \".\" whatever the language setting.";
}

void DecimalInputTest::commaIsRefusedWithWhatToType()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, error);
    QFETCH(QString, sentence);
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.window.findChild<QAction*>(window)->trigger();
    // The cast gives both arms of the conditional the common type QWidget*. Any action other than
    // actionSweepPattern is taken to open the band design window, so a row for a third window
    // needs another case here.
    QWidget* opened = window == "actionSweepPattern" ? static_cast<QWidget*>(w.window.findChild<AnalysisWindow*>())
                                                     : w.window.findChild<BandDesignWindow*>();
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    auto* edit = opened->findChild<QLineEdit*>(field);
    QCOMPARE(edit->toolTip(), kRule);
    retype(edit, typed);
    // The comma has to arrive in the field unchanged: it is not filtered out while typing, and the
    // sentence is looked for after the button is pressed.
    QCOMPARE(edit->text(), typed);
    QTest::mouseClick(opened->findChild<QPushButton*>(button), Qt::LeftButton);
    auto* label = opened->findChild<QLabel*>(error);
    // isVisible() is true only if the label's parents are shown as well, so the sentence is really
    // on screen and not just set.
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), sentence);
}

void DecimalInputTest::mainWindowSaysTheRule()
{
    WindowFixture w;
    // The five input boxes; "14,15" is read as 14 there, as the tooltip says beside the rule.
    for (const char* name : {"Text9", "Text12", "Text5", "Text6", "Text7"})
        QVERIFY2(w.box(name)->toolTip().endsWith("\n" + kRule), name);
    w.type_into("Text9", "14,15");
    // The space after 14 matters: without it, a tooltip saying "read as 14.15" would match too.
    QVERIFY2(w.box("Text9")->toolTip().contains(kRule + "\nread as 14 "), qPrintable(w.box("Text9")->toolTip()));
    // The installation dialog's number fields.
    InstallationDialog* dialog = w.window.show_installation_dialog();
    for (const char* name : {"editPermittivity", "editConductivity", "editHeight", "editWireConductivity"})
        QCOMPARE(dialog->findChild<QLineEdit*>(name)->toolTip(), kRule);
    // Closes the dialog without accepting it, before the fixture is destroyed.
    dialog->reject();
}

QTEST_MAIN(DecimalInputTest)
#include "test_decimal_input.moc"
