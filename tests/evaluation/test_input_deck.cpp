/*
 * Checks the solver deck that write_input_file makes from a session's values and writes to i.txt.
 * Each test works in its own TestSession, sets the values in session.m, calls the writer and reads
 * the bytes back. The deck is compared as bytes, so spaces and CR LF line ends count. The last two
 * tests cover failures, which arrive as CommandError.
 */
#include "base/command_error.h"
#include "evaluation/input_deck.h"
#include "test_session.h"

#include <QtTest>

class InputDeckTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheExampleLines();
    void matchesTheFixtureDeckByteForByte();
    void writingTwiceGivesIdenticalFiles();
    void zeroFrequencyFailsBeforeTheFileIsTouched();
    void unwritableFolderFails();
};

void InputDeckTest::writesTheExampleLines()
{
    TestSession t;
    t.session.m.f = 15;
    t.session.m.l = 2.5;
    t.session.m.lp = 2.75;
    t.session.m.s = 3;
    write_input_file(t.session);

    // The test sets neither of these, yet the deck lines below depend on both.
    QCOMPARE(t.session.m.h, 10.0);
    QCOMPARE(t.session.m.wire, 0.001);
    const QByteArray bytes = t.read("i.txt");
    QVERIFY(bytes.endsWith("EN\r\n"));
    const QList<QByteArray> lines = bytes.split('\n');
    // The last line is ended too, so splitting at the line feed leaves an empty eighteenth piece.
    QCOMPARE(lines.size(), 18); // seventeen lines, each ended
    for (int i = 0; i < 17; ++i)
        QVERIFY2(lines[i].endsWith('\r'), lines[i].constData());
    QCOMPARE(lines[0], QByteArray("CM 2 el quad\r"));
    // The heights are 10 plus and minus the 2.5 set above: 12.5 here and 7.5 in the third wire.
    QCOMPARE(lines[2], QByteArray("GW 1,11,0, 2.5 , 12.5 ,0,-2.5 , 12.5 , 0.001 ,\r"));
    QCOMPARE(lines[4], QByteArray("GW 3,11,0,-2.5 , 7.5 ,0,-2.5 , 12.5 , 0.001 ,\r"));
    QCOMPARE(lines[6], QByteArray("GW 5,11, 3 , 2.75 , 12.75 , 3 ,-2.75 , 12.75 , 0.001 ,\r"));
    QCOMPARE(lines[12], QByteArray("FR 0,1,0,0, 15 ,\r"));
    // The source is on segment 6 of wire 1, the middle one of its 11 segments.
    QCOMPARE(lines[14], QByteArray("EX 0,1,6,0,1.0,0.0,\r"));
    // Two directions are asked for, phi 0 and phi 180 at theta 90. The report reader takes its
    // gains from these two rows.
    QCOMPARE(lines[15], QByteArray("RP 0,1,2,1000,90,0,0,180,0,1000,\r"));
}

void InputDeckTest::matchesTheFixtureDeckByteForByte()
{
    TestSession t;
    t.write("i.txt", QByteArray(5000, 'x')); // a longer deck before: nothing of it may stay
    t.session.m.f = 14.15;
    t.session.m.l = 2.667;
    t.session.m.lp = 2.816;
    t.session.m.s = 3.001;
    write_input_file(t.session);
    QCOMPARE(t.read("i.txt"), read_file(fixture_path("deck-14.15.txt")));
}

void InputDeckTest::writingTwiceGivesIdenticalFiles()
{
    TestSession t;
    t.session.m.f = 7.1;
    t.session.m.l = 5.315;
    t.session.m.lp = 5.613;
    t.session.m.s = 5.98;
    write_input_file(t.session);
    // The second write starts from the session the first one left, so a value changed by writing
    // would show as a difference.
    const QByteArray first = t.read("i.txt");
    write_input_file(t.session);
    QCOMPARE(t.read("i.txt"), first);
}

// The division has to come before the file is opened for writing, or the old deck would be lost to
// a failed command.
void InputDeckTest::zeroFrequencyFailsBeforeTheFileIsTouched()
{
    TestSession t;
    t.write("i.txt", "old deck\r\n");
    t.session.m.f = 0;
    t.session.m.l = 2.5;
    try {
        write_input_file(t.session);
        QFAIL("a zero frequency must fail");
    } catch (const CommandError& e) {
        QVERIFY2(e.message().contains("Division by zero"), qPrintable(e.message()));
    }
    QCOMPARE(t.read("i.txt"), QByteArray("old deck\r\n"));
}

void InputDeckTest::unwritableFolderFails()
{
    TestSession t;
    t.session.folder.path = t.path("no-such-folder");
    // With m.f not zero, the division cannot be what throws, which leaves the folder.
    t.session.m.f = 14.15;
    QVERIFY_THROWS_EXCEPTION(CommandError, write_input_file(t.session));
}

QTEST_GUILESS_MAIN(InputDeckTest)
#include "test_input_deck.moc"
