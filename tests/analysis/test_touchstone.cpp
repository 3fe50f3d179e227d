/*
 * Checks that one-port Touchstone text turns into impedances, that impedances turn into such text,
 * and that a sweep survives both directions. Two table-driven tests hand byte strings straight to
 * parse_touchstone: good input must give points and an empty problem, bad input a fixed sentence
 * and no points. The tests of a stored measurement and of the size bound go through
 * read_touchstone_file instead. The last test runs the solver, writes its sweep with
 * touchstone_bytes and parses it again, so it needs nec2c installed. The good rows describe one
 * and the same reflection in different notations, so they share two expected impedances.
 */
#include "analysis/analysis_engine.h"
#include "analysis/touchstone.h"
#include "test_support.h"

#include <QtTest>

namespace {

// Hand working for the rows below: a reflection of 0.2 + j0.1 (magnitude
// 0.2236068, -13.0103 dB, angle 26.565051 degrees) on R = 50 ohms is
// Z = 50 (1.2 + j0.1) / (0.8 - j0.1) = 50 (0.95 + j0.2) / 0.65
//   = 73.0769 + j15.3846 ohms; on R = 75 ohms 109.6154 + j23.0769 ohms.
// Normalised: z = 1.4615385 + j0.3076923, y = 1 / z = 0.6551724 - j0.1379310.
const std::complex<double> kOn50(73.0769, 15.3846);
const std::complex<double> kOn75(109.6154, 23.0769);

// Expects bare LF line ends: a CR LF already in the text would become CR CR LF. The argument is a
// copy, so the caller's bytes stay as they were.
QByteArray with_crlf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

} // namespace

// Lets the complex impedance be a test table column; it has to stand before the addColumn and
// QFETCH that use the type.
Q_DECLARE_METATYPE(std::complex<double>)

class TouchstoneTest : public QObject {
    Q_OBJECT
private slots:
    void readsEveryForm_data();
    void readsEveryForm();
    void saysWhatItCannotRead_data();
    void saysWhatItCannotRead();
    void readsAFileWrittenByXnec2c();
    void sizeBoundOfOneMebibyte();
    void writesS11OnZ0();
    void roundTripOfARealSweep();
};

void TouchstoneTest::readsEveryForm_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("reference");
    QTest::addColumn<std::complex<double>>("z"); // of the point at 14.15 MHz, the first

    // Fits only files in MHz with RI or MA values, where 0 0 means no reflection. In DB form the
    // first 0 would be 0 dB, a magnitude of 1, so the DB rows go without it.
    const QByteArray second = "14.2 0 0\n"; // a matched load: 50 ohms on R 50
    QTest::newRow("Hz") << QByteArray("# Hz S RI R 50\n14150000 0.2 0.1\n14200000 0 0\n") << 2 << 50.0 << kOn50;
    QTest::newRow("kHz") << QByteArray("# kHz S RI R 50\n14150 0.2 0.1\n14200 0 0\n") << 2 << 50.0 << kOn50;
    QTest::newRow("MHz") << QByteArray("# MHz S RI R 50\n14.15 0.2 0.1\n" + second) << 2 << 50.0 << kOn50;
    QTest::newRow("GHz") << QByteArray("# GHz S RI R 50\n0.01415 0.2 0.1\n0.0142 0 0\n") << 2 << 50.0 << kOn50;
    QTest::newRow("MA") << QByteArray("# MHz S MA R 50\n14.15 0.2236068 26.565051\n" + second) << 2 << 50.0 << kOn50;
    // 10^(-13.0103 / 20) = 0.2236068, the magnitude of the MA row.
    QTest::newRow("DB") << QByteArray("# MHz S DB R 50\n14.15 -13.0103 26.565051\n") << 1 << 50.0 << kOn50;
    // With no option line the defaults apply, so the frequency is in GHz: 0.01415 GHz is 14.15
    // MHz.
    QTest::newRow("no option line: GHz S MA R 50") << QByteArray("0.01415 0.2236068 26.565051\n") << 1 << 50.0 << kOn50;
    QTest::newRow("R 75") << QByteArray("# MHz S RI R 75\n14.15 0.2 0.1\n") << 1 << 75.0 << kOn75;
    QTest::newRow("R 75, DB") << QByteArray("# MHz S DB R 75\n14.15 -13.0103 26.565051\n") << 1 << 75.0 << kOn75;
    // Z and Y values are relative to R: 1.4615385 x 50 = 73.0769 ohms. Read as plain ohms, the
    // result would be 50 times too small.
    QTest::newRow("Z, normalised") << QByteArray("# MHz Z RI R 50\n14.15 1.4615385 0.3076923\n") << 1 << 50.0 << kOn50;
    QTest::newRow("Y, normalised") << QByteArray("# MHz Y RI R 50\n14.15 0.6551724 -0.1379310\n") << 1 << 50.0 << kOn50;
    QTest::newRow("lower case, options in any order")
        << QByteArray("#ri r 50 mhz s\n14.15 0.2 0.1\n") << 1 << 50.0 << kOn50;
    QTest::newRow("comments, blank lines, tabs")
        << QByteArray("! Antenna analyser export\n!\n# MHz S RI R 50 ! options\n\n14.15\t0.2\t0.1 ! first\n" + second)
        << 2 << 50.0 << kOn50;
    QTest::newRow("CR LF") << with_crlf("! header\n# MHz S RI R 50\n14.15 0.2 0.1\n" + second) << 2 << 50.0 << kOn50;
    // A lone CR has to end a line too; otherwise the whole file would be a single line starting
    // with #.
    QTest::newRow("CR") << QByteArray("# MHz S RI R 50\r14.15 0.2 0.1\r14.2 0 0\r") << 2 << 50.0 << kOn50;
    // If the second option line counted, 14.15 would be in GHz and the pair a magnitude and an
    // angle on 75 ohms.
    QTest::newRow("a later option line is ignored")
        << QByteArray("# MHz S RI R 50\n# GHz S MA R 75\n14.15 0.2 0.1\n") << 1 << 50.0 << kOn50;
    // The mark sits directly before the #, so it must be dropped before the first line is
    // recognised as the option line.
    QTest::newRow("UTF-8 byte order mark")
        << QByteArray("\xEF\xBB\xBF# MHz S RI R 50\n14.15 0.2 0.1\n" + second) << 2 << 50.0 << kOn50;
    QTest::newRow("no line end at the end") << QByteArray("# MHz S RI R 50\n14.15 0.2 0.1") << 1 << 50.0 << kOn50;
}

