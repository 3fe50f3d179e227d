// Cancel of a main-window command, the one input taken while it runs:
// Escape through the window system or a click on the Cancel button ends the
// command's solver group, leaves the boxes as its last finished solver run
// left them and says so; the tool windows' runs go on; the next command runs
// as usual.
#include "hanging_solver.h"
#include "model/box_table.h"
#include "ui/analysis_window.h"
#include "window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

enum class Input { Escape, CancelButton };

// The eleven box texts, in the box table's order.
QStringList box_texts(WindowFixture& w)
{
    QStringList texts;
    for (const BoxInfo& info : box_table())
        texts << w.window.session().box(info.box);
    return texts;
}

// A solver that notes each run's id in the notes folder (run.0, run.1, ...)
// and runs nec2c, but from the run numbered `hang_at` on starts a child and
// waits for ever, noting the child's id in "child".
bool write_solver_hanging_at(const QString& path, const QString& notes, int hang_at)
{
    return write_executable(path,
                            QStringLiteral("#!/bin/sh\n"
                                           "n=$(ls '%1' | wc -l)\n"
                                           "echo $$ > '%1/run.'$n\n"
                                           "if [ $n -ge %2 ]; then sleep 600 & echo $! > '%1/child'; wait; fi\n"
                                           "exec '%3' \"$@\"\n")
                                .arg(notes)
                                .arg(hang_at)
                                .arg(real_solver())
                                .toUtf8());
}

QLabel* results_note(WindowFixture& w)
{
    return w.window.findChild<QLabel*>("labelResultsNote");
}

QPushButton* cancel_button(WindowFixture& w)
{
    return w.window.findChild<QPushButton*>("buttonCancel");
}

// Escape or a click on Cancel, through the window system as a person makes them.
void make_cancel_input(WindowFixture& w, Input input)
{
    QWindow* handle = w.window.windowHandle();
    if (input == Input::Escape) {
        QTest::keyClick(handle, Qt::Key_Escape);
        return;
    }
    QPushButton* cancel = cancel_button(w);
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, cancel->mapTo(&w.window, cancel->rect().center()));
}

} // namespace

class WindowCancelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cancelEndsTheSolverAndKeepsTheLastFinishedStep_data();
    void cancelEndsTheSolverAndKeepsTheLastFinishedStep();
    void toolWindowRunsGoOn();
};

void WindowCancelTest::initTestCase()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void WindowCancelTest::cancelEndsTheSolverAndKeepsTheLastFinishedStep_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("hang_at"); // the solver run that never ends, counted from 0
    QTest::addColumn<QString>("sentence");
    QTest::newRow("Escape in FB Ref All")
        << int(Input::Escape) << "Command6" << 3
        << "FB Ref All was cancelled after 3 solver runs: its running solver was ended, and the boxes show what the "
           "last finished run left.";
    QTest::newRow("Cancel button in FB Ref All")
        << int(Input::CancelButton) << "Command6" << 5
        << "FB Ref All was cancelled after 5 solver runs: its running solver was ended, and the boxes show what the "
           "last finished run left.";
    QTest::newRow("Escape in Run once")
        << int(Input::Escape) << "Command4" << 0
        << "Run once was cancelled before any solver run finished: its solver was ended, and the boxes are as they "
           "were before it.";
}

void WindowCancelTest::cancelEndsTheSolverAndKeepsTheLastFinishedStep()
{
    QFETCH(int, input);
    QFETCH(QString, control);
    QFETCH(int, hang_at);
    QFETCH(QString, sentence);
    WindowFixture w;
    QTemporaryDir notes;
    const QString solver = w.dir.filePath("solver");
    QVERIFY(write_solver_hanging_at(solver, notes.path(), hang_at));
    w.window.session().solver.program = solver;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QVERIFY(!cancel_button(w)->isVisible());

    // What each finished solver run left in the boxes.
    QList<QStringList> finished{box_texts(w)};
    w.window.session().runs.on_evaluated = [&] { finished << box_texts(w); };
    ProcessReaper reaper;
    bool busy_at_cancel = false;
    bool shown_at_cancel = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!QFile::exists(notes.filePath("child")))
            return;
        poll.stop();
        reaper.pids << read_file(notes.filePath("child")).trimmed().toLongLong()
                    << read_file(notes.filePath(QStringLiteral("run.%1").arg(hang_at))).trimmed().toLongLong();
        busy_at_cancel = w.window.runner().busy();
        shown_at_cancel = cancel_button(w)->isVisible();
        make_cancel_input(w, Input(input));
    });
    poll.start(20);
    w.click(qPrintable(control)); // returns when the command has ended

    QVERIFY(busy_at_cancel);
    QVERIFY(shown_at_cancel);
    QCOMPARE(reaper.pids.size(), 2);
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    QTRY_VERIFY(!group_alive(reaper.pids[1])); // the hanging solver's whole group ended
    QVERIFY(!process_alive(reaper.pids[0]));
    QCOMPARE(finished.size(), hang_at + 1);
    QCOMPARE(box_texts(w), finished.last()); // not the length the cut-short step had written
    QVERIFY2(results_note(w)->text().startsWith(sentence), qPrintable(results_note(w)->text()));
    QVERIFY(!cancel_button(w)->isVisible());

    // The next command runs as usual, and the sentence goes.
    w.window.session().solver.program = real_solver();
    w.click("Command4");
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    QVERIFY(!w.text("Text3").isEmpty());
    QCOMPARE(results_note(w)->text(), QString("Computed for: Free space, perfect wire, gains along the boom."));
}

void WindowCancelTest::toolWindowRunsGoOn()
{
    // Cancel stops the command's own solver, not the analysis's.
    WindowFixture w;
    QTemporaryDir notes;
    const QString never_ends = w.dir.filePath("never-ends");
    QVERIFY(write_executable(never_ends, "#!/bin/sh\nexec sleep 600\n"));
    w.window.session().solver.program = never_ends;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    AnalysisWindow* analysis = w.window.show_analysis();
    analysis->update_analysis();
    QVERIFY(analysis->engine().running());
    QTRY_VERIFY(analysis->engine().solver_process_ids().size() == 2);
    const QList<qint64> analysing = analysis->engine().solver_process_ids();
    ProcessReaper reaper;
    reaper.pids << analysing;

    const QString hanging = w.dir.filePath("hanging");
    QVERIFY(write_solver_hanging_at(hanging, notes.path(), 0));
    w.window.session().solver.program = hanging;
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!QFile::exists(notes.filePath("child")))
            return;
        poll.stop();
        reaper.pids << read_file(notes.filePath("child")).trimmed().toLongLong();
        make_cancel_input(w, Input::Escape);
    });
    poll.start(20);
    w.click("Command4");
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    QVERIFY(results_note(w)->text().startsWith("Run once was cancelled"));
    QTRY_VERIFY(!process_alive(reaper.pids.last()));
    QVERIFY(analysis->engine().running());
    for (qint64 pid : analysing)
        QVERIFY(group_alive(pid));
    analysis->cancel_analysis();
}

QTEST_MAIN(WindowCancelTest)
#include "test_window_cancel.moc"
