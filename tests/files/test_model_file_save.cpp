/*
 * Drives save_file through a scripted file dialog and checks the bytes on disk, the model left in
 * memory and the sentence of a failure. Each test builds its own session, fills the model, saves,
 * and reads the file back from the session's folder. A save that goes through also rounds the
 * model's own figures, so a second save can write other numbers than the first. One that fails or
 * is cancelled has to leave the model as it was. Qt Test takes the rows of a data-driven test from
 * the slot of the same name ending in _data.
 */
#include "base/command_error.h"
#include "files/save_file.h"
#include "model_file_testing.h"
#include "test_session.h"
#include "unwritable_files.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

#include <cmath>

namespace {

// The sentence of a Save that failed; empty when it went through.
QString failure_of_save(TestSession& t, const QString& path)
{
    ScriptedDialog dialog{path};
    try {
        // The returned caption is dropped, so a cancelled Save would also come back as the empty
        // sentence. Exceptions other than CommandError pass through and fail the test.
        save_file(t.session, dialog.chooser());
    } catch (const CommandError& error) {
        return error.message();
    }
    return {};
}

// Splits at the line feed only, so each line keeps its carriage return; that is why the expected
// lines below end in \r.
QList<QByteArray> file_lines_of(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // The text after the final line feed is an empty piece. Without dropping it, "CE\r\nEN\r\n"
    // would count as three lines instead of two.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class ModelFileSaveTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheModelRoundedFromTheModelNotTheBoxes();
    void radiusIsWrittenToFiveDecimals_data();
    void radiusIsWrittenToFiveDecimals();
    void sumsComeFromUnroundedValuesAndTheModelKeepsTheRounding();
    void failedWriteKeepsTheOldFileAndSaysWhy();
    void unwritableTargetSaysWhyAndChangesNothing_data();
    void unwritableTargetSaysWhyAndChangesNothing();
    void unsetHeightComesFromTheFrequency();
    void valueThatIsNoFiniteNumberStopsBeforeTheDialog_data();
    void valueThatIsNoFiniteNumberStopsBeforeTheDialog();
};

void ModelFileSaveTest::writesTheModelRoundedFromTheModelNotTheBoxes()
{
    TestSession t;
    // The arguments go to l, lp, s, f and wire in that order. At 15 MHz the wavelength is 20 m,
    // and h is half of it.
    set_dimensions(t.session.m, 2.5, 2.75, 3, 15, 0.001);
    QCOMPARE(t.session.m.h, 10.0);
    // Save writes the model as the last command left it; the boxes may differ.
    t.session.set_box(Box::Text5, "9.9");
    // Were the boxes read, the cards would show 9.9000 for the first loop's half side and .00200
    // for the radius.
    t.session.set_box(Box::Text12, ".002");

    ScriptedDialog dialog{t.path("model.nec")};
    const std::optional<QString> caption = save_file(t.session, dialog.chooser());

    QCOMPARE(caption, std::optional<QString>("Brennick - model.nec"));
    // Compared byte for byte, spacing included: positive lengths carry four decimals, negative
    // ones their shortest digits and a space. Heights are h plus or minus the half side: 10 + 2.5
    // = 12.5 and 10 - 2.5 = 7.5 for the first loop, 12.75 and 7.25 for the second.
    const QByteArray expected = "CM 2 el quad\r\n"
                                "CE\r\n"
                                "GW 1,11,0,2.5000,12.5000,0,-2.5 ,12.5000,.00100,\r\n"
                                "GW 2,11,0,2.5000,7.5000,0,-2.5 ,7.5000,.00100,\r\n"
                                "GW 3,11,0,-2.5 ,7.5000,0,-2.5 ,12.5000,.00100,\r\n"
                                "GW 4,11,0,2.5000,7.5000,0,2.5000,12.5000,.00100,\r\n"
                                "GW 5,11,3.0000,2.7500,12.7500,3.0000,-2.75 ,12.7500,.00100,\r\n"
                                "GW 6,11,3.0000,2.7500,7.2500,3.0000,-2.75 ,7.2500,.00100,\r\n"
                                "GW 7,11,3.0000,-2.75 ,7.2500,3.0000,-2.75 ,12.7500,.00100,\r\n"
                                "GW 8,11,3.0000,2.7500,7.2500,3.0000,2.7500,12.7500,.00100,\r\n"
                                "GE 0,\r\n"
                                "PT -1,\r\n"
                                "FR 0,1,0,0,15.0000,\r\n"
                                "GN -1,\r\n"
                                "EX 0,1,6,0,1.0,0.0,\r\n"
                                "RP 0,1,2,1000,90,0,0,180,0,1000,\r\n"
                                "EN\r\n";
    QCOMPARE(t.read("model.nec"), expected);
    QCOMPARE(t.session.box(Box::Text5), QString("9.9"));
    QCOMPARE(t.session.box(Box::Text12), QString(".002"));
}

void ModelFileSaveTest::radiusIsWrittenToFiveDecimals_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<QString>("field");
    // The model's radius after the save, which takes over the rounded value: 0.000015 is written
    // as .00002 and stays 0.00002.
    QTest::addColumn<double>("kept");