void TouchstoneTest::readsEveryForm()
{
    QFETCH(QByteArray, file);
    QFETCH(int, points);
    QFETCH(double, reference);
    QFETCH(std::complex<double>, z);
    const TouchstoneReading reading = parse_touchstone(file);
    QCOMPARE(reading.problem, QString());
    // A failed QCOMPARE leaves the function, so the indexing below is reached only when the
    // expected points are there.
    QCOMPARE(reading.points.size(), points);
    QCOMPARE(reading.reference, reference);
    QVERIFY(qAbs(reading.points[0].frequency - 14.15) < 1e-9);
    // The table holds rounded digits, four decimals in the expected ohms, so agreement is asked to
    // 2 milliohms and not to the last bit.
    QVERIFY2(std::abs(reading.points[0].z - z) < 2e-3,
             qPrintable(QString("%1 %2").arg(reading.points[0].z.real()).arg(reading.points[0].z.imag())));
    if (points == 2) {
        QVERIFY(qAbs(reading.points[1].frequency - 14.2) < 1e-9);
        // S11 = 0 gives Z = R (1 + 0) / (1 - 0) = R, so the second point must equal the reference
        // exactly.
        QCOMPARE(reading.points[1].z, std::complex<double>(reference, 0));
    }
}

void TouchstoneTest::saysWhatItCannotRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");
    QTest::newRow("Touchstone 2") << QByteArray("! v2\n[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n")
                                  << "Line 2: \"[Version]\" is a Touchstone 2 keyword; only Touchstone 1 files can be "
                                     "read.";
    QTest::newRow("truncated line")
        << QByteArray("# MHz S RI R 50\n14.15 0.2 0.1\n14.2 0.3\n")
        << "Line 3: 2 numbers where a one-port line holds 3 (the frequency and two values); "
           "the line may be cut off.";
    // Nine numbers are a frequency and four pairs, one pair for each of the four S-parameters of a
    // two-port.
    QTest::newRow("2-port file") << QByteArray("# MHz S RI R 50\n14.15 0.2 0.1 0.9 0 0.9 0 0.2 0.1\n")
                                 << "Line 2: 9 numbers: a two-port file; only one-port (.s1p) files can be read.";
    QTest::newRow("2-port parameters") << QByteArray("# MHz H RI R 50\n")
                                       << "Line 1: H parameters belong to two-port files; only one-port (.s1p) files "
                                          "can be read.";
    QTest::newRow("not a number") << QByteArray("# MHz S RI R 50\n14.15 0,2 0.1\n")
                                  << "Line 2: \"0,2\" is not a number.";
    QTest::newRow("unknown option") << QByteArray("# MHz S XY R 50\n")
                                    << "Line 1: \"XY\" is not a Touchstone 1 option (a unit, S, Z or Y, RI, MA or DB, "
                                       "or R with a resistance).";
    QTest::newRow("R 0") << QByteArray("# MHz S RI R 0\n14.15 0.2 0.1\n")
                         << "Line 1: the reference resistance after R must be a number above 0.";
    QTest::newRow("frequencies falling") << QByteArray("# MHz S RI R 50\n14.2 0 0\n14.15 0.2 0.1\n")
                                         << "Line 3: the frequencies must rise from line to line.";
    // Rising is meant strictly: an equal frequency is refused with the same sentence as a falling
    // one.
    QTest::newRow("a frequency repeated") << QByteArray("# MHz S RI R 50\n14.15 0 0\n14.15 0.2 0.1\n")
                                          << "Line 3: the frequencies must rise from line to line.";
    // The first line has already been read with the defaults by the time the options arrive, so
    // this is an error, unlike a second option line before the data, which is ignored.
    QTest::newRow("option line after data")
        << QByteArray("14.15 0.2 0.1\n# MHz S RI R 50\n") << "Line 2: the option line must come before the data.";
    QTest::newRow("comments only") << QByteArray("! nothing measured\n# MHz S RI R 50\n")
                                   << "The file holds no data lines.";
    QTest::newRow("empty") << QByteArray() << "The file holds no data lines.";
    // The NUL is added as a single char because a string literal would end at it. The message must
    // show it written out as \x00, followed by the 2 of the number.
    QTest::newRow("a NUL in a number") << QByteArray("# MHz S RI R 50\n14.15 0") + '\0' + "2 0.1\n"
                                       << "Line 2: \"0\\x002\" is not a number.";
    QTest::newRow("a picture") << QByteArray("GIF89a\x01\x02\n") << "Line 1: \"GIF89a\x01\x02\" is not a number.";
}

