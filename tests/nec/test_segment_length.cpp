#include "model/model_state.h"
#include "nec/segment_length.h"

#include <QtTest>
#include <cmath>

// Each side of a loop is 11 segments, so a segment is 2 l / 11; the results
// stop meaning much once that exceeds a tenth of the wavelength, 30 / f.
class SegmentLengthTest : public QObject {
    Q_OBJECT
private slots:
    void warning_data();
    void warning();
};

void SegmentLengthTest::warning_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("lp");
    QTest::addColumn<QString>("warning"); // empty: none

    QTest::newRow("Pre-calc model at 14.15 MHz") << 14.15 << 2.667 << 2.816 << QString();
    QTest::newRow("HF dimensions at 3000 MHz")
        << 3000.0 << 2.667 << 2.816 << "Segments of 0.512 m exceed a tenth of a wavelength: results may mean nothing.";
    // At 300 MHz a tenth of the wavelength is 0.1 m, a segment of 0.55 m half sides.
    QTest::newRow("just below a tenth") << 300.0 << 0.54 << 0.5 << QString();
    QTest::newRow("just above a tenth, driven loop")
        << 300.0 << 0.56 << 0.5 << "Segments of 0.102 m exceed a tenth of a wavelength: results may mean nothing.";
    QTest::newRow("just above a tenth, second loop")
        << 300.0 << 0.5 << 0.56 << "Segments of 0.102 m exceed a tenth of a wavelength: results may mean nothing.";
    QTest::newRow("a negative half side counts by its size")
        << 300.0 << -0.56 << 0.5 << "Segments of 0.102 m exceed a tenth of a wavelength: results may mean nothing.";
    QTest::newRow("frequency unset") << 0.0 << 2.667 << 2.816 << QString();
    QTest::newRow("frequency not finite") << double(HUGE_VAL) << 2.667 << 2.816 << QString();
    QTest::newRow("half side not finite") << 14.15 << double(HUGE_VAL) << 2.816 << QString();
}

void SegmentLengthTest::warning()
{
    QFETCH(double, f);
    QFETCH(double, l);
    QFETCH(double, lp);
    QFETCH(QString, warning);
    QuadDesign design;
    design.frequency = f;
    design.driven = l;
    design.second = lp;
    QCOMPARE(segment_warning(design), warning);
}

QTEST_GUILESS_MAIN(SegmentLengthTest)
#include "test_segment_length.moc"
