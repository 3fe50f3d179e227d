#include "base/command_error.h"
#include "commands/command_table.h"
#include "evaluation/takeoff_run.h"
#include "scoped_env.h"
#include "test_session.h"

#include <QtTest>

// "Optimize as installed": the commands evaluate the installed antenna and
// read the gains at the take-off angle found once at their start.

namespace {

// FB Ref All's model at 14.175 MHz; one wavelength is 21.164 m.
void set_model(TestSession& t)
{
    t.boxes.set_text(Box::Text9, "14.175");
    t.boxes.set_text(Box::Text5, "2.66249558459968");
    t.boxes.set_text(Box::Text6, "2.80956068493999");
    t.boxes.set_text(Box::Text7, "2.995");
}

Installation average_ground_one_wavelength()
{
    Installation i;
    i.ground = Ground::Average;
    i.height = 300 / 14.175;
    return i;
}

void run(Session& session, const char* name)
{
    find_model_command(QString::fromLatin1(name))->run(session);
}

} // namespace

class AsInstalledTest : public QObject {
    Q_OBJECT
private slots:
    void offKeepsTodaysDeck();
    void runOnceReadsAtTheTakeoffAngle();
    void takeoffFoundOnceAtTheStartOfACommand();
    void freeSpaceWireReadsAlongTheBoom();
    void badInstallationRunsNothing();
    void searchKeepsTheSecondLoopAboveTheGround_data();
    void searchKeepsTheSecondLoopAboveTheGround();
};

void AsInstalledTest::offKeepsTodaysDeck()
{
    TestSession t;
    t.session.solver.program = fake_solver();
    t.boxes.set_text(Box::Text5, "2.667");
    t.boxes.set_text(Box::Text6, "2.816");
    t.boxes.set_text(Box::Text7, "3.001");
    Installation copper = average_ground_one_wavelength();
    copper.material = WireMaterial::Copper;
    t.session.installed.installation = copper;
    t.session.installed.as_installed = false;
    run(t.session, "run");
    QCOMPARE(t.session.runs.evaluations, 1);
    QCOMPARE(t.read("i.txt"), read_file(fixture_path("deck-14.15.txt")));
}

void AsInstalledTest::runOnceReadsAtTheTakeoffAngle()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    TestSession t;
    set_model(t);
    t.session.installed.installation = average_ground_one_wavelength();
    t.session.installed.as_installed = true;
    QStringList phrases;
    t.session.runs.on_evaluated = [&] { phrases << with_takeoff("Run once", t.session.installed); };
    run(t.session, "run");

    // One run for the take-off angle, one evaluation. nec2c 1.3: 12.43 dBi
    // at 14 degrees, 122.76 + j2.2346 ohms (the hand-made deck of
    // test_takeoff_nec2c gives the same).
    QCOMPARE(t.session.runs.evaluations, 2);
    QCOMPARE(phrases, QStringList({"Run once at 14° elevation", "Run once at 14° elevation"}));
    QVERIFY(!t.session.installed.takeoff); // forgotten when the command ended
    const QString deck = QString::fromLatin1(t.read("i.txt"));
    QVERIFY(deck.contains("GE 1,\r\n"));
    QVERIFY(deck.contains("GN 0,0,0,0,13,0.005,\r\n"));
    QVERIFY(deck.contains("RP 0,1,2,1000,76,0,0,180,0,1000,\r\n"));
    QCOMPARE(t.boxes.text(Box::Text1), QString("12.43"));
    QCOMPARE(t.boxes.text(Box::Text3), QString("122.76"));
    QVERIFY(t.boxes.text(Box::Text8).toDouble() > 15);
}

