// Open File with cards the two loops and their installation cannot hold as
// written, and with the layouts other NEC-2 programs and the export write:
// a card that would change the antenna unseen (a load, a radial screen, a
// ground less than a vacuum, a loop below the ground) refuses the file with
// its line named, and nothing changes; what the model can hold opens.
#include "base/command_error.h"
#include "files/export_file.h"
#include "files/open_file.h"
#include "model_file_testing.h"
#include "nec/exchange_deck.h"
#include "test_session.h"

#include <QtTest>

namespace {

// The saved model over average ground with its loops' centres 12.5 m up.
QStringList installed_lines()
{
    QStringList lines = saved_model_lines();
    for (int i = 2; i < 10; ++i)
        lines[i]
            .replace("13.2678", "15.1671")
            .replace("7.9336", "9.8329")
            .replace("13.4172", "15.3165")
            .replace("7.7842", "9.6835");
    lines[10] = "GE 1,";
    lines[13] = "GN 0,0,0,0,13,0.005,";
    return lines;
}

std::optional<QString> open_from(TestSession& t, const QString& name)
{
    ScriptedDialog dialog{t.path(name)};
    return open_file(t.session, dialog.chooser());
}

} // namespace

class ModelFileOddCardsTest : public QObject {
    Q_OBJECT
private slots:
    void cardsThatCannotBeModelledRefuseTheFile_data();
    void cardsThatCannotBeModelledRefuseTheFile();
    void groundCardWithTabsOpens();
    void exportedDeckOpens_data();
    void exportedDeckOpens();
};

void ModelFileOddCardsTest::cardsThatCannotBeModelledRefuseTheFile_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("cause");
    const QStringList ground = installed_lines();
    QStringList one_wire = ground;
    one_wire.insert(14, "LD 5,3,0,0,58000000,");
    QTest::newRow("LD 5 on one wire")
        << one_wire
        << "its line 15 (LD 5,3,0,0,58000000,) gives a material to part of the wire only; Halvane models one "
           "material on every wire";
    QStringList two_materials = ground;
    two_materials.insert(14, "LD 5,0,0,0,58000000,");
    two_materials.insert(15, "LD 5,0,0,0,35000000,");
    QTest::newRow("two LD 5 cards")
        << two_materials
        << "its line 16 (LD 5,0,0,0,35000000,) is a second wire material; Halvane models one material on every wire";
    QStringList series_load = saved_model_lines();
    series_load.insert(14, "LD 0,1,6,6,10,0,0,");
    QTest::newRow("LD 0 load") << series_load
                               << "its line 15 (LD 0,1,6,6,10,0,0,) is a load other than the wire's material, which "
                                  "Halvane does not model";
    QStringList radials = ground;
    radials[13] = "GN 0,8,0,0,13,0.005,5,0.001,";
    QTest::newRow("GN radials") << radials
                                << "its line 14 (GN 0,8,0,0,13,0.005,5,0.001,) lays radial wires on the ground, "
                                   "which Halvane does not model";
    QStringList thin = ground;
    thin[13] = "GN 2,0,0,0,0.5,0.005,";
    QTest::newRow("permittivity 0.5")
        << thin
        << "its line 14 (GN 2,0,0,0,0.5,0.005,) gives the ground a relative permittivity of 0.5, less than a "
           "vacuum's 1";
    // The saved model's loops (centres 10.6007 m up) over a ground, moved down 12 m.
    QStringList buried = saved_model_lines();
    buried[2] = "GW 1,11,0,2.6671,1.2678,0,-2.6671 ,1.2678,.00100,";
    buried[3] = "GW 2,11,0,2.6671,-4.0664,0,-2.6671 ,-4.0664,.00100,";
    buried[10] = "GE 1,";
    buried[13] = "GN 1,";
    QTest::newRow("loop below the ground")
        << buried
        << "its line 4 (GW 2,11,0,2.6671,-4.0664,0,-2.6671 ,-4.0664,.00100,) reaches down to the ground "
           "(z = -4.0664 m)";
}

void ModelFileOddCardsTest::cardsThatCannotBeModelledRefuseTheFile()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, cause);
    TestSession t;
    t.write("odd.nec", joined_lines(lines));
    t.session.set_box(Box::Text5, "2.5");
    const Installation before = t.session.installed.installation;
    try {
        open_from(t, "odd.nec");
        QFAIL("the file was opened");
    } catch (const CommandError& error) {
        QCOMPARE(error.message(), "The model file " + t.path("odd.nec") + " could not be opened: " + cause + ".");
    }
    QCOMPARE(t.session.box(Box::Text5), QString("2.5"));
    QVERIFY(t.session.installed.installation == before);
    QCOMPARE(t.session.m.necfilename, QString());
}

void ModelFileOddCardsTest::groundCardWithTabsOpens()
{
    // NEC-2 takes blanks and tabs between the fields of a card without commas.
    TestSession t;
    QStringList lines = installed_lines();
    lines[13] = "GN\t0\t0\t0\t0\t13\t0.005";
    t.write("tabs.nec", joined_lines(lines));
    QVERIFY(open_from(t, "tabs.nec"));
    QCOMPARE(t.session.installed.installation.ground, Ground::Average);
    QCOMPARE(t.session.installed.installation.height, 12.5);
}

void ModelFileOddCardsTest::exportedDeckOpens_data()
{
    QTest::addColumn<QByteArray>("deck");
    QTest::addColumn<QString>("frequency"); // the frequency box after Open
    const QuadDesign design(14.15, 0.001, 2.667, 2.816, 3.001);
    QTest::newRow("model export") << exchange_deck_bytes(exchange_deck(model_export_cards(design))) << "14.150";
    // 11 frequencies from 13.79625 MHz in steps of 0.07075: the middle one is the design's.
    QTest::newRow("sweep export") << read_file(fixture_path("exported-sweep-14.15.nec")) << "14.150";
}

void ModelFileOddCardsTest::exportedDeckOpens()
{
    QFETCH(QByteArray, deck);
    QFETCH(QString, frequency);
    TestSession t;
    t.write("export.nec", deck);
    QCOMPARE(open_from(t, "export.nec"), std::optional<QString>("Brennick - export.nec"));
    QCOMPARE(t.session.box(Box::Text9), frequency);
    QCOMPARE(t.session.box(Box::Text5), QString("2.6670"));
    QCOMPARE(t.session.box(Box::Text6), QString("2.8160"));
    QCOMPARE(t.session.box(Box::Text7), QString("3.0010"));
    QCOMPARE(t.session.box(Box::Text12), QString(".0010"));
    QVERIFY(t.session.installed.installation.plain());
}

QTEST_GUILESS_MAIN(ModelFileOddCardsTest)
#include "test_model_file_odd_cards.moc"