void TouchstoneTest::saysWhatItCannotRead()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    const TouchstoneReading reading = parse_touchstone(file);
    QCOMPARE(reading.problem, problem);
    QVERIFY(reading.points.isEmpty());
}

void TouchstoneTest::readsAFileWrittenByXnec2c()
{
    // xnec2c 4.4.12's --write-s1p of the exported sweep deck beside it (dB and
    // degrees, tab separated). Its own CSV of the same run gave, at 14.15
    // MHz, Z = 120.649027 - j0.533419 ohms; at 13.79625 MHz 48.304941 - j93.145769.
    const TouchstoneReading reading = read_touchstone_file(fixture_path("xnec2c-sweep-14.15.s1p"));
    QCOMPARE(reading.problem, QString());
    QCOMPARE(reading.points.size(), 11);
    // Index 5 is the middle of the 11 points and holds the design frequency; index 0 is the lower
    // edge, 14.15 x 0.975 = 13.79625 MHz.
    QVERIFY(qAbs(reading.points[5].frequency - 14.15) < 1e-9);
    QVERIFY(std::abs(reading.points[5].z - std::complex<double>(120.649027, -0.533419)) < 1e-4);
    QVERIFY(std::abs(reading.points[0].z - std::complex<double>(48.304941, -93.145769)) < 1e-4);
}

