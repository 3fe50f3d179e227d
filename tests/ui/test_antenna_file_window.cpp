// An antenna of several bands in the main window: Open takes the whole
// antenna into the document, the boxes show one band and a line says which,
// typed values change that band alone, Save writes the whole antenna back,
// and the build sheet lists every loop, in the window and in its PDF.
#include "antenna_testing.h"
#include "files/antenna_file.h"
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest>

namespace {

void trigger(WindowFixture& w, const char* action)
{
    w.window.findChild<QAction*>(QString::fromLatin1(action))->trigger();
}

void write_lines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const QString& line : lines)
        file.write(line.toLatin1() + "\r\n");
}

// Three bands: 20 m and 15 m of two loops, 10 m of three.
Antenna three_bands()
{
    Antenna a = two_bands();
    a.bands << AntennaBand{
        28.5, {{LoopRole::Reflector, 1.36, -1.2}, {LoopRole::Driven, 1.31, 0}, {LoopRole::Director, 1.25, 1.1}}};
    return a;
}

QString sheet_rows(const QWidget* sheet)
{
    const auto* table = sheet->findChild<QTableWidget*>(QStringLiteral("SheetTable"));
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r)
        rows << table->item(r, 0)->text() + " | " + (table->item(r, 1) ? table->item(r, 1)->text() : QString());
    return rows.join('\n');
}

} // namespace

class AntennaFileWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { use_test_settings(); }
    void init() { QSettings().clear(); }
    void openedAntennaIsShownBandByBandAndSavedWhole();
    void theBuildSheetListsEveryLoop();
    void fileWhoseCommentsDoNotMatchIsRefusedAndChangesNothing();
};

void AntennaFileWindowTest::openedAntennaIsShownBandByBandAndSavedWhole()
{
    WindowFixture w;
    w.window.show();
    const QString nested = w.dir.filePath("nested.nec");
    write_lines(nested, antenna_file_lines(three_bands()));
    auto* words = w.window.findChild<QLabel*>(QStringLiteral("labelShownBand"));
    QVERIFY(words);
    QVERIFY(!words->isVisible()); // the boxes show the whole two-element model

    QString chosen = nested;
    w.window.seams().choose_open_file = [&](const FileDialogRequest&) { return chosen; };
    trigger(w, "actionOpenFile");
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    QCOMPARE(w.window.document().antenna(), three_bands());
    QCOMPARE(w.window.document().shown_band(), 0);
    QVERIFY(words->isVisible());
    QCOMPARE(words->text(), QString("The boxes show the 14.175 MHz band of 3."));
    QCOMPARE(w.text("Text5"), QString("2.6600"));
    QCOMPARE(w.text("Text6"), QString("2.8100"));
    QCOMPARE(w.text("Text9"), QString("14.175"));

    // Typed as a user types: the 20 m reflector grows, the other bands stay.
    w.type_into("Text6", "2.85");
    Antenna expected = three_bands();
    expected.bands[0].loops[0].half_side = 2.85;
    QCOMPARE(w.window.document().antenna(), expected);

    // Save writes the whole antenna, and it opens again as it was saved.
    const QString saved = w.dir.filePath("saved.nec");
    w.window.seams().choose_save_file = [&](const FileDialogRequest&) { return saved; };
    trigger(w, "actionSaveFile");
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(QStringList(antenna_file_lines(expected)).join("\r\n").toLatin1() + "\r\n"));

    // A two-element file replaces the whole antenna, and the line goes.
    const QString plain = w.dir.filePath("plain.nec");
    QVERIFY(QFile::copy(fixture_path("deck-14.15.txt"), plain));
    chosen = plain;
    trigger(w, "actionOpenFile");
    QCOMPARE(w.window.document().antenna().bands.size(), 1);
    QVERIFY(!words->isVisible());

    chosen = saved;
    trigger(w, "actionOpenFile");
    QCOMPARE(w.window.document().antenna(), expected);
    QCOMPARE(w.window.windowTitle(), QString("Brennick - saved.nec"));
}

void AntennaFileWindowTest::theBuildSheetListsEveryLoop()
{
    WindowFixture w;
    w.window.show();
    const QString nested = w.dir.filePath("nested.nec");
    write_lines(nested, antenna_file_lines(three_bands()));
    w.window.show_build_sheet();
    BuildSheetWindow* sheet = w.window.build_sheet_window();
    QVERIFY(sheet);
    QVERIFY(sheet_rows(sheet).contains("Hub to hub")); // the two-element sheet first

    w.window.seams().choose_open_file = [&](const FileDialogRequest&) { return nested; };
    trigger(w, "actionOpenFile");
    const QString rows = sheet_rows(sheet);
    QVERIFY2(rows.contains("Loops of the 28.5 MHz band"), qPrintable(rows));
    QVERIFY2(rows.contains("Director | side 2.500 m (250.0 cm), wire to cut 10.100 m (1010.0 cm), 3.600 m (360.0 cm) "
                           "from the rear end"),
             qPrintable(rows));
    QVERIFY2(rows.contains("Spreader arm, hub to wire | 3.974 m (397.4 cm)"), qPrintable(rows));

    // The PDF holds the same rows.
    const QString pdf = w.dir.filePath("sheet.pdf");
    sheet->choose_pdf_file = [&](const QString&) { return pdf; };
    sheet->save_pdf();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified(); // lines wrap
    QVERIFY2(text.contains("Build sheet: quad of 3 bands, 14.175, 21.225 and 28.5"), qPrintable(text));
    QVERIFY2(text.contains("Loops of the 21.225 MHz band"), qPrintable(text));
    QVERIFY2(text.contains("3.600 m (360.0 cm) from the rear end"), qPrintable(text));
}

void AntennaFileWindowTest::fileWhoseCommentsDoNotMatchIsRefusedAndChangesNothing()
{
    WindowFixture w;
    QStringList lines = antenna_file_lines(three_bands());
    lines.removeAt(lines.indexOf("CM halvane loop band 28.5 director"));
    const QString broken = w.dir.filePath("broken.nec");
    write_lines(broken, lines);
    const Antenna before = w.window.document().antenna();
    const QString text5 = w.text("Text5");

    w.window.seams().choose_open_file = [&](const FileDialogRequest&) { return broken; };
    trigger(w, "actionOpenFile");
    QCOMPARE(w.failures,
             QStringList{"The model file " + broken
                         + " could not be opened: its 6 loop comment lines need 24 GW cards, four a loop, "
                           "but it holds 28."});
    QCOMPARE(w.window.document().antenna(), before);
    QCOMPARE(w.text("Text5"), text5);
}

QTEST_MAIN(AntennaFileWindowTest)
#include "test_antenna_file_window.moc"
