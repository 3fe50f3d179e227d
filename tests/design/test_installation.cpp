/*
 * Checks the installation of a quad: its height, ground, ground model and wire material. The tests
 * take an Installation, often made by over(), and put it into a fixed two-loop design through
 * model_with wherever the loop sizes matter. They cover the summary line, equality, the problems
 * found in values, the reading of typed texts and the caution about the ground model. One rule
 * runs through them: a value the chosen ground or material does not use has no effect, whatever it
 * holds.
 */
#include "design/installation_check.h"
#include "design_testing.h"

#include <QtTest>

namespace {

// FB Ref All's model at 14.175 MHz (half sides 2.661 and 2.826 m).
QuadDesign model_with(const Installation& installation)
{
    // The second loop is the larger one, 2.826 m against 2.661 m, so it is the one that sets the
    // lowest allowed height in the tests below.
    QuadDesign design{14.175, 0.001, 2.661, 2.826, 3.0, installation};
    return design;
}

} // namespace

class InstallationTest : public QObject {
    Q_OBJECT
private slots:
    void summaries_data();
    void summaries();
    void presetsCarryTheirValues();
    void heightOnlyCountsOverAGround();
    void problems_data();
    void problems();
    void typedTexts_data();
    void typedTexts();
    void unusedTextsAreNotRead();
    void fastModelCautionBelowAFifthOfAWavelength();
};

// Each row gives the exact sentence, so changes in wording, rounding or the order of the parts
// show up here.
void InstallationTest::summaries_data()
{
    QTest::addColumn<Installation>("installation");
    QTest::addColumn<bool>("feet");
    QTest::addColumn<QString>("summary");
    QTest::newRow("default") << Installation() << false << "Free space, perfect wire";
    Installation copper = over(Ground::Average, 12);
    copper.material = WireMaterial::Copper;
    QTest::newRow("average, copper") << copper << false << "12.0 m over average ground, copper";
    // 12 m is 39.37 ft.
    QTest::newRow("in feet") << copper << true << "39.4 ft over average ground, copper";
    // One decimal of 21.15 gives 21.1, because the nearest double lies just below 21.15.
    Installation sommerfeld = over(Ground::SaltWater, 21.15);
    sommerfeld.model = GroundModel::Sommerfeld;
    sommerfeld.material = WireMaterial::Aluminium;
    QTest::newRow("Sommerfeld") << sommerfeld << false << "21.1 m over salt water (Sommerfeld), aluminium";
    Installation perfect = over(Ground::Perfect, 10.58);
    perfect.model = GroundModel::Sommerfeld; // no model for a perfect ground
    QTest::newRow("perfect ground") << perfect << false << "10.6 m over perfect ground, perfect wire";
    Installation custom = over(Ground::Custom, 8);
    custom.permittivity = 10;
    custom.conductivity = 0.003;
    custom.material = WireMaterial::Custom;
    // The conductivity is expected in plain digits, 41000000, not as 4.1e+07.
    custom.wire_conductivity = 4.1e7;
    QTest::newRow("custom") << custom << false << "8.0 m over ground of εr 10, σ 0.003 S/m, wire of 41000000 S/m";
    // In free space the summary gives no height, but the wire is still named.
    Installation free_copper;
    free_copper.material = WireMaterial::Copper;
    QTest::newRow("free space, copper") << free_copper << false << "Free space, copper";
}

void InstallationTest::summaries()
{
    QFETCH(Installation, installation);
    QFETCH(bool, feet);
    QFETCH(QString, summary);
    QCOMPARE(installation_summary(installation, feet), summary);
}

// Changes one Installation step by step to show that the getters follow the chosen ground and
// material, not the stored custom fields.
void InstallationTest::presetsCarryTheirValues()
{
    Installation i = over(Ground::VeryGood, 12);
    i.permittivity = 99; // a custom value left from before counts for nothing
    QCOMPARE(i.ground_permittivity(), 20.0);
    QCOMPARE(i.ground_conductivity(), 0.0303);
    i.ground = Ground::Custom;
    // Choosing a preset did not erase the typed permittivity: the 99 counts again once the ground
    // is Custom.
    QCOMPARE(i.ground_permittivity(), 99.0);
    i.material = WireMaterial::Copper;
    QCOMPARE(i.wire_sigma(), 5.8e7);
    i.material = WireMaterial::Aluminium;
    QCOMPARE(i.wire_sigma(), 3.5e7);
    QVERIFY(Installation().plain());
    // By now i has a custom ground and an aluminium wire, while a default Installation has
    // neither.
    QVERIFY(!i.plain());
}

