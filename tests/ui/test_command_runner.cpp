// A command runs to its end before any input is taken: the window repaints
// and shows progress meanwhile, input made meanwhile is lost, and a failure
// is shown once the command has ended.
#include "base/command_error.h"
#include "commands/basic_commands.h"
#include "window_fixture.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

namespace {

// Counts the paint events a widget gets while a command runs.
class PaintCounter : public QObject {
public:
    PaintCounter(QWidget* widget, const CommandRunner& runner) : runner_(runner) { widget->installEventFilter(this); }
    int while_busy = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && runner_.busy())
            ++while_busy;
        return false;
    }

private:
    const CommandRunner& runner_;
};

// Input made while a command runs.
enum Input { TypeKeys, ClickButton, PostClick, ClickMenuBar };

// What a failing command throws.
enum Thrown { ThrowsCommandError, ThrowsStdException, ThrowsOther };

} // namespace

class CommandRunnerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void inputDuringACommandIsDropped_data();
    void inputDuringACommandIsDropped();
    void inputIsTakenAgainAfterwards();
    void nothingElseStartsWhileBusy();
    void progressAndRepaintWhileRunning();
    void failureOfAnyExceptionIsShownAfterwards_data();
    void failureOfAnyExceptionIsShownAfterwards();
};

void CommandRunnerTest::init()
{
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
}

void CommandRunnerTest::inputDuringACommandIsDropped_data()
{
    // Each row makes some input while Run once waits for the solver.
    QTest::addColumn<int>("input");
    QTest::newRow("keys typed into a box") << int(TypeKeys);
    QTest::newRow("click on a button") << int(ClickButton);
    QTest::newRow("click posted to a button") << int(PostClick);
    QTest::newRow("click on the menu bar") << int(ClickMenuBar);
}

void CommandRunnerTest::inputDuringACommandIsDropped()
{
    QFETCH(int, input);
    WindowFixture w;
    w.use_slow_solver();
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.window.session().set_box(Box::Text5, QStringLiteral("2.7"));

    QSignalSpy precalc_clicked(w.button("Command1"), &QAbstractButton::clicked);
    bool made_while_busy = false;
    QTimer::singleShot(100, &w.window, [&] {
        made_while_busy = w.window.runner().busy();
        QAbstractButton* precalc = w.button("Command1");
        const QPoint centre = precalc->rect().center();
        switch (input) {
        case TypeKeys: QTest::keyClicks(w.box("Text7"), QStringLiteral("55")); break;
        case ClickButton: QTest::mouseClick(precalc, Qt::LeftButton); break;
        case PostClick:
            // As the window system delivers it: through the event queue.
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    precalc,
                    new QMouseEvent(type, centre, precalc->mapToGlobal(centre), Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
            break;
        case ClickMenuBar: {
            QMenuBar* bar = w.window.menuBar();
            const QRect help = bar->actionGeometry(bar->actions().at(1));
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, help.center());
            break;
        }
        }
    });
    w.click("Command4");
    QTest::qWait(200); // anything queued would run now

    QVERIFY(made_while_busy);
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    QCOMPARE(w.text("Text7"), QStringLiteral("3"));   // no keys arrived
    QCOMPARE(precalc_clicked.count(), 0);             // the button never saw a click
    QCOMPARE(w.text("Text5"), QStringLiteral("2.7")); // so Pre-calc never ran
    QVERIFY(!w.text("Text3").isEmpty());              // Run once did
    QVERIFY(!QApplication::activePopupWidget());      // no menu opened
}

void CommandRunnerTest::inputIsTakenAgainAfterwards()
{
    WindowFixture w;
    w.click("Command4");
    QVERIFY(!w.text("Text3").isEmpty());
    w.type_into("Text7", QStringLiteral("4"));
    QCOMPARE(w.text("Text7"), QStringLiteral("4"));
    w.click("Command1");
    QCOMPARE(w.text("Text5"), QStringLiteral("2.667"));
}

void CommandRunnerTest::nothingElseStartsWhileBusy()
{
    WindowFixture w;
    w.use_slow_solver();
    w.window.show();
    w.window.session().set_box(Box::Text5, QStringLiteral("2.7"));
    bool closed = true;
    bool second_ran = true;
    QTimer::singleShot(100, &w.window, [&] {
        closed = w.window.close();
        second_ran = w.window.run(pre_calc_quad);
    });
    w.click("Command4");
    QVERIFY(!second_ran);
    QCOMPARE(w.text("Text5"), QStringLiteral("2.7"));
    QVERIFY(!closed);
    QVERIFY(w.window.isVisible());
    QVERIFY(w.window.close()); // once the command has ended it closes
}

void CommandRunnerTest::progressAndRepaintWhileRunning()
{
    WindowFixture w;
    w.use_slow_solver(0.2);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QStringList messages;
    connect(w.window.statusBar(), &QStatusBar::messageChanged, this, [&](const QString& text) { messages << text; });
    PaintCounter paints(w.window.statusBar(), w.window.runner());

    // The result boxes are already written when the evaluation is counted.
    QStringList resistance_seen;
    w.window.session().runs.on_evaluated = [&] { resistance_seen << w.text("Text3"); };

    w.click("Command4");
    QCOMPARE(messages, QStringList({"Run once: 0 solver runs", "Run once: 1 solver run", QString()}));
    QCOMPARE(resistance_seen.size(), 1);
    QVERIFY(!resistance_seen[0].isEmpty());
    QVERIFY2(paints.while_busy > 0, "the window was not repainted while the solver ran");

    // The count is per command, not since the program started.
    messages.clear();
    w.click("Command4");
    QCOMPARE(messages, QStringList({"Run once: 0 solver runs", "Run once: 1 solver run", QString()}));
    QCOMPARE(w.window.session().runs.evaluations, 2);
    QCOMPARE(resistance_seen.size(), 2); // the earlier hook stays in place
}

void CommandRunnerTest::failureOfAnyExceptionIsShownAfterwards_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("command error") << int(ThrowsCommandError) << "stopped here";
    QTest::newRow("standard exception") << int(ThrowsStdException) << "out of range";
    QTest::newRow("anything else") << int(ThrowsOther) << "The command failed.";
}

void CommandRunnerTest::failureOfAnyExceptionIsShownAfterwards()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    WindowFixture w;
    const bool ran = w.window.run([kind](Session& s) {
        s.set_box(Box::Text6, QStringLiteral("9"));
        if (kind == ThrowsCommandError)
            throw CommandError(QStringLiteral("stopped here"));
        if (kind == ThrowsStdException)
            throw std::out_of_range("out of range");
        throw 42;
    });
    QVERIFY(ran);
    QCOMPARE(w.failures, QStringList{message});
    QVERIFY(!w.busy_when_failure_shown);
    QCOMPARE(w.text("Text6"), QStringLiteral("9")); // what was done stays done
    // The runner is free again.
    QVERIFY(w.window.run(pre_calc_quad));
    QCOMPARE(w.text("Text6"), QStringLiteral("2.816"));
}

QTEST_MAIN(CommandRunnerTest)
#include "test_command_runner.moc"
