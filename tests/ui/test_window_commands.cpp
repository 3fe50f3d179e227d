// The optimising buttons and the File menu, run from the window's own controls.
#include "base/number_forms.h"
#include "commands/optimising_commands.h"
#include "commands/reactance_tuning.h"
#include "evaluation/report_reader.h"
#include "scoped_env.h"
#include "ui/start_up.h"
#include "window_fixture.h"

#include <QAction>
#include <QProcess>
#include <QtTest>

#include <optional>

namespace {

using CoreCommand = void (*)(Session&);

} // namespace

Q_DECLARE_METATYPE(CoreCommand)

class WindowCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void optimisingButtons_data();
    void optimisingButtons();
    void saveThenOpenThroughTheMenu();
    void cancelledDialogsChangeNothing();
    void savedStraightAfterStartUpRuns();
};

void WindowCommandsTest::optimisingButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<CoreCommand>("command"); // what the button must run
    QTest::addColumn<bool>("drivenChanges");
    QTest::addColumn<bool>("secondChanges");
    // Optimize X runs nec2c. The others differ only in what they call, told
    // apart by the stand-in solver, whose gains give each objective its own
    // best second loop: forward gain at 3.3, front-to-back at 3.2, the
    // director's at 2.1 (FAKE_FGAIN and FAKE_RGAIN, empty for nec2c).
    QTest::addColumn<QByteArray>("fgain");
    QTest::addColumn<QByteArray>("rgain");
    const QByteArray reflector_f = "7,3.3,1", reflector_r = "-20,3.0,-0.5";
    const QByteArray director_f = "-10,0,0", director_r = "5,2.1,1";
    QTest::newRow("Optimize X") << "Command7" << CoreCommand(opt_x) << true << false << QByteArray() << QByteArray();
    QTest::newRow("Opt F/B") << "Command2" << CoreCommand(opt_fb) << false << true << reflector_f << reflector_r;
    QTest::newRow("Opt F/B (dir)") << "Command3" << CoreCommand(opt_fb_dir) << false << true << director_f
                                   << director_r;
    QTest::newRow("Opt Gain") << "Command5" << CoreCommand(opt_gain) << false << true << reflector_f << reflector_r;
    QTest::newRow("FB Ref All") << "Command6" << CoreCommand(fb_ref_all) << true << true << reflector_f << reflector_r;
    QTest::newRow("Gain Ref All") << "Command8" << CoreCommand(gain_ref_all) << true << true << reflector_f
                                  << reflector_r;
    QTest::newRow("FB Dir All") << "Command9" << CoreCommand(fb_dir_all) << true << true << director_f << director_r;
}

void WindowCommandsTest::optimisingButtons()
{
    QFETCH(QString, button);
    QFETCH(CoreCommand, command);
    QFETCH(bool, drivenChanges);
    QFETCH(bool, secondChanges);
    QFETCH(QByteArray, fgain);
    QFETCH(QByteArray, rgain);
    const bool real = fgain.isEmpty();
    std::optional<ScopedEnv> f, r;
    if (!real) {
        f.emplace("FAKE_FGAIN", fgain);
        r.emplace("FAKE_RGAIN", rgain);
    }
    const QString solver = real ? real_solver() : fake_solver();
    WindowFixture w;
    w.window.session().solver.program = solver;
    w.click("Command1"); // Pre-calc: 2.667, 2.816, 3.001
    const QString driven = w.text("Text5");
    const QString second = w.text("Text6");

    // The same command called directly, with the same solver, on the same boxes.
    TestSession direct;
    direct.session.solver.program = solver;
    for (Box box : kAllBoxes)
        direct.boxes.set_text(box, w.window.session().box(box));
    command(direct.session);

    w.click(button.toLatin1().constData());
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join("; ")));
    QCOMPARE(w.text("Text5") != driven, drivenChanges);
    QCOMPARE(w.text("Text6") != second, secondChanges);
    QVERIFY(w.window.session().runs.evaluations > 10);
    // The boxes show the model the last evaluation used.
    QCOMPARE(number_from_text(w.text("Text6")), w.window.session().m.lp);
    QCOMPARE(number_from_text(w.text("Text5")), w.window.session().m.l);
    QVERIFY(!w.text("Text8").isEmpty());

    // The button ran that command and no other: the same runs, boxes and model.
    QCOMPARE(w.window.session().runs.evaluations, direct.session.runs.evaluations);
    for (Box box : kAllBoxes)
        QCOMPARE(w.window.session().box(box), direct.session.box(box));
    const ModelState& shown = w.window.session().m;
    const ModelState& called = direct.session.m;
    QCOMPARE(shown.l, called.l);
    QCOMPARE(shown.lp, called.lp);
    QCOMPARE(shown.vv, called.vv);
    QCOMPARE(shown.dir, called.dir);
    QCOMPARE(shown.fb, called.fb);
    QCOMPARE(shown.react, called.react);
}