// Equality compares what is in use, so the same two values go from equal to different and back as
// the ground changes.
void InstallationTest::heightOnlyCountsOverAGround()
{
    Installation a, b;
    b.height = 30;
    b.permittivity = 2;
    QVERIFY(a == b); // free space: the height and the custom ground are unused
    // Over a preset ground the height counts, so the 30 m in b now makes the difference. The
    // permittivity of 2 still does not.
    a.ground = b.ground = Ground::Poor;
    QVERIFY(a != b);
    b.height = a.height;
    // With the heights level again, the ground model is the only difference in use.
    b.model = GroundModel::Sommerfeld;
    QVERIFY(a != b);
    a.ground = b.ground = Ground::Perfect; // no ground model for a perfect ground
    QVERIFY(a == b);
}

void InstallationTest::problems_data()
{
    QTest::addColumn<Installation>("installation");
    // The fields are kept as plain ints, which lets the whole list be compared at once, order
    // included.
    QTest::addColumn<QList<int>>("fields"); // InstallationField, in order
    QTest::addColumn<QString>("first");     // a piece of the first sentence

    QTest::newRow("good") << over(Ground::Average, 12) << QList<int>{} << QString();
    // At -1 m the loops would be below the ground as well, yet a single problem is expected for
    // the height.
    QTest::newRow("negative height") << over(Ground::Average, -1) << QList<int>{int(InstallationField::Height)}
                                     << "must not be negative";
    // The second loop's half side 2.826 m plus the 1 mm radius: 2.827 m.
    QTest::newRow("loop reaches the ground")
        << over(Ground::Perfect, 2.5) << QList<int>{int(InstallationField::Height)}
        << "At a height of 2.5 m the second loop (half side 2.826 m) would reach the ground: the boom must be "
           "more than 2.827 m up.";
    // Exactly the half side plus the radius: the wire touches the ground, which a loop must clear.
    QTest::newRow("loop touches the ground")
        << over(Ground::Perfect, 2.826 + 0.001) << QList<int>{int(InstallationField::Height)}
        << "the second loop (half side 2.826 m) would reach the ground";
    QTest::newRow("infinite height") << over(Ground::Good, qInf()) << QList<int>{int(InstallationField::Height)}
                                     << "finite number";
    // A height of -5 m would be a problem over any ground, but free space has none.
    Installation free = over(Ground::FreeSpace, -5);
    QTest::newRow("free space: height unused") << free << QList<int>{} << QString();
    Installation custom = over(Ground::Custom, 12);
    custom.permittivity = 0.5;
    custom.conductivity = -0.001;
    // Both values are out of range, and the permittivity comes first, so the sentence checked is
    // the one about 0.5 being below 1.
    QTest::newRow("custom ground") << custom
                                   << QList<int>{int(InstallationField::Permittivity),
                                                 int(InstallationField::Conductivity)}
                                   << "at least 1";
    Installation wire;
    wire.material = WireMaterial::Custom;
    wire.wire_conductivity = 0;
    // Zero itself is refused for the wire, not only negative values.
    QTest::newRow("custom wire") << wire << QList<int>{int(InstallationField::WireConductivity)} << "above 0";
    Installation unused = over(Ground::Average, 12);
    unused.permittivity = -3; // a preset: the typed value is not in use
    unused.wire_conductivity = qQNaN();
    QTest::newRow("unused values") << unused << QList<int>{} << QString();
}

void InstallationTest::problems()
{
    QFETCH(Installation, installation);
    QFETCH(QList<int>, fields);
    QFETCH(QString, first);
    const QList<InstallationProblem> found = installation_problems(model_with(installation));
    QList<int> found_fields;
    for (const InstallationProblem& p : found)
        found_fields << int(p.field);
    // The fields are compared before the sentence: a row that expects a sentence also expects a
    // field, so found.first() is not reached with an empty list.
    QCOMPARE(found_fields, fields);
    if (!first.isEmpty())
        QVERIFY2(found.first().sentence.contains(first), qPrintable(found.first().sentence));
}

