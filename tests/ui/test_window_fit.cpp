// Every window on a laptop's screen: opened from the main window on a
// 1024 x 700 and on a 1366 x 768 screen (the offscreen platform given both
// screens side by side by its configuration file), each lies within the
// screen's free area, every control can be reached (in sight, or in a
// scroll area that brings it into sight), and the analysis's plots, run on
// the real nec2c, show their titles and axis titles whole without scrolling.
#include "ui/analysis_window.h"
#include "ui/build_sheet_window.h"
#include "ui/installation_dialog.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QWindow>
#include <QtTest>

namespace {

// The screens of the offscreen platform, left to right.
const QList<QSize> kScreens{QSize(1024, 700), QSize(1366, 768)};

QScreen* screen_of_size(QSize size)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().size() == size)
            return screen;
    return nullptr;
}

// A control a person uses: buttons, fields, lists and tables (a combo box's
// or spin box's own field is part of it).
bool is_control(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (qobject_cast<const QLineEdit*>(widget))
        return !qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractSpinBox*>(parent);
    if (qobject_cast<const QHeaderView*>(widget))
        return false; // part of its table
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget);
}

QScrollArea* scroll_area_around(QWidget* widget, const QWidget* window)
{
    for (QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up); area && area->widget()->isAncestorOf(widget))
            return area;
    return nullptr;
}

// Whether the widget lies whole within each widget around it up to the window, which clip it.
bool whole_in_sight(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->rect().contains(QRect(widget->mapTo(up, QPoint(0, 0)), widget->size())))
            return false;
        if (up == window)
            break;
    }
    return true;
}

// Why the control cannot be reached; empty when it can: brought into sight
// by the scroll areas around it, it lies whole within the window and is
// clipped by none of them.
QString unreachable(QWidget* control, QWidget* window)
{
    if (control->width() < 8 || control->height() < 8)
        return QStringLiteral("squeezed to %1 x %2").arg(control->width()).arg(control->height());
    for (QWidget* inner = control; QScrollArea* area = scroll_area_around(inner, window); inner = area)
        area->ensureWidgetVisible(inner, 0, 0);
    QCoreApplication::processEvents();
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    if (!window->rect().contains(place))
        return QStringLiteral("at %1,%2 %3 x %4, out of the window's %5 x %6")
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height())
            .arg(window->width())
            .arg(window->height());
    if (!whole_in_sight(control, window))
        return QStringLiteral("partly hidden by the area around it");
    return {};
}

// The texts drawn on a chart that are cut short ("Impedance (...").
QStringList cut_texts(QChartView* view)
{
    view->grab(); // lays the chart out as drawn
    QStringList cut;
    for (QGraphicsItem* item : view->scene()->items()) {
        QString text;
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
            text = t->toPlainText();
        else if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            text = t->text();
        if (item->isVisible() && (text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026))))
            cut << text;
    }
    return cut;
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensOnTheScreenWithEveryControlReachable_data();
    void opensOnTheScreenWithEveryControlReachable();
    void analysisPlotsWholeAndFiguresInSight_data();
    void analysisPlotsWholeAndFiguresInSight();

private:
    // The main window on that screen, a tool window opened from it as a person opens it.
    static QWidget* open_window(WindowFixture& w, QScreen* screen, const QString& opener);
};

void WindowFitTest::initTestCase()
{
    use_test_settings();
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    for (QSize size : kScreens)
        QVERIFY2(screen_of_size(size), "the offscreen platform did not take its configuration file");
}

QWidget* WindowFitTest::open_window(WindowFixture& w, QScreen* screen, const QString& opener)
{
    w.window.createWinId();
    w.window.windowHandle()->setScreen(screen);
    w.window.move(screen->availableGeometry().topLeft() + QPoint(40, 30));
    w.window.show();
    if (!QTest::qWaitForWindowExposed(&w.window) || w.window.screen() != screen)
        return nullptr;
    if (auto* action = w.window.findChild<QAction*>(opener))
        action->trigger();
    else
        w.click(qPrintable(opener));
    QWidget* tool = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->parentWidget() == &w.window && top->isVisible())
            tool = top;
    if (!tool || !QTest::qWaitForWindowExposed(tool))
        return nullptr;
    return tool;
}