void WindowCommandsTest::saveThenOpenThroughTheMenu()
{
    WindowFixture w;
    const QString file = w.dir.filePath("sub/model.nec");
    QVERIFY(QDir(w.dir.path()).mkpath("sub"));
    QList<FileDialogRequest> requests;
    w.window.seams().choose_save_file = [&](const FileDialogRequest& r) {
        requests << r;
        return file;
    };
    w.window.seams().choose_open_file = [&](const FileDialogRequest& r) {
        requests << r;
        return file;
    };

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

void WindowCommandsTest::savedStraightAfterStartUpRuns()
{
    // The window as the program opens it: Pre-calc ran, no solver run yet,
    // so nothing has set the loops' height or the wire radius.
    WindowFixture w;
    prepare_main_window(w.window);
    QCOMPARE(w.window.session().runs.evaluations, 0);
    const QString file = w.dir.filePath("fresh.nec");
    w.window.seams().choose_save_file = [&](const FileDialogRequest&) { return file; };
    w.window.findChild<QAction*>("actionSaveFile")->trigger();
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join("; ")));
    // Half a wavelength at 14.15 MHz up, and the radius box's 1 mm: the
    // same bytes as before files kept their digits through Open and Save.
    QCOMPARE(read_file(file),
             QByteArray("CM 2 el quad\r\n"
                        "CE\r\n"
                        "GW 1,11,0,2.6670,13.2677,0,-2.667 ,13.2677,.00100,\r\n"
                        "GW 2,11,0,2.6670,7.9337,0,-2.667 ,7.9337,.00100,\r\n"
                        "GW 3,11,0,-2.667 ,7.9337,0,-2.667 ,13.2677,.00100,\r\n"
                        "GW 4,11,0,2.6670,7.9337,0,2.6670,13.2677,.00100,\r\n"
                        "GW 5,11,3.0010,2.8160,13.4167,3.0010,-2.816 ,13.4167,.00100,\r\n"
                        "GW 6,11,3.0010,2.8160,7.7847,3.0010,-2.816 ,7.7847,.00100,\r\n"
                        "GW 7,11,3.0010,-2.816 ,7.7847,3.0010,-2.816 ,13.4167,.00100,\r\n"
                        "GW 8,11,3.0010,2.8160,7.7847,3.0010,2.8160,13.4167,.00100,\r\n"
                        "GE 0,\r\n"
                        "PT -1,\r\n"
                        "FR 0,1,0,0,14.1500,\r\n"
                        "GN -1,\r\n"
                        "EX 0,1,6,0,1.0,0.0,\r\n"
                        "RP 0,1,2,1000,90,0,0,180,0,1000,\r\n"
                        "EN\r\n"));

    QProcess nec;
    nec.setWorkingDirectory(w.dir.path());
    nec.start(real_solver(), {"-i", "fresh.nec", "-o", "fresh.out"});
    QVERIFY(nec.waitForFinished(10000));
    QCOMPARE(nec.exitCode(), 0);
    TestSession reader;
    QCOMPARE(readvalues(reader.session, read_file(w.dir.filePath("fresh.out"))).status, ReportReading::Complete);
    // The Pre-calc model at 14.15 MHz: 7.17 dB forward, -21.09 dB back.
    QVERIFY2(qAbs(reader.session.m.fgain - 7.17) < 0.05, qPrintable(QString::number(reader.session.m.fgain)));
    QVERIFY2(qAbs(reader.session.m.rgain + 21.09) < 0.2, qPrintable(QString::number(reader.session.m.rgain)));
}

QTEST_MAIN(WindowCommandsTest)
#include "test_window_commands.moc"