void TouchstoneTest::sizeBoundOfOneMebibyte()
{
    QTemporaryDir dir;
    // A good file padded with comment lines to exactly 1 MiB reads; one byte more does not.
    QByteArray good = "# MHz S RI R 50\n14.15 0.2 0.1\n";
    // 2 + 77 + 1 = 80 bytes a line.
    const QByteArray pad = "! " + QByteArray(77, 'x') + "\n";
    while (good.size() + pad.size() <= kMaxTouchstoneBytes)
        good += pad;
    good += "!" + QByteArray(kMaxTouchstoneBytes - good.size() - 2, 'x') + "\n";
    QCOMPARE(good.size(), kMaxTouchstoneBytes);
    // The extra byte is a blank line, harmless in itself, so only the size can make the second
    // file fail.
    for (const QByteArray& bytes : {good, good + "\n"}) {
        const QString path = dir.filePath(QString("size-%1.s1p").arg(bytes.size()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what is still buffered; the reader opens the file by its path and
        // must find the full size.
        file.close();
        const TouchstoneReading reading = read_touchstone_file(path);
        if (bytes.size() == kMaxTouchstoneBytes) {
            QCOMPARE(reading.problem, QString());
            QCOMPARE(reading.points.size(), 1);
        } else {
            QCOMPARE(reading.problem,
                     QString("The file %1 is larger than 1 MiB; a one-port measurement is far smaller.").arg(path));
        }
    }
    const TouchstoneReading missing = read_touchstone_file(dir.filePath("none.s1p"));
    // Only the beginning is compared; the reason after the colon is left open.
    QVERIFY(missing.problem.startsWith("The file " + dir.filePath("none.s1p") + " could not be opened: "));
}

void TouchstoneTest::writesS11OnZ0()
{
    SweepPoint a;
    a.frequency = 14.15;
    a.z = kOn50;
    SweepPoint b;
    b.frequency = 14.2;
    // 50 ohms on 50 is (50 - 50) / (50 + 50) = 0, which must be written as a plain 0 0.
    b.z = {50, 0};
    // The line break in the title must start a new comment line; without its own mark, the second
    // half would stand in the file as data.
    const QByteArray bytes = touchstone_bytes({a, b}, 50, "Modelled S11\nsecond line");
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting at LF leaves the CR on each piece, so these comparisons also prove the CR LF line
    // ends.
    QCOMPARE(lines.value(0), QByteArray("! Modelled S11\r"));
    QCOMPARE(lines.value(1), QByteArray("! second line\r"));
    QCOMPARE(lines.value(2), QByteArray("# MHz S RI R 50\r"));
    // S11 of 73.0769 + j15.3846 on 50 ohms is 0.2 + j0.1, to the digits given above.
    const QList<QByteArray> fields = lines.value(3).trimmed().split(' ');
    QCOMPARE(fields.size(), 3);
    QCOMPARE(fields[0], QByteArray("14.15"));
    // kOn50 is rounded to four decimals, so S11 comes back only close to 0.2 + j0.1.
    QVERIFY(qAbs(fields[1].toDouble() - 0.2) < 1e-5);
    QVERIFY(qAbs(fields[2].toDouble() - 0.1) < 1e-5);
    QCOMPARE(lines.value(4), QByteArray("14.2 0 0\r"));
    // The title is one line here, so the option line is at index 1.
    QCOMPARE(touchstone_bytes({a}, 75, "x").split('\n').value(1), QByteArray("# MHz S RI R 75\r"));
}

void TouchstoneTest::roundTripOfARealSweep()
{
    // A missing solver fails the test instead of skipping it.
    if (real_solver().isEmpty())
        QFAIL("nec2c is not installed");
    const QuadDesign model{14.15, 0.001, 2.667, 2.816, 3.001};
    AnalysisOptions options = default_options(14.15);
    // Only the impedances of the sweep are compared, so the pattern is switched off.
    options.pattern = false;
    SolverSettings solver;
    solver.program = real_solver();
    const AnalysisOutcome outcome = run_analysis(model, options, solver);
    QCOMPARE(outcome.state, AnalysisOutcome::State::Done);
    const QList<SweepPoint>& sweep = outcome.result.sweep;
    QCOMPARE(sweep.size(), 41);
    // Two references show that the R written is also the R used on reading: undoing a 75 ohm file
    // with 50 would scale each impedance by 2/3.
    for (double z0 : {50.0, 75.0}) {
        const TouchstoneReading back = parse_touchstone(touchstone_bytes(sweep, z0, "round trip"));
        QCOMPARE(back.problem, QString());
        QCOMPARE(back.reference, z0);
        QCOMPARE(back.points.size(), sweep.size());
        for (int i = 0; i < sweep.size(); ++i) {
            QCOMPARE(back.points[i].frequency, sweep[i].frequency);
            // The bound is relative, about 1.2e-7 ohms at 120 ohms, so the text must carry enough
            // digits for Z to S11 and back.
            QVERIFY2(std::abs(back.points[i].z - sweep[i].z) < 1e-9 * std::abs(sweep[i].z),
                     qPrintable(QString::number(i)));
        }
    }
}

QTEST_GUILESS_MAIN(TouchstoneTest)
#include "test_touchstone.moc"
