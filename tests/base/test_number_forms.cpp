/*
 * Checks how numbers become text and text becomes numbers, mostly with tables of worked cases. Qt
 * Test calls a slot ending in _data first, then runs the slot of the same name once for each row,
 * which fetches its columns by name. Reading comes in a lenient form that takes what number it
 * finds and a strict one that refuses anything but a number. Writing ranges from plain general
 * text to fixed patterns, deck fields, and counts or frequencies with their words. The cases share
 * no state, so rows can be added or moved freely.
 */
#include "base/counted.h"
#include "base/number_forms.h"
#include "base/quoted.h"

#include <QtTest>
#include <cmath>

class NumberFormsTest : public QObject {
    Q_OBJECT
private slots:
    void numberFromText_data();
    void numberFromText();
    void strictNumber_data();
    void strictNumber();
    void generalText_data();
    void generalText();
    void patternText_data();
    void patternText();
    void patternRoundedReadsThePatternText();
    void exactPatternText_data();
    void exactPatternText();
    void deckText_data();
    void deckText();
    void countedNouns_data();
    void countedNouns();
    void mhzText_data();
    void mhzText();
    void quotedShowsANul();
};

// The lenient reading takes the number at the start of the text and ignores what follows it. Text
// with no number at its start gives 0, so a caller can't tell "abc" from "0" by the result.
void NumberFormsTest::numberFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "2.668" << 2.668;
    QTest::newRow("exponent after spaces") << "   7.9123E+01" << 79.123;
    QTest::newRow("trailing letters") << "14.15 MHz" << 14.15;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("leading point") << ".001" << 0.001;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("comma stops") << "3,5" << 3.0;
    // Blanks are skipped even between digits: a space, a tab and a line feed are dropped here,
    // which leaves 12.5. A carriage return, in a later row, ends the number instead.
    QTest::newRow("blanks inside skipped") << " 1 2.\t5\n" << 12.5;
    QTest::newRow("negative with blank after sign") << "- 2.5" << -2.5;
    QTest::newRow("plus sign") << "+4" << 4.0;
    QTest::newRow("lower-case exponent") << "1.5e-3" << 0.0015;
    // An E counts as an exponent only when digits follow it, with or without a sign; otherwise the
    // number ends before the E and 12 stands.
    QTest::newRow("exponent without digits ignored") << "12E" << 12.0;
    QTest::newRow("exponent sign without digits") << "12e+x" << 12.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("carriage return is not a blank") << "1\r2" << 1.0;
    QTest::newRow("3m") << "3m" << 3.0;
    QTest::newRow("deck field") << " 13.2677067137809 " << 13.2677067137809;
    QTest::newRow("underflow") << "1e-999" << 0.0;
    // Too large or too small by the number's own magnitude, whatever text follows it.
    QTest::newRow("overflow before a minus") << "1e999-3" << HUGE_VAL;
    QTest::newRow("negative overflow before a minus") << "-1e999-3" << -HUGE_VAL;
    // The value is 1e400 x 1e-10 = 1e390, still above the largest double (about 1.8e308). The
    // negative exponent alone must not be taken as a sign of underflow.
    QTest::newRow("overflow with a long mantissa and a negative exponent")
        << "1" + QString(400, '0') + "e-10" << HUGE_VAL;
    QTest::newRow("underflow without an exponent") << "0." + QString(400, '0') + "1" << 0.0;
    // The mirror case: 1e-401 x 1e10 = 1e-391 is below the smallest double, so the result is 0
    // although the exponent is positive.
    QTest::newRow("underflow with a long mantissa and a positive exponent")
        << "0." + QString(400, '0') + "1e+10" << 0.0;
}

void NumberFormsTest::numberFromText()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a relative difference of about 1 in 10^12, but an expected 0 must be
    // met exactly.
    QCOMPARE(number_from_text(text), expected);
}