    QTest::newRow("0.0005") << 0.0005 << ".00050" << 0.0005;
    QTest::newRow("half rounds away from zero") << 0.000015 << ".00002" << 0.00002;
    QTest::newRow("above the box limit") << 0.5 << ".50000" << 0.5;
    // As before the first evaluation: the radius box's .001 is taken, as the deck writer would.
    QTest::newRow("unset: from the radius box") << 0.0 << ".00100" << 0.001;
}

void ModelFileSaveTest::radiusIsWrittenToFiveDecimals()
{
    QFETCH(double, radius);
    QFETCH(QString, field);
    QFETCH(double, kept);

    TestSession t;
    set_dimensions(t.session.m, 2.5, 2.75, 3, 15, radius);
    ScriptedDialog dialog{t.path("r.nec")};
    QVERIFY(save_file(t.session, dialog.chooser()));

    const QList<QByteArray> lines = file_lines_of(t.read("r.nec"));
    // Checked before the loop, because a shorter list would be indexed past its end.
    QCOMPARE(lines.size(), 17);
    for (int i = 2; i < 10; ++i)
        QVERIFY2(lines[i].endsWith("," + field.toLatin1() + ",\r"), lines[i].constData());
    QCOMPARE(t.session.m.wire, kept);
}

void ModelFileSaveTest::sumsComeFromUnroundedValuesAndTheModelKeepsTheRounding()
{
    TestSession t;
    // A reference, so the checks after the save see what the save did to the session's model.
    ModelState& m = t.session.m;
    m.l = 2.50004;
    m.lp = 2.74996;
    m.s = 3.00004;
    m.f = 14.15004;
    // Set by hand and not derived from f, for which half a wavelength would be about 10.6 m. A
    // height left at 0 would be filled in by the save.
    m.h = 10.00004;
    m.wire = 0.001004;
    ScriptedDialog dialog{t.path("twice.nec")};

    QVERIFY(save_file(t.session, dialog.chooser()));
    QList<QByteArray> lines = file_lines_of(t.read("twice.nec"));
    // h + l = 12.50008 and h - lp = 7.25008 round up; the rounded values sum to less.
    QCOMPARE(lines[2], QByteArray("GW 1,11,0,2.5000,12.5001,0,-2.5 ,12.5001,.00100,\r"));
    QCOMPARE(lines[7], QByteArray("GW 6,11,3.0000,2.7500,7.2501,3.0000,-2.75 ,7.2501,.00100,\r"));
    QCOMPARE(lines[12], QByteArray("FR 0,1,0,0,14.1500,\r"));
    // QCOMPARE allows doubles a relative difference of about 1e-12, so an unrounded 2.50004 would
    // still fail here.
    QCOMPARE(m.l, 2.5);
    QCOMPARE(m.lp, 2.75);
    QCOMPARE(m.s, 3.0);
    QCOMPARE(m.f, 14.15);
    QCOMPARE(m.h, 10.0);
    QCOMPARE(m.wire, 0.001);

    // The second save starts from the values that the first one rounded.
    QVERIFY(save_file(t.session, dialog.chooser()));
    lines = file_lines_of(t.read("twice.nec"));
    // Now 10 + 2.5 gives 12.5000, where the first save wrote 12.5001 from the same model.
    QCOMPARE(lines[2], QByteArray("GW 1,11,0,2.5000,12.5000,0,-2.5 ,12.5000,.00100,\r"));
    QCOMPARE(lines[7], QByteArray("GW 6,11,3.0000,2.7500,7.2500,3.0000,-2.75 ,7.2500,.00100,\r"));
}