// Each row types a height in metres or feet and gives either the metres to be stored or the one
// sentence to be shown.
void InstallationTest::typedTexts_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("feet");
    QTest::addColumn<double>("metres"); // NaN: a problem
    QTest::addColumn<QString>("sentence");
    QTest::newRow("metres") << "12.5" << false << 12.5 << QString();
    // 40 ft times 0.3048 is 12.192 m: the design holds metres whatever unit was typed.
    QTest::newRow("feet") << "40" << true << 12.192 << QString();
    QTest::newRow("letters") << "ten" << false << qQNaN() << "The height is not a number: \"ten\".";
    // This has the form of a number but is too large for a double, so it gets its own sentence
    // instead of the one for letters.
    QTest::newRow("1e999") << "1e999" << false << qQNaN() << "The height must be a finite number.";
    QTest::newRow("trailing unit") << "12m" << false << qQNaN() << "The height is not a number: \"12m\".";
    // 8 ft is 2.438 m, below the 2.827 m needed. The sentence answers in the typed unit: 2.826 m
    // is 9.272 ft and 2.827 m is 9.275 ft.
    QTest::newRow("too low, in feet") << "8" << true << qQNaN()
                                      << "At a height of 8 ft the second loop (half side 9.272 ft) would reach "
                                         "the ground: the boom must be more than 9.275 ft up.";
}

void InstallationTest::typedTexts()
{
    QFETCH(QString, height);
    QFETCH(bool, feet);
    QFETCH(double, metres);
    QFETCH(QString, sentence);
    // The design starts at 12 m, a height no good row uses, so a match below shows that the typed
    // height was stored.
    QuadDesign design = model_with(over(Ground::Average, 12));
    // The texts are in the order permittivity, conductivity, height, wire conductivity.
    const QList<InstallationProblem> problems = read_installation({"13", "0.005", height, "5.8e7"}, design, feet);
    // NaN compares unequal even to itself, so isnan is what tells the problem rows apart.
    if (std::isnan(metres)) {
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems[0].field, InstallationField::Height);
        QCOMPARE(problems[0].sentence, sentence);
    } else {
        QVERIFY(problems.isEmpty());
        QCOMPARE(design.installation.height, metres);
    }
}

void InstallationTest::unusedTextsAreNotRead()
{
    // Average ground and perfect wire: the custom fields may hold anything.
    QuadDesign design = model_with(over(Ground::Average, 12));
    QVERIFY(read_installation({"x", "y", "12", "z"}, design).isEmpty());
    // The ground and material already in the design decide which texts are read, so they must be
    // set before the call.
    design.installation.ground = Ground::Custom;
    design.installation.material = WireMaterial::Custom;
    // Two texts are no numbers and "-1" is a number out of range. All three are reported in one
    // reading, in the order of the texts, and the good height adds nothing.
    const QList<InstallationProblem> problems = read_installation({"x", "-1", "12", "z"}, design);
    QCOMPARE(problems.size(), 3);
    QCOMPARE(problems[0].sentence, QString("The ground's relative permittivity εr is not a number: \"x\"."));
    QCOMPARE(problems[1].field, InstallationField::Conductivity);
    QCOMPARE(problems[2].field, InstallationField::WireConductivity);
}

void InstallationTest::fastModelCautionBelowAFifthOfAWavelength()
{
    // 14.175 MHz: a wavelength of 21.164 m. The lowest wire is 2.826 m below the boom.
    QuadDesign design = model_with(over(Ground::Average, 2.826 + 0.15 * 21.164));
    QVERIFY(ground_model_caution(design).contains("0.15 λ"));
    design.installation.model = GroundModel::Sommerfeld;
    QVERIFY(ground_model_caution(design).isEmpty());
    design.installation.model = GroundModel::ReflectionCoefficient;
    // Now the lowest wire is a quarter of a wavelength up, 5.29 m, above the limit of a fifth.
    design.installation.height = 2.826 + 0.25 * 21.164;
    QVERIFY(ground_model_caution(design).isEmpty());
    design.installation = over(Ground::Perfect, 3);
    QVERIFY(ground_model_caution(design).isEmpty()); // no model to choose for a perfect ground
}

QTEST_GUILESS_MAIN(InstallationTest)
#include "test_installation.moc"
