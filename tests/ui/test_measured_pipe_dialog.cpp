// Load Measurement… with a pipe's name typed into Qt's own file dialog, key
// by key: the window refuses it at once with its sentence and stays usable,
// where opening a pipe that nobody writes would freeze it for ever.
#include "dialog_keys.h"
#include "ui/analysis_window.h"
#include "window_fixture.h"

#include <QFileDialog>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A reader that opened the pipe waiting for a writer would hold the test for
// ever. This opens the pipe's writing end now and then (without waiting) and
// closes it at once, so that such a reader sees an empty file and the test
// fails on the sentence shown rather than hanging.
class PipeNudger {
public:
    explicit PipeNudger(const QString& path) : path_(QFile::encodeName(path))
    {
        thread_ = std::thread([this] {
            while (!stop_) {
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
                ::usleep(200 * 1000);
            }
        });
    }
    ~PipeNudger()
    {
        stop_ = true;
        thread_.join();
    }

private:
    QByteArray path_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace

class MeasuredPipeDialogTest : public QObject {
    Q_OBJECT
private slots:
    void pipeTypedIntoTheDialogIsRefused();
};

void MeasuredPipeDialogTest::pipeTypedIntoTheDialogIsRefused()
{
    WindowFixture f;
    f.window.show();
    f.window.findChild<QAction*>("actionSweepPattern")->trigger();
    auto* analysis = f.window.findChild<AnalysisWindow*>();
    QVERIFY(analysis);
    QStringList shown;
    analysis->show_failure = [&shown](const QString& message) { shown << message; };
    QVERIFY(QTest::qWaitForWindowActive(analysis));

    const QString pipe = f.dir.filePath("analyser.s1p");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    PipeNudger nudger(pipe);

    // Qt's own dialog, worked from the keyboard once it is up and in front:
    // the whole name typed into its name field, then Return.
    bool typed = false;
    when(
        analysis,
        [] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog && dialog->isVisible() && QApplication::activeWindow() == dialog;
        },
        [&typed, &pipe] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit || !tab_to(dialog->windowHandle(), edit))
                return;
            QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            type_keys(dialog->windowHandle(), pipe);
            typed = edit->text() == pipe;
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        });
    DialogWatchdog watchdog;
    QTest::mouseClick(analysis->findChild<QPushButton*>("buttonLoadMeasured"), Qt::LeftButton);
    QVERIFY(!watchdog.fired);
    QVERIFY(typed);
    QTRY_COMPARE(shown.size(), 1);
    QCOMPARE(shown[0],
             "The file " + pipe + " could not be opened: it is not a plain file (a device, a pipe or a socket).");
    // Nothing was taken: no measurement beside the model.
    QVERIFY(!chart_series(analysis, "chartSwr", "seriesSwrMeasured"));
}

QTEST_MAIN(MeasuredPipeDialogTest)
#include "test_measured_pipe_dialog.moc"
