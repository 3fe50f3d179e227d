// The numbers and words of the windows as a person meets them, keys sent
// through the window system: Return in the sweep's fields runs it, its
// count of solver runs beside its bar, every mnemonic of a window its own,
// the height in feet as a tape reads it, the sheet's allowance and overhang
// in its units, one spelling of "Optimize", and Design for Band's line on
// what its designs are evaluated as following "Optimize as installed".
#include "ui/analysis_window.h"
#include "ui/band_design_window.h"
#include "ui/build_sheet_window.h"
#include "ui/installation_dialog.h"
#include "ui/installation_settings.h"
#include "window_fixture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QWindow>
#include <QtTest>

namespace {

void type_keys(QWindow* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// The window of that opener (a menu action or a button of the main window), shown and active.
QWidget* open_tool(WindowFixture& w, const char* opener)
{
    w.window.show();
    if (!QTest::qWaitForWindowExposed(&w.window))
        return nullptr;
    if (auto* action = w.window.findChild<QAction*>(opener))
        action->trigger();
    else
        w.click(opener);
    QWidget* tool = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->parentWidget() == &w.window && top->isVisible())
            tool = top;
    if (!tool || !QTest::qWaitForWindowExposed(tool))
        return nullptr;
    tool->activateWindow();
    return QTest::qWaitForWindowActive(tool) ? tool : nullptr;
}

// Gives the widget the keyboard focus and waits until it has it.
bool focus(QWidget* widget)
{
    widget->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([widget] { return widget->hasFocus() || widget->isAncestorOf(qApp->focusWidget()); });
}

Installation average_ground(double height)
{
    Installation installation;
    installation.ground = Ground::Average;
    installation.height = height;
    return installation;
}

// Every caption and tooltip of the window's widgets and menus.
QStringList all_words(const QWidget* root)
{
    QStringList words;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        words << widget->toolTip();
        if (auto* label = qobject_cast<const QLabel*>(widget))
            words << label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            words << button->text();
    }
    for (const QAction* action : root->findChildren<QAction*>())
        words << action->text() << action->toolTip();
    return words;
}

} // namespace

class WindowWordsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void returnInASweepFieldRunsTheSweep_data();
    void returnInASweepFieldRunsTheSweep();
    void sweepCountStandsBesideItsBar();
    void mnemonicsOfAWindowAreItsOwn_data();
    void mnemonicsOfAWindowAreItsOwn();
    void heightShownAsATapeReadsItAndKeptWhole_data();
    void heightShownAsATapeReadsItAndKeptWhole();
    void sheetAllowanceAndOverhangInTheSheetsUnits();
    void oneSpellingOfOptimize();
    void bandLineFollowsOptimizeAsInstalled();
};

