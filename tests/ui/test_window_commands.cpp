// The optimising buttons and the File menu, run from the window's own controls.
#include "model/number_forms.h"
#include "window_fixture.h"

#include <QAction>
#include <QtTest>

class WindowCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void optimisingButtons_data();
    void optimisingButtons();
    void saveThenOpenThroughTheMenu();
    void cancelledDialogsChangeNothing();
};

void WindowCommandsTest::optimisingButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("drivenChanges");
    QTest::addColumn<bool>("secondChanges");
    QTest::newRow("Optimize X") << "Command7" << true << false;
    QTest::newRow("Opt F/B") << "Command2" << false << true;
    QTest::newRow("Opt F/B (dir)") << "Command3" << false << true;
    QTest::newRow("Opt Gain") << "Command5" << false << true;
    QTest::newRow("FB Ref All") << "Command6" << true << true;
    QTest::newRow("Gain Ref All") << "Command8" << true << true;
    QTest::newRow("FB Dir All") << "Command9" << true << true;
}

void WindowCommandsTest::optimisingButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, drivenChanges);
    QFETCH(bool, secondChanges);
    WindowFixture w;
    w.click("Command1"); // Pre-calc: 2.667, 2.816, 3.001
    const QString driven = w.text("Text5");
    const QString second = w.text("Text6");

    w.click(button.toLatin1().constData());
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join("; ")));
    QCOMPARE(w.text("Text5") != driven, drivenChanges);
    QCOMPARE(w.text("Text6") != second, secondChanges);
    QVERIFY(w.window.session().evaluations > 10);
    // The boxes show the model the last evaluation used.
    QCOMPARE(number_from_text(w.text("Text6")), w.window.session().m.lp);
    QCOMPARE(number_from_text(w.text("Text5")), w.window.session().m.l);
    QVERIFY(!w.text("Text8").isEmpty());
}

void WindowCommandsTest::saveThenOpenThroughTheMenu()
{
    WindowFixture w;
    const QString file = w.dir.filePath("sub/model.nec");
    QVERIFY(QDir(w.dir.path()).mkpath("sub"));
    QList<FileDialogRequest> requests;
    w.window.seams().choose_save_file = [&](const FileDialogRequest& r) { requests << r; return file; };
    w.window.seams().choose_open_file = [&](const FileDialogRequest& r) { requests << r; return file; };

    w.click("Command1");
    w.click("Command4"); // Run once, so the model holds an evaluated geometry
    w.window.findChild<QAction*>("actionSaveFile")->trigger();
    QCOMPARE(requests[0].proposed_name, QString("new.nec"));
    QCOMPARE(w.window.windowTitle(), QString("Brennick - model.nec"));
    QVERIFY(read_file(file).startsWith("CM 2 el quad\r\nCE\r\nGW 1,11,0,2.6670,"));

    w.type_into("Text5", "1");
    w.type_into("Text9", "7");
    w.window.setWindowTitle("Halvane");
    w.window.findChild<QAction*>("actionOpenFile")->trigger();
    QCOMPARE(requests[1].proposed_name, file);
    QCOMPARE(w.text("Text5"), QString("2.6670"));
    QCOMPARE(w.text("Text6"), QString("2.8160"));
    QCOMPARE(w.text("Text7"), QString("3.0010"));
    QCOMPARE(w.text("Text9"), QString("14.150"));
    QCOMPARE(w.text("Text12"), QString(".0010"));
    QCOMPARE(w.text("Text11"), QString("0.142"));
    for (const char* result : {"Text1", "Text2", "Text3", "Text4", "Text8"})
        QCOMPARE(w.text(result), QString());
    QCOMPARE(w.window.windowTitle(), QString("Brennick - model.nec"));
    // Scratch files now go to the model's folder.
    w.click("Command4");
    QVERIFY(QFile::exists(w.dir.filePath("sub/i.txt")));
    QVERIFY(w.failures.isEmpty());
}

void WindowCommandsTest::cancelledDialogsChangeNothing()
{
    WindowFixture w;
    w.window.seams().choose_save_file = [](const FileDialogRequest&) { return QString(); };
    w.window.seams().choose_open_file = [](const FileDialogRequest&) { return QString(); };
    const QString title = w.window.windowTitle();
    const QString driven = w.text("Text5");
    w.window.findChild<QAction*>("actionSaveFile")->trigger();
    w.window.findChild<QAction*>("actionOpenFile")->trigger();
    QCOMPARE(w.window.windowTitle(), title);
    QCOMPARE(w.text("Text5"), driven);
    QCOMPARE(QDir(w.dir.path()).entryList(QDir::Files), QStringList());
    QVERIFY(w.failures.isEmpty());
}

QTEST_MAIN(WindowCommandsTest)
#include "test_window_commands.moc"