// Here the whole text must be one number, with blanks allowed only at its ends. "3m", "3,5", "3 5"
// and "3e" are refused, though the lenient reading would get a number from each. In the refused
// rows the expected 0 is only a filler.
void NumberFormsTest::strictNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");
    QTest::newRow("integer") << "3" << true << 3.0;
    QTest::newRow("blanks at the ends") << "  3.001\t" << true << 3.001;
    QTest::newRow("exponent") << "1E1" << true << 10.0;
    QTest::newRow("negative") << "-0.5" << true << -0.5;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("unit after") << "3m" << false << 0.0;
    QTest::newRow("comma") << "3,5" << false << 0.0;
    QTest::newRow("blank inside") << "3 5" << false << 0.0;
    QTest::newRow("dangling exponent") << "3e" << false << 0.0;
}

void NumberFormsTest::strictNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);
    const std::optional<double> value = strict_number(text);
    QCOMPARE(value.has_value(), valid);
    // A refused text leaves the optional empty, and reading through an empty optional is
    // undefined, so the value is compared only in valid rows.
    if (valid)
        QCOMPARE(*value, expected);
}

// General text gives up to fifteen significant digits, with no padding zeros and no sign on zero.
// Very small and very large values switch to an exponent with a capital E, its sign and at least
// two digits.
void NumberFormsTest::generalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0.2") << 0.2 << "0.2";
    QTest::newRow("37.74 / 14.15") << 37.74 / 14.15 << "2.66713780918728";
    QTest::newRow("integer") << 10.0 << "10";
    QTest::newRow("negative below one") << -0.53342 << "-0.53342";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    // The binary difference need not be exactly 28.26; stopping at fifteen digits keeps such noise
    // out of the text.
    QTest::newRow("sum with binary noise") << 7.17 - (-21.09) << "28.26";
    QTest::newRow("fifteen digits") << 123456789.123456 << "123456789.123456";
    QTest::newRow("tiny uses an exponent") << 1e-5 << "1E-05";
    QTest::newRow("huge uses an exponent") << 1e20 << "1E+20";
}

void NumberFormsTest::generalText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(general_text(value), expected);
}

// The zeros after the pattern's point fix the number of decimals. A 0 just before the point prints
// a zero for values below one, while # prints nothing there. The number of # signs doesn't limit
// the integer part.
void NumberFormsTest::patternText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero before point") << 0.5 << "##0.000"
                                       << "0.500";
    QTest::newRow("no zero before point") << 0.5 << "###.000"
                                          << ".500";
    QTest::newRow("radius") << 0.001 << "##.00000"
                            << ".00100";
    QTest::newRow("half radius") << 0.0005 << "##.00000"
                                 << ".00050";
    QTest::newRow("negative") << -2.667 << "###.0000"
                              << "-2.6670";
    QTest::newRow("l by three decimals") << 37.74 / 14.15 << "###.000"
                                         << "2.667";
    QTest::newRow("l by four decimals") << 37.74 / 14.15 << "###.0000"
                                        << "2.6671";
    QTest::newRow("frequency") << 14.15 << "###.000"
                               << "14.150";
    // The tie is judged on the decimal digits: 2.00005 goes up to 2.0001 whichever side of the tie
    // its binary value lies on. The next row shows that negative ties move away from zero too.
    QTest::newRow("decimal half rounds up") << 2.00005 << "###.0000"
                                            << "2.0001";
    QTest::newRow("negative half away from zero") << -2.00005 << "###.0000"
                                                  << "-2.0001";
    QTest::newRow("carry into integer") << 9.9996 << "###.000"
                                        << "10.000";
    // Rounding carries through every nine to 1000.000, one integer digit more than the pattern has
    // places for, and none is cut off.
    QTest::newRow("carry to a new digit") << 999.9999 << "###.000"
                                          << "1000.000";
    QTest::newRow("rounds to zero") << 0.0004 << "###.000"
                                    << ".000";
    QTest::newRow("rounds to zero with leading zero") << 0.0004 << "##0.000"
                                                      << "0.000";
    // The sign must be decided after rounding, or this would read "-0.000".
    QTest::newRow("negative rounding to zero has no sign") << -0.0001 << "##0.000"
                                                           << "0.000";
    // The wavelength is 300 / 14.15 = 21.201 m, and 3.001 / 21.201 = 0.14155, which rounds to
    // 0.142.
    QTest::newRow("spacing in wavelengths") << 3.001 / (300 / 14.15) << "##0.000"
                                            << "0.142";
    QTest::newRow("large") << 123456.78949 << "###.0000"
                           << "123456.7895";
    QTest::newRow("tiny") << 1e-9 << "##.00000"
                          << ".00000";
}

