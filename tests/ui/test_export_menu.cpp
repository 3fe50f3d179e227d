// File -> Export as a person uses it: the menu opened by a click and walked
// with the arrow keys, Qt's own save dialog, the file name typed key by key.
#include "dialog_keys.h"
#include "window_fixture.h"

#include "files/export_file.h"
#include "model/design_boxes.h"
#include "nec/exchange_deck.h"
#include "ui/analysis_window.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Works the modal dialog that the running command opens, once it is up and
// in front; gives up (and closes it) after a while instead of hanging.
void when_dialog_shows(QObject* owner, const std::function<void(QFileDialog*)>& act)
{
    auto* poll = new QTimer(owner);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, tries, act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (++*tries > 800) {
            poll->stop();
            if (dialog)
                dialog->reject();
            return;
        }
        if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog)
            return;
        poll->stop();
        act(dialog);
    });
    poll->start(10);
}

// Opens the main window's File menu with a click on the menu bar.
QMenu* open_file_menu(MainWindow& window)
{
    auto* menu = window.findChild<QMenu*>(QStringLiteral("menuFile"));
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    return menu;
}

} // namespace

class ExportMenuTest : public QObject {
    Q_OBJECT
private slots:
    void exportThroughTheMenuAndTheDialog();
    void typedNameGetsTheFileTypesSuffix_data();
    void typedNameGetsTheFileTypesSuffix();
    void exportAfterAnAnalysisCarriesItsSweep();
};

void ExportMenuTest::exportThroughTheMenuAndTheDialog()
{
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.click("Command1"); // Pre-calc at the frequency in the box
    w.type_into("Text5", "2.6");
    const QString path = w.dir.filePath("for-xnec2c.nec");

    QString proposed;
    QString filter;
    when_dialog_shows(this, [&](QFileDialog* dialog) {
        proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        filter = dialog->selectedNameFilter();
        QLineEdit* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, path);
        QTest::keyClick(edit, Qt::Key_Return);
    });

    QMenu* menu = open_file_menu(w.window);
    QTRY_VERIFY(menu->isVisible());
    // Open File, Save File, Export...
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
    QCOMPARE(menu->activeAction()->objectName(), QString("actionExport"));
    QTest::keyClick(menu->windowHandle(), Qt::Key_Return);

    QTRY_VERIFY(QFile::exists(path));
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    QCOMPARE(proposed, QString("model-14.15MHz.nec"));
    QCOMPARE(filter, QString("NEC-2 deck for other programs (*.nec)"));
    const QuadDesign design = design_from_boxes(w.window.session().boxes);
    QCOMPARE(design.driven, 2.6);
    QCOMPARE(read_file(path), exchange_deck_bytes(exchange_deck(model_export_cards(design))));
    // Not the model file: the caption and the working directory stay.
    QCOMPARE(w.window.windowTitle(), QString("Halvane"));
    QCOMPARE(w.window.session().folder.path, w.dir.path());
}

void ExportMenuTest::typedNameGetsTheFileTypesSuffix_data()
{
    QTest::addColumn<QString>("action"); // in the analysis window's Export menu, or the main window's File menu
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("sweep as CSV") << "actionExportSweepCsv"
                                  << "mysweep"
                                  << "mysweep.csv";
    QTest::newRow("pattern as CSV") << "actionExportPatternCsv"
                                    << "mypattern"
                                    << "mypattern.csv";
    QTest::newRow("Touchstone") << "actionExportSweepS1p"
                                << "model"
                                << "model.s1p";
    QTest::newRow("a suffix of the user's own") << "actionExportSweepCsv"
                                                << "mysweep.txt"
                                                << "mysweep.txt";
    QTest::newRow("File > Export") << "actionExport"
                                   << "for-xnec2c"
                                   << "for-xnec2c.nec";
}

void ExportMenuTest::typedNameGetsTheFileTypesSuffix()
{
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.click("Command1"); // Pre-calc at the frequency in the box
    QObject* menus = &w.window;
    if (action != "actionExport") {
        // An analysis on nec2c gives the exports something to write.
        w.window.findChild<QAction*>("actionSweepPattern")->trigger();
        auto* analysis = w.window.findChild<AnalysisWindow*>();
        QVERIFY(QTest::qWaitForWindowExposed(analysis));
        QSignalSpy finished(&analysis->engine(), &AnalysisEngine::finished);
        QTest::mouseClick(analysis->findChild<QPushButton*>("buttonUpdate"), Qt::LeftButton);
        QVERIFY(finished.wait(10000));
        menus = analysis;
    }

    // The name typed key by key into Qt's own dialog, in the folder it opens on (the working folder), then Return.
    DialogWatchdog watchdog;
    when_dialog_shows(this, [&](QFileDialog* dialog) {
        QWindow* keys = dialog->windowHandle();
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        type_keys(keys, typed);
        QTest::keyClick(keys, Qt::Key_Return);
    });
    menus->findChild<QAction*>(action)->trigger();

    QVERIFY(!watchdog.fired);
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    QStringList made = QDir(w.dir.path()).entryList({typed + "*"}, QDir::Files);
    QCOMPARE(made, QStringList{written});
}

void ExportMenuTest::exportAfterAnAnalysisCarriesItsSweep()
{
    // Other programs draw SWR only over several frequencies: after an
    // analysis for the design frequency the export carries the sweep's.
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.click("Command1");
    w.window.findChild<QAction*>("actionSweepPattern")->trigger();
    auto* analysis = w.window.findChild<AnalysisWindow*>();
    QSignalSpy finished(&analysis->engine(), &AnalysisEngine::finished);
    QTest::mouseClick(analysis->findChild<QPushButton*>("buttonUpdate"), Qt::LeftButton);
    QVERIFY(finished.wait(20000));
    const QString path = w.dir.filePath("swept.nec");
    w.window.seams().choose_export_file = [&path](const FileDialogRequest&) { return path; };
    w.window.findChild<QAction*>("actionExport")->trigger();
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    // The default sweep: 14.15 MHz +- 2.5 %, 41 points.
    const QStringList lines = QString::fromLatin1(read_file(path)).split("\r\n");
    QCOMPARE(lines.filter(QRegularExpression("^FR 0 41 0 0 13\\.79625 0\\.0176875$")).size(), 1);
}

int main(int argc, char** argv)
{
    // Qt's own dialog, whatever desktop theme the environment names.
    qputenv("QT_QPA_PLATFORMTHEME", QByteArray());
    QApplication app(argc, argv);
    ExportMenuTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_export_menu.moc"