void WindowFitTest::opensOnTheScreenWithEveryControlReachable_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("opener"); // the main window's action or button
    for (QSize size : kScreens) {
        const QString at = QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
        for (const char* opener : {"actionSweepPattern", "actionDesignForBand", "actionDesignForBands",
                                   "actionTolerance", "actionBuildSheet", "buttonInstallation", "actionAbout"})
            QTest::newRow(qPrintable(opener + at)) << size << QString::fromLatin1(opener);
    }
}

void WindowFitTest::opensOnTheScreenWithEveryControlReachable()
{
    QFETCH(QSize, screen);
    QFETCH(QString, opener);
    WindowFixture w;
    w.click("Command1"); // Pre-calc: the sheet has a model to show
    QScreen* on = screen_of_size(screen);
    QWidget* tool = open_window(w, on, opener);
    QVERIFY(tool);
    const QRect free = on->availableGeometry();
    QVERIFY2(free.contains(tool->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 at %3,%4")
                            .arg(tool->frameGeometry().width())
                            .arg(tool->frameGeometry().height())
                            .arg(tool->frameGeometry().x())
                            .arg(tool->frameGeometry().y())));
    QCOMPARE(tool->screen(), on);
    int controls = 0;
    for (QWidget* widget : tool->findChildren<QWidget*>()) {
        if (!is_control(widget) || !widget->isVisibleTo(tool))
            continue;
        ++controls;
        const QString problem = unreachable(widget, tool);
        QVERIFY2(problem.isEmpty(), qPrintable(widget->objectName() + ": " + problem));
    }
    QVERIFY(controls > 0 || opener == QLatin1String("actionAbout"));
}

void WindowFitTest::analysisPlotsWholeAndFiguresInSight_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("over_ground"); // longer titles: the take-off angle, the elevation plot
    for (QSize size : kScreens)
        for (bool ground : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1x%2%3")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(ground ? QStringLiteral(", over ground") : QString())))
                << size << ground;
}

void WindowFitTest::analysisPlotsWholeAndFiguresInSight()
{
    QFETCH(QSize, screen);
    QFETCH(bool, over_ground);
    WindowFixture w;
    if (over_ground) {
        w.window.session().installed.installation.ground = Ground::Average;
        w.window.session().installed.installation.height = 12;
    }
    auto* analysis = qobject_cast<AnalysisWindow*>(open_window(w, screen_of_size(screen), "actionSweepPattern"));
    QVERIFY(analysis);
    analysis->load_measured(fixture_path("measured-driven-1pc-longer.s1p"));
    QSignalSpy finished(&analysis->engine(), &AnalysisEngine::finished);
    QTest::mouseClick(analysis->findChild<QPushButton*>("buttonUpdate"), Qt::LeftButton);
    QVERIFY(finished.wait(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!analysis->trim_engine().running(), 30000);
    const QString trim = analysis->findChild<QLabel*>("labelMeasurement")->text();
    QVERIFY2(trim.contains("shorten each side of the driven loop"), qPrintable(trim));
    QCoreApplication::processEvents();
    // From 1366 x 768 up, the figures and the trim advice read whole beside the plots.
    if (screen.width() >= 1366)
        for (const char* name : {"labelFigures", "labelMeasurement"})
            QVERIFY2(whole_in_sight(analysis->findChild<QLabel*>(name), analysis), name);
    // Every plot and the figures beside them in sight at once, without scrolling.
    for (auto* part : analysis->findChildren<QWidget*>()) {
        if (!qobject_cast<QChartView*>(part) && part->objectName() != QLatin1String("scrollFigures"))
            continue;
        QVERIFY2(whole_in_sight(part, analysis), qPrintable(part->objectName()));
        const QRect on_screen(part->mapToGlobal(QPoint(0, 0)), part->size());
        QVERIFY2(analysis->screen()->availableGeometry().contains(on_screen), qPrintable(part->objectName()));
        if (auto* view = qobject_cast<QChartView*>(part)) {
            const QStringList cut = cut_texts(view);
            QVERIFY2(cut.isEmpty(), qPrintable(view->objectName() + ": " + cut.join(" | ")));
        }
    }
}

int main(int argc, char** argv)
{
    // Both screens side by side for the offscreen platform, whatever the
    // environment asked for: the test is about these sizes.
    QTemporaryFile config(QDir::temp().filePath(QStringLiteral("halvane-screens-XXXXXX.json")));
    if (!config.open())
        return 2;
    config.write(R"({"screens": [
        {"name": "laptop", "x": 0, "y": 0, "width": 1024, "height": 700, "logicalDpi": 96},
        {"name": "wide", "x": 1024, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    WindowFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_fit.moc"