void NumberFormsTest::patternText()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(pattern_text(value, pattern), expected);
}

// The rounded number must equal what the pattern's text shows, ties included: -2.00005 gives
// -2.0001, as in the table above.
void NumberFormsTest::patternRoundedReadsThePatternText()
{
    QCOMPARE(pattern_rounded(37.74 / 14.15, u"###.000"), 2.667);
    QCOMPARE(pattern_rounded(0.0005, u"##.00000"), 0.0005);
    QCOMPARE(pattern_rounded(-2.00005, u"###.0000"), -2.0001);
}

// Here the pattern's decimals are a minimum: more are added when the value needs them, up to
// fifteen significant digits. Whether a zero stands before the point still follows the pattern.
void NumberFormsTest::exactPatternText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fits the pattern") << 14.15 << "###.000"
                                      << "14.150";
    QTest::newRow("a digit more") << 14.1235 << "###.000"
                                  << "14.1235";
    // Four decimals would give .0008 and lose the final 1, so a fifth is added.
    QTest::newRow("radius below the pattern's last digit") << 0.00081 << "###.0000"
                                                           << ".00081";
    QTest::newRow("zero before the point kept") << 0.00081 << "##0.000"
                                                << "0.00081";
    QTest::newRow("negative") << -2.66713 << "###.0000"
                              << "-2.66713";
    // A computed value needs all fifteen digits and gets no more.
    QTest::newRow("fifteen significant digits") << 37.74 / 14.15 << "###.0000"
                                                << "2.66713780918728";
    QTest::newRow("zero") << 0.0 << "###.0000"
                          << ".0000";
}

void NumberFormsTest::exactPatternText()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(exact_pattern_text(value, pattern), expected);
}

// A deck number is its general text with a blank after it and, unless it is negative, a blank in
// the sign's place. Zero counts as positive.
void NumberFormsTest::deckText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("positive") << 2.668 << " 2.668 ";
    QTest::newRow("negative") << -2.668 << "-2.668 ";
    QTest::newRow("half wavelength at 15 MHz") << 0.5 * (300 / 15.0) << " 10 ";
    QTest::newRow("minus 2.5") << -2.5 << "-2.5 ";
    QTest::newRow("radius") << 0.001 << " 0.001 ";
    QTest::newRow("zero") << 0.0 << " 0 ";
}

void NumberFormsTest::deckText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(deck_text(value), expected);
}

// Only a count of 1 takes the singular; 0 takes the plural. The counts are cast to qint64 because
// the type streamed into a row must match its column's type.
void NumberFormsTest::countedNouns_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << qint64(0) << "0 candidates";
    QTest::newRow("one") << qint64(1) << "1 candidate";
    QTest::newRow("two") << qint64(2) << "2 candidates";
    QTest::newRow("many") << qint64(300) << "300 candidates";
}

void NumberFormsTest::countedNouns()
{
    QFETCH(qint64, count);
    QFETCH(QString, text);
    QCOMPARE(counted(count, "candidate", "candidates"), text);
}

// The caller sets the number of decimals, and trailing zeros are kept to fill it. With 0 decimals
// the point goes as well.
void NumberFormsTest::mhzText_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("three decimals") << 14.175 << 3 << "14.175 MHz";
    QTest::newRow("zeros kept") << 14.0 << 3 << "14.000 MHz";
    QTest::newRow("one decimal") << 7.1 << 1 << "7.1 MHz";
    QTest::newRow("none") << 21.0 << 0 << "21 MHz";
}

void NumberFormsTest::mhzText()
{
    QFETCH(double, mhz);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(mhz_text(mhz, decimals), text);
}

void NumberFormsTest::quotedShowsANul()
{
    QCOMPARE(quoted(QStringLiteral("13,9")), QStringLiteral("\"13,9\""));
    // A NUL would end the sentence in a terminal or a message box.
    QCOMPARE(quoted(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")), QStringLiteral("\"a\\x00b\""));
}

// The main function made here runs the tests without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(NumberFormsTest)
#include "test_number_forms.moc"
