// The windows as assistive technology reads them, by walking the
// accessibility tree from each window down: every control a person can reach
// has a name, a combo box is named by its label (its value apart), the tool
// windows are windows, and the charts stay out of the Tab order.
#include "ui/installation_dialog.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QChartView>
#include <QComboBox>
#include <QtTest>

namespace {

// The interfaces below the root, depth first, as a screen reader walks them.
void walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& found)
{
    // Each child goes into the list before its own children, so an outer node comes ahead of
    // whatever it holds. The starting node is never added.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // An interface may give no child for an index it counted; without this test the recursion
        // would call through a null pointer.
        if (!child)
            continue;
        found << child;
        walk(child, found);
    }
}

// The window's own interface is not in the result, which toolWindowsAreWindows depends on when it
// forbids the Window role. Qt owns the interfaces, so callers must not delete them, and must use
// them only while the window lives.
QList<QAccessibleInterface*> tree_of(QWidget* window)
{
    QList<QAccessibleInterface*> found;
    walk(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

// The node in the window's tree that stands for the named widget.
QAccessibleInterface* node_named(QWidget* window, const QString& object_name)
{
    // The first match in walk's order wins. Nodes with no QObject behind them, such as table
    // cells, are passed over before the name is asked for. The search stays inside one window
    // because names recur: comboBand is looked up both in Sweep and Pattern and in Design for
    // Band.
    for (QAccessibleInterface* node : tree_of(window))
        if (node->object() && node->object()->objectName() == object_name)
            return node;
    return nullptr;
}

// Each window a person can open, shown as from the main window.
QWidget* open_window(MainWindow& window, const QString& name)
{
    // The name is the one used in the data rows. The returned widget is not for the caller to
    // delete: "Main" is the caller's own local object.
    QWidget* opened = nullptr;
    if (name == QLatin1String("Main"))
        opened = &window;
    else if (name == QLatin1String("Sweep and Pattern"))
        opened = window.show_analysis();
    else if (name == QLatin1String("Design for Band"))
        opened = window.show_band_design();
    else if (name == QLatin1String("Design for Bands"))
        opened = window.show_nest_design();
    else if (name == QLatin1String("Tolerance"))
        opened = window.show_tolerance();
    else if (name == QLatin1String("Installation"))
        opened = window.show_installation_dialog();
    else if (name == QLatin1String("About")) {
        // Nothing is taken from show_about() itself, so the window is fetched after the call; the
        // build sheet below is opened in the same two steps.
        window.show_about();
        opened = window.about_window();
    } else {
        // Every name not matched above ends here, not only "Build Sheet". A data row for a new
        // window needs its own branch, or it would test the build sheet under another name.
        window.show_build_sheet();
        opened = window.build_sheet_window();
    }
    // The main window has only been constructed at this point and needs this call; on a window
    // already visible it changes nothing.
    opened->show();
    // A window that is not exposed before the wait runs out comes back as null, which each caller
    // turns into a failure with QVERIFY.
    return QTest::qWaitForWindowExposed(opened) ? opened : nullptr;
}

// Makes the text for failure messages. A plain QComboBox named comboBand gives "QComboBox
// comboBand (role 46)"; a node without a QObject gives "(no object)", an empty name and its role.
QString described(const QAccessibleInterface* node)
{
    const QObject* object = node->object();
    // The two strings fill %1 and %2 in one call; the role is a number, so it takes a second call,
    // which fills the lowest marker left, %3.
    return QStringLiteral("%1 %2 (role %3)")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("(no object)"),
             object ? object->objectName() : QString())
        .arg(int(node->role()));
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row.
// Each run builds its own MainWindow, so no window opened for one row is still there for the next.
class AccessibilityTreeTest : public QObject {
    Q_OBJECT
private slots:
    void everyReachableControlHasAName_data();
    void everyReachableControlHasAName();
    void comboBoxesAreNamedByTheirLabels_data();
    void comboBoxesAreNamedByTheirLabels();
    void toolWindowsAreWindows_data();
    void toolWindowsAreWindows();
    void tablesAndChartsAreNamed_data();
    void tablesAndChartsAreNamed();
    void tabPassesTheCharts();
};

void AccessibilityTreeTest::everyReachableControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    // The same string is both the row's tag in the test output and the value fetched as "window",
    // so it must be spelt as open_window compares it.
    for (const char* window : {"Main", "Sweep and Pattern", "Design for Band", "Design for Bands", "Tolerance",
                               "Build Sheet", "Installation", "About"})
        QTest::newRow(window) << window;
}

void AccessibilityTreeTest::everyReachableControlHasAName()
{
    QFETCH(QString, window);
    MainWindow main;
    QWidget* shown = open_window(main, window);
    QVERIFY(shown);
    // Names are gathered over the whole tree before the check, so one failure lists all the
    // unnamed controls of the window.
    QStringList unnamed;
    for (QAccessibleInterface* node : tree_of(shown)) {
        const QAccessible::State state = node->state();
        // Labels and other nodes that cannot take the focus need no name here, nor do controls
        // hidden at the moment.
        if (!state.focusable || state.invisible)
            continue;
        // A table's cells are named by their text, and an empty cell is no control.
        const QAccessibleInterface* parent = node->parent();
        // Only direct children of a table or list are passed over; the table or list itself still
        // has to have a name.
        if (parent && (parent->role() == QAccessible::Table || parent->role() == QAccessible::List))
            continue;
        // A name made only of spaces counts as none.
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << described(node);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
}

void AccessibilityTreeTest::comboBoxesAreNamedByTheirLabels_data()
{
    // The combo column holds the object name for node_named, and the label column the exact
    // accessible name expected.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("label");
    QTest::newRow("Sweep Z0") << "Sweep and Pattern"
                              << "comboZ0"
                              << "Z0 (Ω)";
    QTest::newRow("Sweep band fed") << "Sweep and Pattern"
                                    << "comboBand"
                                    << "Band fed";
    QTest::newRow("Band") << "Design for Band"
                          << "comboBand"
                          << "Band";
    QTest::newRow("Tolerance distribution") << "Tolerance"
                                            << "comboDistribution"
                                            << "Distribution";
    QTest::newRow("Feed") << "Design for Band"
                          << "comboFeed"
                          << "Feed";
    QTest::newRow("Band Z0") << "Design for Band"
                             << "comboZ0"
                             << "Z0 (Ω)";
    QTest::newRow("Goal") << "Design for Band"
                          << "comboGoal"
                          << "Goal";
    QTest::newRow("Second loop") << "Design for Band"
                                 << "comboSecond"
                                 << "Second loop";
    QTest::newRow("Band set") << "Design for Bands"
                              << "comboBandSet"
                              << "Band set";
    QTest::newRow("Unused feeds") << "Design for Bands"
                                  << "comboUnused"
                                  << "Unused feeds";
    QTest::newRow("Units") << "Build Sheet"
                           << "UnitsBox"
                           << "Units";
    QTest::newRow("Ground") << "Installation"
                            << "comboGround"
                            << "Ground";
    QTest::newRow("Ground model") << "Installation"
                                  << "comboGroundModel"
                                  << "Ground model";
    QTest::newRow("Wire") << "Installation"
                          << "comboMaterial"
                          << "Wire";
}

void AccessibilityTreeTest::comboBoxesAreNamedByTheirLabels()
{
    QFETCH(QString, window);
    QFETCH(QString, combo);
    QFETCH(QString, label);
    MainWindow main;
    QWidget* shown = open_window(main, window);
    QVERIFY(shown);
    QAccessibleInterface* node = node_named(shown, combo);
    QVERIFY(node);
    QCOMPARE(node->role(), QAccessible::ComboBox);
    // The whole name must match, so a colon left from the label or the current value added to the
    // name would fail.
    QCOMPARE(node->text(QAccessible::Name), label);
    // The value is still read, apart from the name.
    const auto* box = qobject_cast<QComboBox*>(node->object());
    QCOMPARE(node->text(QAccessible::Value), box->currentText());
    // Without this, an empty box would pass the comparison above with two empty strings.
    QVERIFY(!box->currentText().isEmpty());
    if (box->isEditable()) {
        // The text typed into it is named alike.
        QAccessibleInterface* text = nullptr;
        // The text part is found by its role, so the test does not depend on the order in which
        // the box lists its children.
        for (int i = 0; i < node->childCount(); ++i)
            if (node->child(i)->role() == QAccessible::EditableText)
                text = node->child(i);
        QVERIFY(text);
        QCOMPARE(text->text(QAccessible::Name), label);
        // A screen reader that follows the focus into the box must land on the same node whose
        // name was just checked.
        QCOMPARE(node->focusChild(), text);
    }
}

void AccessibilityTreeTest::toolWindowsAreWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("role");
    // Roles are cast to int because Qt Test checks each value against its column's type, and the
    // column is declared as int.
    QTest::newRow("Main") << "Main" << int(QAccessible::Window);
    QTest::newRow("Sweep and Pattern") << "Sweep and Pattern" << int(QAccessible::Window);
    QTest::newRow("Design for Band") << "Design for Band" << int(QAccessible::Window);
    QTest::newRow("Tolerance") << "Tolerance" << int(QAccessible::Window);
    QTest::newRow("Build Sheet") << "Build Sheet" << int(QAccessible::Window);
    QTest::newRow("About") << "About" << int(QAccessible::Window);
    QTest::newRow("Design for Bands") << "Design for Bands" << int(QAccessible::Window);
    // The one row here that expects a dialog and not a plain window.
    QTest::newRow("Installation") << "Installation" << int(QAccessible::Dialog);
}

void AccessibilityTreeTest::toolWindowsAreWindows()
{
    QFETCH(QString, window);
    QFETCH(int, role);
    MainWindow main;
    QWidget* shown = open_window(main, window);
    QVERIFY(shown);
    // The window's own interface is asked for directly, since tree_of leaves it out.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(shown);
    QCOMPARE(int(node->role()), role);
    QCOMPARE(node->text(QAccessible::Name), shown->windowTitle());
    // Only the windows themselves: a pane inside one is no window.
    for (QAccessibleInterface* inner : tree_of(shown))
        QVERIFY2(inner->role() != QAccessible::Window, qPrintable(described(inner)));
}

void AccessibilityTreeTest::tablesAndChartsAreNamed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    // Held as an int to fit the role column, like the casts in the table rows.
    const int chart = QAccessible::Client; // a picture in a scroll area
    QTest::newRow("band table") << "Design for Band"
                                << "tableBand" << int(QAccessible::Table) << "Figures across the band";
    QTest::newRow("bands table") << "Design for Bands"
                                 << "tableBands" << int(QAccessible::Table) << "Figures of each band before and after";
    QTest::newRow("spread table") << "Tolerance"
                                  << "tableSpread" << int(QAccessible::Table) << "Figures of the builds";
    QTest::newRow("sensitivity table") << "Tolerance"
                                       << "tableSensitivities" << int(QAccessible::Table) << "Sensitivities";
    QTest::newRow("F/B histogram") << "Tolerance"
                                   << "chartLowestFb" << chart << "Lowest F/B of the builds";
    QTest::newRow("sheet table") << "Build Sheet"
                                 << "SheetTable" << int(QAccessible::Table) << "Build sheet";
    QTest::newRow("SWR chart") << "Sweep and Pattern"
                               << "chartSwr" << chart << "SWR plot";
    QTest::newRow("impedance chart") << "Sweep and Pattern"
                                     << "chartImpedance" << chart << "Impedance plot";
    QTest::newRow("gain chart") << "Sweep and Pattern"
                                << "chartGain" << chart << "Gain plot";
    QTest::newRow("azimuth chart") << "Sweep and Pattern"
                                   << "chartAzimuth" << chart << "Azimuth pattern";
    QTest::newRow("vertical chart") << "Sweep and Pattern"
                                    << "chartElevation" << chart << "Vertical pattern";
}

