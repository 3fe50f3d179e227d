// Values that are not finite numbers, typed into the window or printed by the
// solver: the command stops with a sentence naming the cause, no deck gets
// such a value, and no result box shows a number that was not computed.
#include "base/number_forms.h"
#include "scoped_env.h"
#include "window_fixture.h"

#include <QtTest>
#include <cmath>
#include <optional>

namespace {

const char* const kResultBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text8"};

// What becomes of the result boxes of an earlier good run.
enum class Results {
    Kept,    // the command stopped before any solver run
    Cleared, // the solver's report held no number
    New,     // the command ran
};

} // namespace

Q_DECLARE_METATYPE(Results)

class NonFiniteValuesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void stopsWithTheCause_data();
    void stopsWithTheCause();
};

void NonFiniteValuesTest::init()
{
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void NonFiniteValuesTest::stopsWithTheCause_data()
{
    QTest::addColumn<QString>("box"); // typed into, key by key
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("fake"); // the stand-in solver's FAKE_MODE; empty: nec2c
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("message"); // parts of the one message; none: no failure
    QTest::addColumn<Results>("results");

    const QStringList not_finite = {"is not a finite number", "reads as inf"};
    QTest::newRow("1e999 MHz, Run once") << "Text9"
                                         << "1e999" << QByteArray() << "Command4"
                                         << not_finite + QStringList{"\"Frequency Mhz\""} << Results::Kept;
    QTest::newRow("1e999 MHz, Pre-calc") << "Text9"
                                         << "1e999" << QByteArray() << "Command1"
                                         << QStringList{"\"Frequency Mhz\"", "reads as inf"} << Results::Kept;
    QTest::newRow("1e999 driven half side") << "Text5"
                                            << "1e999" << QByteArray() << "Command4"
                                            << not_finite + QStringList{"\"DE Side (Half Length)\""} << Results::Kept;
    QTest::newRow("1e999 second half side") << "Text6"
                                            << "1e999" << QByteArray() << "Command4"
                                            << not_finite + QStringList{"\"REF Side (Half Length)\""} << Results::Kept;
    QTest::newRow("1e999 spacing") << "Text7"
                                   << "1e999" << QByteArray() << "Command4" << not_finite + QStringList{"\"Spacing\""}
                                   << Results::Kept;
    QTest::newRow("-1e999 radius") << "Text12"
                                   << "-1e999" << QByteArray() << "Command4"
                                   << QStringList{"\"Wire Radius m\"", "is not a finite number", "reads as -inf"}
                                   << Results::Kept;
    QTest::newRow("1e999 driven half side, FB Ref All")
        << "Text5"
        << "1e999" << QByteArray() << "Command6" << not_finite + QStringList{"\"DE Side (Half Length)\""}
        << Results::Kept;
    // The radius box caps its own text at 0.2, so the run goes ahead. Typed
    // key by key, the first key already turns it into 0.2; pasted, 1e999 arrives whole.
    QTest::newRow("1e999 radius typed becomes 0.2 and runs")
        << "Text12"
        << "1e999" << QByteArray() << "Command4" << QStringList() << Results::New;
    QTest::newRow("1e999 radius pasted becomes 0.2 and runs")
        << "Text12"
        << "paste:1e999" << QByteArray() << "Command4" << QStringList() << Results::New;

    // nec2c prints -NAN for the impedance and -nan for the gains.
    const QStringList zero_loop = {"computed no number for the feed impedance", "(the report gives NaN, NaN)",
                                   "a loop of zero size", "driven loop's half side is 0"};
    QTest::newRow("driven half side 0, nec2c") << "Text5"
                                               << "0" << QByteArray() << "Command4" << zero_loop << Results::Cleared;
    QTest::newRow("letters for the driven half side, FB Ref All, nec2c")
        << "Text5"
        << "abc" << QByteArray() << "Command6" << zero_loop << Results::Cleared;

    QTest::newRow("stand-in: NAN impedance")
        << ""
        << "" << QByteArray("nan-impedance") << "Command4"
        << QStringList{"computed no number for the feed impedance", "(the report gives NaN, NaN)"} << Results::Cleared;
    QTest::newRow("stand-in: nan gains") << ""
                                         << "" << QByteArray("nan-gains") << "Command4"
                                         << QStringList{"computed no number for the gain at phi 0",
                                                        "(the report gives NaN)"}
                                         << Results::Cleared;
    QTest::newRow("stand-in: inf gain") << ""
                                        << "" << QByteArray("inf-gain") << "Command2"
                                        << QStringList{"computed no number for the gain at phi 180",
                                                       "(the report gives infinity)"}
                                        << Results::Cleared;
}

void NonFiniteValuesTest::stopsWithTheCause()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QByteArray, fake);
    QFETCH(QString, command);
    QFETCH(QStringList, message);
    QFETCH(Results, results);

    WindowFixture w;
    w.click("Command1");
    w.click("Command4"); // results of a good run on show
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    QStringList before;
    for (const char* name : kResultBoxes)
        before << w.text(name);
    const QByteArray deck_before = read_file(w.dir.filePath("i.txt"));
    const int runs_before = w.window.session().runs.evaluations;

    std::optional<ScopedEnv> mode;
    if (!fake.isEmpty()) {
        w.window.session().solver.program = fake_solver();
        mode.emplace("FAKE_MODE", fake);
    }
    if (typed.startsWith("paste:")) {
        QLineEdit* edit = w.box(box.toLatin1().constData());
        edit->selectAll();
        edit->insert(typed.mid(6));
    } else if (!box.isEmpty()) {
        w.type_into(box.toLatin1().constData(), typed);
    }
    w.click(command.toLatin1().constData());

    if (message.isEmpty()) {
        QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    } else {
        QCOMPARE(w.failures.size(), 1);
        for (const QString& part : message)
            QVERIFY2(w.failures[0].contains(part), qPrintable(w.failures[0]));
    }

    QStringList after;
    for (const char* name : kResultBoxes)
        after << w.text(name);
    switch (results) {
    case Results::Kept:
        QCOMPARE(after, before);
        // The deck was not touched and no solver ran.
        QCOMPARE(read_file(w.dir.filePath("i.txt")), deck_before);
        QCOMPARE(w.window.session().runs.evaluations, runs_before);
        break;
    case Results::Cleared:
        QCOMPARE(after, QStringList(5));
        QCOMPARE(w.window.session().runs.evaluations, runs_before); // the first run stopped it
        break;
    case Results::New:
        QCOMPARE(w.window.session().runs.evaluations, runs_before + 1);
        QCOMPARE(w.text("Text12"), QStringLiteral("0.2"));
        QCOMPARE(w.window.session().m.wire, 0.2);
        QVERIFY(read_file(w.dir.filePath("i.txt")).contains(", 0.2 ,\r\n"));
        QVERIFY(after != before);
        break;
    }
    // Whatever a box shows is empty or a finite number: never inf or nan.
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text8", "Text11"}) {
        const QString text = w.text(name);
        const std::optional<double> value = strict_number(text);
        QVERIFY2(text.isEmpty() || (value && std::isfinite(*value)),
                 qPrintable(QString("%1 shows %2").arg(name, text)));
    }
}

QTEST_MAIN(NonFiniteValuesTest)
#include "test_non_finite_values.moc"
