// The deck File > Export… and --export write for other NEC-2 programs: in
// free space the whole pattern, and the sweep's frequencies when given.
#include "files/export_file.h"
#include "nec/exchange_deck.h"

#include <QtTest>

class ExportCardsTest : public QObject {
    Q_OBJECT
private slots:
    void wholePatternAndSweep();
};

void ExportCardsTest::wholePatternAndSweep()
{
    const QuadDesign design(14.15, 0.001, 2.667, 2.816, 3.001);
    const QStringList single = exchange_deck(model_export_cards(design)).lines;
    QVERIFY(single.contains("FR 0 1 0 0 14.15"));
    // Theta 0 to 180 and phi 0 to 355 in 5 degree steps.
    QVERIFY2(single.contains("RP 0 37 72 1000 0.0 0.0 5.0 5.0 0.0 1000.0"), qPrintable(single.join('\n')));

    const QStringList swept =
        exchange_deck(model_export_cards(design, std::nullopt, linear_steps(13.8, 14.5, 11))).lines;
    QVERIFY2(swept.contains("FR 0 11 0 0 13.8 0.07"), qPrintable(swept.join('\n')));
    QCOMPARE(swept.filter(QRegularExpression("^RP ")), QStringList{"RP 0 37 72 1000 0.0 0.0 5.0 5.0 0.0 1000.0"});
}

QTEST_GUILESS_MAIN(ExportCardsTest)
#include "test_export_cards.moc"
