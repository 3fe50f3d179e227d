#include "base/command_error.h"
#include "files/open_file.h"
#include "files/save_file.h"
#include "model_file_testing.h"
#include "nec/report_parser.h"
#include "test_session.h"

#include <QProcess>
#include <QtTest>

// A model file carries its installation: the GN and LD cards and, over a
// ground, the height as the loops' centres.

namespace {

Installation copper_over_average_ground(double height)
{
    Installation i;
    i.ground = Ground::Average;
    i.height = height;
    i.material = WireMaterial::Copper;
    return i;
}

// l 2.6671, lp 2.8165, s 3.0005, f 14.15, radius 0.001, as saved_model_lines.
void set_saved_model(TestSession& t)
{
    set_dimensions(t.session.m, 2.6671, 2.8165, 3.0005, 14.15, 0.001);
}

std::optional<QString> save_as(TestSession& t, const QString& name)
{
    ScriptedDialog dialog{t.path(name)};
    return save_file(t.session, dialog.chooser());
}

std::optional<QString> open_from(TestSession& t, const QString& name)
{
    ScriptedDialog dialog{t.path(name)};
    return open_file(t.session, dialog.chooser());
}

} // namespace

class InstallationFileTest : public QObject {
    Q_OBJECT
private slots:
    void plainInstallationSavesTodaysFile();
    void installationIsSavedAndOpened();
    void fileWithoutCardsOpensAsFreeSpace();
    void unreadableGroundCardOpensNothing();
    void badInstallationSavesNothing();
    void savedFileOverAGroundGivesAPatternInNec2c();
};

void InstallationFileTest::plainInstallationSavesTodaysFile()
{
    TestSession t;
    set_saved_model(t);
    // Free space and lossless wire, whatever height waits for a ground.
    t.session.installed.installation.height = 30;
    QVERIFY(save_as(t, "plain.nec"));
    QCOMPARE(t.read("plain.nec"), joined_lines(saved_model_lines()));
}

void InstallationFileTest::installationIsSavedAndOpened()
{
    TestSession t;
    set_saved_model(t);
    t.session.installed.installation = copper_over_average_ground(12.5);
    QVERIFY(save_as(t, "installed.nec"));

    QStringList expected = saved_model_lines();
    // The loops' centres 12.5 m up: 12.5 + 2.6671, 12.5 - 2.6671, 12.5 + 2.8165, 12.5 - 2.8165.
    for (int i = 2; i < 10; ++i)
        expected[i]
            .replace("13.2678", "15.1671")
            .replace("7.9336", "9.8329")
            .replace("13.4172", "15.3165")
            .replace("7.7842", "9.6835");
    expected[10] = "GE 1,";
    expected[13] = "GN 0,0,0,0,13,0.005,";
    expected.insert(14, "LD 5,0,0,0,58000000,");
    // Over a ground: the vertical plane through the boom above it, not the horizon.
    expected[16] = "RP 0,181,1,1000,-90,0,1,0,0,1000,";
    QCOMPARE(t.read("installed.nec"), joined_lines(expected));

    // A new session opens it: the installation comes back, and the
    // dimensions as from the same model saved in free space.
    TestSession other;
    QVERIFY(QFile::copy(t.path("installed.nec"), other.path("installed.nec")));
    QVERIFY(open_from(other, "installed.nec"));
    QVERIFY(other.session.installed.installation == copper_over_average_ground(12.5));
    TestSession plain;
    plain.write("plain.nec", joined_lines(saved_model_lines()));
    QVERIFY(open_from(plain, "plain.nec"));
    for (Box box : {Box::Text5, Box::Text6, Box::Text7, Box::Text9, Box::Text12})
        QCOMPARE(other.session.box(box), plain.session.box(box));
}

void InstallationFileTest::fileWithoutCardsOpensAsFreeSpace()
{
    TestSession t;
    t.write("today.nec", joined_lines(saved_model_lines()));
    t.session.installed.installation = copper_over_average_ground(12);
    QVERIFY(open_from(t, "today.nec"));
    QVERIFY(t.session.installed.installation.plain());
}

void InstallationFileTest::unreadableGroundCardOpensNothing()
{
    TestSession t;
    QStringList lines = saved_model_lines();
    lines[13] = "GN 2,0,0,0,wet,0.005,";
    t.write("broken.nec", joined_lines(lines));
    const Installation before = copper_over_average_ground(12);
    t.session.installed.installation = before;
    QString failure;
    try {
        open_from(t, "broken.nec");
    } catch (const CommandError& e) {
        failure = e.message();
    }
    QCOMPARE(failure,
             "The model file " + t.path("broken.nec")
                 + " could not be opened: one of its GN or LD cards, or its loops' height, holds no number "
                   "where it needs one.");
    QVERIFY(t.session.installed.installation == before);
    QVERIFY(t.session.m.necfilename.isEmpty());            // the failed file is not proposed next
    QCOMPARE(t.session.box(Box::Text5), QString("2.668")); // the boxes as they were
}

void InstallationFileTest::badInstallationSavesNothing()
{
    TestSession t;
    set_saved_model(t);
    t.session.installed.installation = copper_over_average_ground(2);
    ScriptedDialog dialog{t.path("low.nec")};
    QString failure;
    try {
        save_file(t.session, dialog.chooser());
    } catch (const CommandError& e) {
        failure = e.message();
    }
    QVERIFY2(failure.contains("would reach the ground"), qPrintable(failure));
    QVERIFY(dialog.requests.isEmpty());
    QVERIFY(!QFile::exists(t.path("low.nec")));
}

void InstallationFileTest::savedFileOverAGroundGivesAPatternInNec2c()
{
    // Along the horizon a ground leaves next to nothing: a solver prints
    // -999.99 dB there. The saved file asks for directions where it does not.
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    TestSession t;
    set_saved_model(t);
    t.session.installed.installation = copper_over_average_ground(12.5);
    QVERIFY(save_as(t, "installed.nec"));
    QProcess nec;
    nec.setWorkingDirectory(t.dir.path());
    nec.start(real_solver(), {"-i", "installed.nec", "-o", "installed.out"});
    QVERIFY(nec.waitForFinished(60000));
    QCOMPARE(nec.exitCode(), 0);
    const QList<FrequencyBlock> blocks = parse_report(t.read("installed.out"));
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(blocks[0].tables.size(), 1);
    int above_floor = 0;
    for (const PatternRow& row : blocks[0].tables[0])
        above_floor += row.gain > -100 ? 1 : 0;
    // All but the two horizons, where the ground cancels the field.
    QVERIFY2(above_floor >= blocks[0].tables[0].size() - 2, qPrintable(QString::number(above_floor)));
    QVERIFY(blocks[0].tables[0].size() > 2);
}

QTEST_GUILESS_MAIN(InstallationFileTest)
#include "test_installation_file.moc"