void WindowWordsTest::initTestCase()
{
    use_test_settings();
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void WindowWordsTest::init()
{
    QSettings().clear(); // the sheet's units and the installation start afresh
}

void WindowWordsTest::returnInASweepFieldRunsTheSweep_data()
{
    QTest::addColumn<QString>("field");
    for (const char* field : {"editStart", "editStop", "editPoints", "comboZ0", "editZq"})
        QTest::newRow(field) << QString::fromLatin1(field);
}

void WindowWordsTest::returnInASweepFieldRunsTheSweep()
{
    QFETCH(QString, field);
    WindowFixture w;
    auto* analysis = qobject_cast<AnalysisWindow*>(open_tool(w, "actionSweepPattern"));
    QVERIFY(analysis);
    QSignalSpy finished(&analysis->engine(), &AnalysisEngine::finished);
    QVERIFY(focus(analysis->findChild<QWidget*>(field)));
    QTest::keyClick(analysis->windowHandle(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QCOMPARE(analysis->result().sweep.size(), 41);
}

void WindowWordsTest::sweepCountStandsBesideItsBar()
{
    WindowFixture w;
    w.use_slow_solver(2);
    auto* analysis = qobject_cast<AnalysisWindow*>(open_tool(w, "actionSweepPattern"));
    QVERIFY(analysis);
    QSignalSpy finished(&analysis->engine(), &AnalysisEngine::finished);
    QTest::mouseClick(analysis->findChild<QPushButton*>("buttonUpdate"), Qt::LeftButton);
    auto* bar = analysis->findChild<QProgressBar*>("progress");
    auto* count = analysis->findChild<QLabel*>("labelProgress");
    QVERIFY(count);
    QTRY_VERIFY(bar->isVisible() && count->isVisible());
    // No text drawn over the bar's filling; the count in a line of its own beside it.
    QVERIFY(!bar->isTextVisible());
    QVERIFY2(QRegularExpression("^\\d of 2 solver runs$").match(count->text()).hasMatch(), qPrintable(count->text()));
    const QRect bar_place(bar->mapTo(analysis, QPoint(0, 0)), bar->size());
    const QRect count_place(count->mapTo(analysis, QPoint(0, 0)), count->size());
    QVERIFY(!bar_place.intersects(count_place));
    QVERIFY(count->width() >= count->fontMetrics().horizontalAdvance(count->text()));
    QTest::mouseClick(analysis->findChild<QPushButton*>("buttonCancel"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QVERIFY(!bar->isVisible() && !count->isVisible());
}

void WindowWordsTest::mnemonicsOfAWindowAreItsOwn_data()
{
    QTest::addColumn<QString>("opener");
    QTest::newRow("Design for Band") << "actionDesignForBand";
    QTest::newRow("Design for Bands") << "actionDesignForBands";
    QTest::newRow("Installation") << "buttonInstallation";
}

void WindowWordsTest::mnemonicsOfAWindowAreItsOwn()
{
    QFETCH(QString, opener);
    WindowFixture w;
    QWidget* tool = open_tool(w, qPrintable(opener));
    QVERIFY(tool);
    if (auto* goal = tool->findChild<QComboBox*>("comboGoal"))
        goal->setCurrentIndex(1); // the gain goal: the F/B floor is offered too
    QHash<int, QString> taken;    // the letter's key, and whose
    QList<QLabel*> labels;
    for (QWidget* widget : tool->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
            text = label->text();
            labels << label;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        }
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        if (mnemonic.isEmpty())
            continue;
        const int key = mnemonic[0].toCombined();
        QVERIFY2(!taken.contains(key), qPrintable(QStringLiteral("\"%1\" and \"%2\"").arg(taken[key], text)));
        taken[key] = text;
    }
    QVERIFY(labels.size() >= 4);
    // Each label's Alt+letter, pressed once, takes the keyboard to its own field.
    for (QLabel* label : std::as_const(labels)) {
        QWidget* field = label->buddy();
        if (!field->isEnabled() || !field->isVisible())
            continue;
        QVERIFY(focus(tool->findChildren<QAbstractButton*>().constFirst()));
        const QKeyCombination key = QKeySequence::mnemonic(label->text())[0];
        QTest::keyClick(tool->windowHandle(), key.key(), key.keyboardModifiers());
        QTRY_VERIFY2(field->hasFocus() || field->isAncestorOf(qApp->focusWidget()), qPrintable(label->text()));
    }
}

void WindowWordsTest::heightShownAsATapeReadsItAndKeptWhole_data()
{
    QTest::addColumn<QString>("units"); // the build sheet's
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("summary");
    QTest::newRow("12 m in feet") << "feet-inches" << 12.0 << "39.37"
                                  << "39.4 ft over average ground, perfect wire";
    QTest::newRow("40 ft") << "feet-inches" << 12.192 << "40"
                           << "40.0 ft over average ground, perfect wire";
    QTest::newRow("tenths of a millimetre") << "metres" << 12.3456 << "12.346"
                                            << "12.3 m over average ground, perfect wire";
}

void WindowWordsTest::heightShownAsATapeReadsItAndKeptWhole()
{
    QFETCH(QString, units);
    QFETCH(double, metres);
    QFETCH(QString, shown);
    QFETCH(QString, summary);
    QSettings settings;
    settings.setValue("buildSheet/units", units);
    save_installation(settings, average_ground(metres)); // as a run before left it
    WindowFixture w;
    QCOMPARE(w.window.session().installed.installation.height, metres);
    QSignalSpy designs(&w.window, &MainWindow::designChanged);
    auto* dialog = qobject_cast<InstallationDialog*>(open_tool(w, "buttonInstallation"));
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLineEdit*>("editHeight")->text(), shown);
    // OK with the field as shown: the height is the one it was, to the last digit.
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(!w.window.findChild<InstallationDialog*>());
    QCOMPARE(w.window.session().installed.installation.height, metres);
    QCOMPARE(designs.size(), 0);
    QCOMPARE(w.window.findChild<QLabel*>("labelInstallation")->text(), summary);
}

void WindowWordsTest::sheetAllowanceAndOverhangInTheSheetsUnits()
{
    WindowFixture w;
    w.click("Command1");
    auto* sheet = qobject_cast<BuildSheetWindow*>(open_tool(w, "actionBuildSheet"));
    QVERIFY(sheet);
    QWindow* keys = sheet->windowHandle();
    auto* allowance = sheet->findChild<QAbstractSpinBox*>("AllowanceBox");
    auto* overhang = sheet->findChild<QAbstractSpinBox*>("OverhangBox");
    QCOMPARE(allowance->text(), QString("0.100 m"));

    // Feet and inches: the two lengths the builder adds are typed in inches.
    QVERIFY(focus(sheet->findChild<QComboBox*>("UnitsBox")));
    QTest::keyClick(keys, Qt::Key_Down);
    QCOMPARE(sheet->units(), LengthUnits::FeetInches);
    QCOMPARE(allowance->text(), QString("3.937 in"));
    QCOMPARE(overhang->text(), QString("0.000 in"));
    QVERIFY(sheet->sheet_text().contains(QString::fromUtf8("perimeter + 0′ 3 7/8″ joint")));
    QVERIFY(focus(allowance));
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    type_keys(keys, "6");
    QVERIFY(focus(overhang));
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    type_keys(keys, "1.5");
    QTest::keyClick(keys, Qt::Key_Tab);
    QVERIFY2(sheet->sheet_text().contains(QString::fromUtf8("perimeter + 0′ 6″ joint")),
             qPrintable(sheet->sheet_text()));
    QVERIFY(sheet->sheet_text().contains(QString::fromUtf8("hub to wire + 0′ 1 1/2″ overhang")));

    // Back in metres, the same lengths: 6 in is 0.1524 m, 1.5 in 0.0381 m.
    QVERIFY(focus(sheet->findChild<QComboBox*>("UnitsBox")));
    QTest::keyClick(keys, Qt::Key_Up);
    QCOMPARE(allowance->text(), QString("0.152 m"));
    QCOMPARE(overhang->text(), QString("0.038 m"));
    QVERIFY(sheet->sheet_text().contains("perimeter + 0.152 m"));
    // And again in feet, nothing was lost to the rounding of the box.
    QTest::keyClick(keys, Qt::Key_Down);
    QCOMPARE(allowance->text(), QString("6.000 in"));
    QCOMPARE(overhang->text(), QString("1.500 in"));
}

void WindowWordsTest::oneSpellingOfOptimize()
{
    // The specified caption "Optimize X" sets the spelling for every newer text.
    WindowFixture w;
    for (const char* opener : {"actionSweepPattern", "actionDesignForBand", "actionBuildSheet", "buttonInstallation"})
        QVERIFY2(open_tool(w, opener), opener);
    const QStringList words = all_words(&w.window);
    QVERIFY(words.contains("Optimize X"));
    for (const QString& text : words)
        QVERIFY2(!text.contains(QStringLiteral("optimis"), Qt::CaseInsensitive), qPrintable(text));
}

void WindowWordsTest::bandLineFollowsOptimizeAsInstalled()
{
    WindowFixture w;
    w.window.session().installed.installation = average_ground(12);
    auto* band = qobject_cast<BandDesignWindow*>(open_tool(w, "actionDesignForBand"));
    QVERIFY(band);
    auto* line = band->findChild<QLabel*>("labelInstallation");
    QVERIFY2(line->text().startsWith("Each design is evaluated in free space"), qPrintable(line->text()));
    auto* as_installed = w.window.findChild<QCheckBox*>("checkAsInstalled");
    QTest::mouseClick(as_installed, Qt::LeftButton);
    QVERIFY(as_installed->isChecked());
    QTRY_VERIFY2(line->text().startsWith("Each design is evaluated as installed: 12.0 m over average ground"),
                 qPrintable(line->text()));
    QTest::mouseClick(as_installed, Qt::LeftButton);
    QTRY_VERIFY2(line->text().startsWith("Each design is evaluated in free space"), qPrintable(line->text()));
}

QTEST_MAIN(WindowWordsTest)
#include "test_window_words.moc"