void AsInstalledTest::takeoffFoundOnceAtTheStartOfACommand()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    TestSession t;
    set_model(t);
    t.session.installed.installation = average_ground_one_wavelength();
    t.session.installed.as_installed = true;
    int takeoff_decks = 0, evaluations_at_14 = 0;
    t.session.runs.on_evaluated = [&] {
        const QByteArray deck = t.read("i.txt");
        if (deck.contains("RP 0,181,1,1000,-90,0,1,0,0,1000,"))
            ++takeoff_decks;
        else if (deck.contains("RP 0,1,2,1000,76,0,0,180,0,1000,"))
            ++evaluations_at_14;
    };
    run(t.session, "optimize-x");
    QCOMPARE(takeoff_decks, 1);
    QCOMPARE(evaluations_at_14, t.session.runs.evaluations - 1);
    QVERIFY(evaluations_at_14 > 10);
    // Tuned to zero reactance over the ground: left just above it.
    const double reactance = t.boxes.text(Box::Text4).toDouble();
    QVERIFY(reactance >= 0 && reactance < 1);
}

void AsInstalledTest::freeSpaceWireReadsAlongTheBoom()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
    TestSession t;
    set_model(t);
    t.session.installed.installation.material = WireMaterial::Copper;
    t.session.installed.as_installed = true;
    run(t.session, "run");
    // No ground, no take-off angle to find: copper wire, along the boom.
    QCOMPARE(t.session.runs.evaluations, 1);
    const QString deck = QString::fromLatin1(t.read("i.txt"));
    QVERIFY(deck.contains("GN -1,\r\nLD 5,0,0,0,58000000,\r\n"));
    QVERIFY(deck.contains("RP 0,1,2,1000,90,0,0,180,0,1000,\r\n"));
    // Lossless: 7.2 dBi and 119.18 ohms; copper costs a little of both.
    QVERIFY(t.boxes.text(Box::Text1).toDouble() < 7.2);
    QVERIFY(t.boxes.text(Box::Text3).toDouble() > 119.18);
}

void AsInstalledTest::badInstallationRunsNothing()
{
    TestSession t;
    t.session.solver.program = fake_solver();
    set_model(t);
    Installation low = average_ground_one_wavelength();
    low.height = 2;
    t.session.installed.installation = low;
    t.session.installed.as_installed = true;
    QString failure;
    try {
        run(t.session, "fb-ref-all");
    } catch (const CommandError& e) {
        failure = e.message();
    }
    QVERIFY2(failure.contains("At a height of 2 m the second loop (half side 2.81 m) would reach the ground"),
             qPrintable(failure));
    QCOMPARE(t.session.runs.evaluations, 0);
    QVERIFY(!QFile::exists(t.path("i.txt")));
    QVERIFY(!t.session.installed.takeoff);
}

void AsInstalledTest::searchKeepsTheSecondLoopAboveTheGround_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("forward");
    // F/B, or the forward gain, grows with the second loop up to 10 m: the
    // best the height holds is at its edge.
    QTest::newRow("opt-fb") << "opt-fb" << QByteArray("7,10,1");
    QTest::newRow("fb-ref-all") << "fb-ref-all" << QByteArray("7,10,1");
    QTest::newRow("gain-ref-all") << "gain-ref-all" << QByteArray("7,10,1");
}

void AsInstalledTest::searchKeepsTheSecondLoopAboveTheGround()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, forward);
    const ScopedEnv gain("FAKE_FGAIN", forward);
    TestSession t;
    t.session.solver.program = fake_solver();
    set_model(t);
    Installation low = average_ground_one_wavelength();
    low.height = 3;
    t.session.installed.installation = low;
    t.session.installed.as_installed = true;
    run(t.session, qPrintable(command));
    // 3 m less the wire's radius (1 mm) and a millimetre above the ground.
    QCOMPARE(t.boxes.text(Box::Text6), QString("2.998"));
    QCOMPARE(t.session.results.notes,
             QStringList("The second loop was held at a half side of 2.998 m, the largest that a height of 3 m "
                         "allows: a larger one would do better, but would reach the ground."));
}

QTEST_GUILESS_MAIN(AsInstalledTest)
#include "test_as_installed.moc"