void ModelFileSaveTest::failedWriteKeepsTheOldFileAndSaysWhy()
{
    TestSession t;
    const QByteArray old_content = "CM my old model\r\nEN\r\n";
    t.write("kept.nec", old_content);
    set_dimensions(t.session.m, 2.5, 2.75, 3, 15, 0.001);

    // Declared outside the block so that the comparisons run after the limit object is gone.
    QString failure;
    {
        // The model file needs about 800 bytes; the disk "fills up" after 100.
        FileSizeLimit limit(100);
        QVERIFY(limit.ok());
        QFile plain(t.path("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // Proves that the limit works before Save is judged by it. QFile may take all 800 bytes
        // into its buffer, so the failure can show up only at the flush.
        QVERIFY2(plain.write(QByteArray(800, 'x')) != 800 || !plain.flush(),
                 "the size limit must make a plain write fail");
        plain.close();
        failure = failure_of_save(t, t.path("kept.nec"));
    }
    // Removed so that the folder listing below can demand kept.nec alone, with no partly written
    // file beside it.
    QFile::remove(t.path("plain.txt"));

    // RLIMIT_FSIZE makes the write fail as "File too large".
    QCOMPARE(failure,
             "The model file " + t.path("kept.nec")
                 + " could not be saved: only part of it could be written (file too large); the disk may "
                   "be full.");
    QCOMPARE(t.read("kept.nec"), old_content);
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files), QStringList{"kept.nec"});
}

void ModelFileSaveTest::unwritableTargetSaysWhyAndChangesNothing_data()
{
    QTest::addColumn<QString>("name"); // in the test's folder, or absolute
    // %1 stands for the test's folder, known only once the session exists. In rows without it,
    // arg() leaves the text as it is.
    QTest::addColumn<QString>("cause");
    QTest::newRow("target is a folder") << "folder.nec"
                                        << "it is a folder";
    QTest::newRow("folder missing") << "missing/x.nec"
                                    << "the folder %1/missing does not exist";
    QTest::newRow("folder is a file") << "plain/x.nec"
                                      << "the folder %1/plain does not exist";
    QTest::newRow("read-only file") << "read-only.nec"
                                    << "the file is read-only";
    // Renamed over, a pipe (or, for root, a device such as /dev/full) would be replaced by a plain file.
    QTest::newRow("named pipe") << "pipe.nec"
                                << "it is not a regular file";
    // Nobody, root included, makes files in sysfs.
    QTest::newRow("folder nobody may write") << "/sys/x.nec"
                                             << "no file could be made in its folder (permission denied)";
}

void ModelFileSaveTest::unwritableTargetSaysWhyAndChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, cause);
    TestSession t;
    QVERIFY(QDir(t.dir.path()).mkdir("folder.nec"));
    t.write("plain", "not a folder");
    t.write("read-only.nec", "CM my old model\r\n");
    ReadOnlyFile read_only(t.path("read-only.nec"));
    QVERIFY(read_only.ok());
    // A write-only open of a pipe waits for a reader, so a save that opened its target that way
    // would hang here instead of failing.
    QCOMPARE(::mkfifo(QFile::encodeName(t.path("pipe.nec")).constData(), 0600), 0);
    ModelState& m = t.session.m;
    // 2.50004 lies off the four-decimal grid on purpose: a save that rounded the model before it
    // failed would leave 2.5.
    set_dimensions(m, 2.50004, 2.75, 3, 15, 0.001);
    m.necfilename = t.path("earlier.nec");
    const QString workdir = t.session.folder.path;
    // An absolute name comes back unchanged, so "/sys/x.nec" stays where it is while "folder.nec"
    // lands in the test's folder.
    const QString path = QDir(t.dir.path()).absoluteFilePath(name);

    QCOMPARE(failure_of_save(t, path),
             "The model file " + path + " could not be saved: " + cause.arg(t.dir.path()) + ".");

    QVERIFY(QFileInfo(t.path("folder.nec")).isDir());
    QCOMPARE(t.read("plain"), QByteArray("not a folder"));
    QCOMPARE(t.read("read-only.nec"), QByteArray("CM my old model\r\n"));
    QVERIFY(!QFileInfo(t.path("pipe.nec")).isFile()); // still the pipe
    // QDir::System is needed for the pipe to be listed at all. The names come sorted, so the
    // expected list has to be in that order too.
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{"folder.nec", "pipe.nec", "plain", "read-only.nec"}));
    // A save that did not happen changes nothing: not the model, not the
    // name proposed next, not the folder of the scratch files.
    QCOMPARE(m.l, 2.50004);
    QCOMPARE(m.necfilename, t.path("earlier.nec"));
    QCOMPARE(t.session.folder.path, workdir);
}