void AccessibilityTreeTest::tablesAndChartsAreNamed()
{
    QFETCH(QString, window);
    QFETCH(QString, object);
    QFETCH(int, role);
    QFETCH(QString, name);
    MainWindow main;
    QWidget* shown = open_window(main, window);
    QVERIFY(shown);
    // A chart or table that is missing from the tree gives null here and fails before its role is
    // read.
    QAccessibleInterface* node = node_named(shown, object);
    QVERIFY(node);
    QCOMPARE(int(node->role()), role);
    QCOMPARE(node->text(QAccessible::Name), name);
}

void AccessibilityTreeTest::tabPassesTheCharts()
{
    // Tab, as a person presses it, goes round the Sweep and Pattern window
    // through its fields and buttons without stopping on a picture.
    MainWindow main;
    QWidget* sweep = open_window(main, QStringLiteral("Sweep and Pattern"));
    QVERIFY(sweep);
    sweep->activateWindow();
    // Until the window is active, the focus set below would not show up in
    // QApplication::focusWidget(), which the loop reads after each key.
    QTRY_COMPARE(QApplication::activeWindow(), sweep);
    QWidget* start = sweep->findChild<QWidget*>(QStringLiteral("editStart"));
    start->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // The limit ends the walk if Tab never comes back to the starting field; the comparison after
    // the loop then fails.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(sweep->windowHandle(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // Leaving before the append keeps the starting field out of the visited list.
        if (focus == start)
            break;
        // Class and object name are joined by one space, the form the last check looks for, as in
        // "QPushButton buttonUpdate".
        visited << QString::fromLatin1(focus->metaObject()->className()) + ' ' + focus->objectName();
    }
    QCOMPARE(QApplication::focusWidget(), start); // round once
    // The match is case-sensitive, so it works through class names such as QChartView; an object
    // name like chartSwr would not match by itself.
    for (const QString& stop : std::as_const(visited))
        QVERIFY2(!stop.contains(QLatin1String("Chart")), qPrintable(visited.join(QStringLiteral(", "))));
    // Shows that Tab really went through the controls: had it returned to the start at once, the
    // list would be empty and the loop above would pass with nothing checked.
    QVERIFY2(visited.contains(QLatin1String("QPushButton buttonUpdate")), qPrintable(visited.join(", ")));
}

QTEST_MAIN(AccessibilityTreeTest)
#include "test_accessibility_tree.moc"