void ModelFileSaveTest::unsetHeightComesFromTheFrequency()
{
    // As straight after start-up: Pre-calc set the dimensions, no run set h or the radius.
    TestSession t;
    ModelState& m = t.session.m;
    m.f = 15;
    m.l = 2.5;
    m.lp = 2.75;
    m.s = 3;
    // The radius in the model is still 0, so this box supplies it: .0015 is written as .00150.
    t.session.set_box(Box::Text12, ".0015");
    ScriptedDialog dialog{t.path("fresh.nec")};
    QVERIFY(save_file(t.session, dialog.chooser()));
    const QList<QByteArray> lines = file_lines_of(t.read("fresh.nec"));
    QCOMPARE(lines[2], QByteArray("GW 1,11,0,2.5000,12.5000,0,-2.5 ,12.5000,.00150,\r"));
    // The values filled in for the file also stay in the model: h is half of the 20 m wavelength
    // at 15 MHz.
    QCOMPARE(m.h, 10.0);
    QCOMPARE(m.wire, 0.0015);

    // A cancelled Save changes neither.
    TestSession cancelled;
    // With a frequency present the height could be worked out, so a save that filled it in before
    // the dialog was answered would leave 10 here instead of 0.
    cancelled.session.m.f = 15;
    // A scripted dialog without a path acts as the user's cancel.
    ScriptedDialog cancel;
    QCOMPARE(save_file(cancelled.session, cancel.chooser()), std::nullopt);
    QCOMPARE(cancelled.session.m.h, 0.0);
    QCOMPARE(cancelled.session.m.wire, 0.0);
}

void ModelFileSaveTest::valueThatIsNoFiniteNumberStopsBeforeTheDialog_data()
{
    QTest::addColumn<int>("which"); // index into l, lp, s, f, wire
    QTest::addColumn<QString>("box");
    QTest::newRow("driven half side") << 0 << "DE Side (Half Length)";
    QTest::newRow("second half side") << 1 << "REF Side (Half Length)";
    QTest::newRow("spacing") << 2 << "Spacing";
    QTest::newRow("frequency") << 3 << "Frequency Mhz";
    QTest::newRow("radius") << 4 << "Wire Radius m";
}

void ModelFileSaveTest::valueThatIsNoFiniteNumberStopsBeforeTheDialog()
{
    QFETCH(int, which);
    QFETCH(QString, box);
    TestSession t;
    ModelState& m = t.session.m;
    // Starts from good values so that just one is bad in each row, and the message can name only
    // that one.
    set_dimensions(m, 2.5, 2.75, 3, 15, 0.001);
    // The order has to match the "which" column of the rows, from 0 for l to 4 for wire.
    double* values[] = {&m.l, &m.lp, &m.s, &m.f, &m.wire};
    *values[which] = -HUGE_VAL; // as a command leaves it from a box holding -1e999
    ScriptedDialog dialog{t.path("inf.nec")};

    // Stays empty if nothing is thrown, and then the check of its text fails.
    QString message;
    try {
        save_file(t.session, dialog.chooser());
    } catch (const CommandError& e) {
        message = e.message();
    }
    // The quotes around the name demand the box's full caption, not a word that happens to occur
    // in the sentence.
    QVERIFY2(message.contains("\"" + box + "\"") && message.contains("is not a finite number"), qPrintable(message));
    // No request was recorded, so the user is not asked for a name that could not be used.
    QVERIFY(dialog.requests.isEmpty());
    QVERIFY(!QFile::exists(t.path("inf.nec")));
    QCOMPARE(m.necfilename, QString());
}

// Runs the tests without a GUI application, so no display is needed. The moc include below is
// required because a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ModelFileSaveTest)
#include "test_model_file_save.moc"
