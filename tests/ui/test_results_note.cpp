// What the figures were computed for, and figures of an earlier model:
// the line under the result boxes names where the antenna stood and where
// the gains were read, the build sheet and its PDF name where the feed
// impedance was computed; typing an input greys the result boxes (their
// texts kept) until the next run, and the open tool windows follow the main
// window's model, greying what they computed for another.
#include "ui/analysis_plots.h"
#include "ui/analysis_window.h"
#include "ui/band_design_window.h"
#include "ui/band_result_view.h"
#include "ui/build_sheet_window.h"
#include "ui/installation_dialog.h"
#include "ui/stale_mark.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <algorithm>

namespace {

constexpr const char* kResultBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text8"};

QString note(WindowFixture& w)
{
    return w.window.findChild<QLabel*>("labelResultsNote")->text();
}

// Whether every result box is greyed (want) or none is.
bool results_greyed(WindowFixture& w, bool want)
{
    for (const char* name : kResultBoxes)
        if (marked_stale(w.box(name)) != want)
            return false;
    return true;
}

// The lightness of the darkest pixel of the widget as its window draws it
// (with its effects, which a grab of the widget alone leaves out): its text's ink.
int darkest_ink(QWidget* widget)
{
    QWidget* window = widget->window();
    const QImage image = window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
    int least = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            least = std::min(least, qGray(image.pixel(x, y)));
    return least;
}

// Sets the installation as its dialog's OK does.
void install(WindowFixture& w, Ground ground, WireMaterial material)
{
    InstallationDialog* dialog = w.window.show_installation_dialog();
    dialog->findChild<QComboBox*>("comboGround")->setCurrentIndex(int(ground));
    dialog->findChild<QComboBox*>("comboMaterial")->setCurrentIndex(int(material));
    if (ground != Ground::FreeSpace)
        dialog->findChild<QLineEdit*>("editHeight")->setText("12");
    dialog->accept();
}

// Focuses a widget of the window and types the keys through the window system, one by one.
void type_keys(QWidget* widget, const QString& keys, bool select_all = true)
{
    widget->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(widget->window()));
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    QWindow* handle = widget->window()->windowHandle();
    if (select_all)
        QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier);
    for (QChar key : keys)
        QTest::keyClick(handle, key.toLatin1());
}

// Clicks "Optimize as installed" through the window system.
void toggle_as_installed(WindowFixture& w)
{
    auto* box = w.window.findChild<QCheckBox*>("checkAsInstalled");
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      box->mapTo(&w.window, QPoint(8, box->height() / 2)));
}

QString pdf_text(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    if (!pdftotext.waitForFinished(20000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

class ResultsNoteTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void computedForBesideResultsOnSheetAndPdf_data();
    void computedForBesideResultsOnSheetAndPdf();
    void typedInputGreysResultsUntilTheNextRun();
    void sweepWindowGreysPlotsOfAnEarlierModel();
    void bandWindowFollowsTheMainWindow();
};

void ResultsNoteTest::initTestCase()
{
    use_test_settings();
    QVERIFY2(!real_solver().isEmpty(), "nec2c is not installed");
}

void ResultsNoteTest::init()
{
    QSettings().clear();
}

void ResultsNoteTest::computedForBesideResultsOnSheetAndPdf_data()
{
    QTest::addColumn<bool>("as_installed");
    QTest::addColumn<int>("ground");
    QTest::addColumn<int>("material");
    QTest::addColumn<QString>("note"); // a pattern
    QTest::addColumn<QString>("sheet");
    QTest::newRow("installed over ground, commands in free space")
        << false << int(Ground::Average) << int(WireMaterial::Copper)
        << "^Computed for: Free space, perfect wire, gains along the boom\\.$"
        << "Free space, perfect wire";
    QTest::newRow("as installed over ground")
        << true << int(Ground::Average) << int(WireMaterial::Copper)
        << "^Computed for: 12\\.0 m over average ground, copper, gains at [0-9.]+° elevation\\.$"
        << "12.0 m over average ground, copper";
    QTest::newRow("as installed in free space") << true << int(Ground::FreeSpace) << int(WireMaterial::Aluminium)
                                                << "^Computed for: Free space, aluminium, gains along the boom\\.$"
                                                << "Free space, aluminium";
}

void ResultsNoteTest::computedForBesideResultsOnSheetAndPdf()
{
    QFETCH(bool, as_installed);
    QFETCH(int, ground);
    QFETCH(int, material);
    QFETCH(QString, note);
    QFETCH(QString, sheet);
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    install(w, Ground(ground), WireMaterial(material));
    if (as_installed)
        toggle_as_installed(w);
    QCOMPARE(w.window.session().installed.as_installed, as_installed);
    w.click("Command4");
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    QVERIFY2(QRegularExpression(note).match(::note(w)).hasMatch(), qPrintable(::note(w)));
    QVERIFY(results_greyed(w, false));

    w.window.findChild<QAction*>("actionBuildSheet")->trigger();
    auto* build_sheet = w.window.findChild<BuildSheetWindow*>();
    const QString text = build_sheet->sheet_text();
    QVERIFY2(QRegularExpression("\n  Computed for +" + QRegularExpression::escape(sheet) + "\n").match(text).hasMatch(),
             qPrintable(text));
    const QString pdf = w.dir.filePath("sheet.pdf");
    build_sheet->choose_pdf_file = [&](const QString&) { return pdf; };
    build_sheet->save_pdf();
    const QString printed = pdf_text(pdf);
    QVERIFY2(QRegularExpression("Computed for +" + QRegularExpression::escape(sheet)).match(printed).hasMatch(),
             qPrintable(printed));
}

void ResultsNoteTest::typedInputGreysResultsUntilTheNextRun()
{
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QVERIFY(note(w).startsWith("No figures in the result boxes"));
    w.click("Command4");
    const QString resistance = w.text("Text3");
    QVERIFY(!resistance.isEmpty());
    QVERIFY(results_greyed(w, false));
    const int fresh_ink = darkest_ink(w.box("Text3"));

    // The first key makes them an earlier model's; their texts stay, drawn faint.
    type_keys(w.box("Text9"), "2");
    QCOMPARE(w.text("Text9"), QString("2"));
    QVERIFY(results_greyed(w, true));
    QCOMPARE(w.text("Text3"), resistance);
    const int faint_ink = darkest_ink(w.box("Text3"));
    QVERIFY2(faint_ink > fresh_ink + 60, qPrintable(QString("ink %1 against %2").arg(faint_ink).arg(fresh_ink)));
    QVERIFY2(note(w).startsWith("Of an earlier model: the inputs changed since. Run once updates the figures. "
                                "Computed for: Free space"),
             qPrintable(note(w)));
    type_keys(w.box("Text9"), "1.225", false);
    QCOMPARE(w.text("Text9"), QString("21.225"));
    QVERIFY(results_greyed(w, true));

    w.click("Command4");
    QVERIFY(results_greyed(w, false));
    QVERIFY(w.text("Text3") != resistance);
    QCOMPARE(note(w), QString("Computed for: Free space, perfect wire, gains along the boom."));

    // A ground the commands do not take leaves them current; ticking "Optimize as installed" makes them an
    // earlier model's, and unticking it takes the mark away.
    install(w, Ground::Average, WireMaterial::Copper);
    QVERIFY(results_greyed(w, false));
    toggle_as_installed(w);
    QVERIFY(results_greyed(w, true));
    QVERIFY2(note(w).startsWith("Of an earlier model: the installation or \"Optimize as installed\" changed since."),
             qPrintable(note(w)));
    toggle_as_installed(w);
    QVERIFY(results_greyed(w, false));
}

void ResultsNoteTest::sweepWindowGreysPlotsOfAnEarlierModel()
{
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    AnalysisWindow* analysis = w.window.show_analysis();
    auto* plots = analysis->findChild<AnalysisPlots*>();
    auto* status = analysis->findChild<QLabel*>("labelStatus");
    auto* header = analysis->findChild<QLabel*>("labelModel");
    QSignalSpy finished(&analysis->engine(), &AnalysisEngine::finished);
    analysis->update_analysis();
    QVERIFY(finished.wait(30000));
    QVERIFY2(status->text().startsWith("Done"), qPrintable(status->text()));
    QVERIFY(!marked_stale(plots));

    type_keys(w.box("Text9"), "21.225");
    QVERIFY(header->text().contains("21.225 MHz"));
    QVERIFY(marked_stale(plots));
    QVERIFY2(status->text().startsWith("The plots are of an earlier model (14.15 MHz, Free space, perfect wire)"),
             qPrintable(status->text()));

    // Back to the model they were computed for: no longer marked.
    type_keys(w.box("Text9"), "14.15");
    QVERIFY(!marked_stale(plots));
    QCOMPARE(status->text(), QString("The plots are of the model above."));

    type_keys(w.box("Text9"), "21.225");
    QVERIFY(marked_stale(plots));
    analysis->update_analysis();
    QVERIFY(finished.wait(30000));
    QVERIFY(!marked_stale(plots));
    QVERIFY2(status->text().startsWith("Done"), qPrintable(status->text()));
}

void ResultsNoteTest::bandWindowFollowsTheMainWindow()
{
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    BandDesignWindow* band = w.window.show_band_design();
    band->budget = 2;
    auto* presets = band->findChild<QComboBox*>("comboBand");
    auto* progress = band->findChild<QLabel*>("labelProgress");
    auto* installation = band->findChild<QLabel*>("labelInstallation");
    auto* view = band->findChild<BandResultView*>();
    QCOMPARE(presets->currentText(), QString("20 m (14.000-14.350 MHz)"));
    band->findChild<QLineEdit*>("editPoints")->setText("2");
    QSignalSpy finished(band, &BandDesignWindow::designFinished);
    band->start_design();
    QVERIFY(finished.wait(30000));
    QVERIFY2(progress->text().startsWith("Done"), qPrintable(progress->text()));
    QVERIFY(!marked_stale(view));

    // A frequency in the band keeps it; the design shown was made beside another model.
    type_keys(w.box("Text9"), "14.2");
    QCOMPARE(presets->currentText(), QString("20 m (14.000-14.350 MHz)"));
    QVERIFY(marked_stale(view));
    QVERIFY2(progress->text().startsWith("The design below was made beside an earlier model of the main window "
                                         "(14.15 MHz, wire radius 0.001 m), in free space with lossless wire."),
             qPrintable(progress->text()));
    // One outside it takes the band that holds it.
    type_keys(w.box("Text9"), "21.2");
    QCOMPARE(presets->currentText(), QString("15 m (21.000-21.450 MHz)"));
    QCOMPARE(band->findChild<QLineEdit*>("editLow")->text(), QString("21.000"));
    // Typed edges are the user's own and stay.
    type_keys(band->findChild<QLineEdit*>("editLow"), "21.1");
    type_keys(w.box("Text9"), "28.5");
    QCOMPARE(band->findChild<QLineEdit*>("editLow")->text(), QString("21.1"));
    QCOMPARE(presets->currentIndex(), 0);

    // The ground the designs are evaluated over follows the main window's too.
    toggle_as_installed(w);
    install(w, Ground::Average, WireMaterial::Copper);
    QVERIFY2(installation->text().contains("12.0 m over average ground, copper"), qPrintable(installation->text()));

    // The next design clears the mark, and so does applying it.
    type_keys(w.box("Text9"), "21.2");
    band->start_design();
    QVERIFY(finished.wait(60000));
    QVERIFY2(progress->text().startsWith("Done"), qPrintable(progress->text()));
    QVERIFY(!marked_stale(view));
    band->apply_design();
    QVERIFY(w.text("Text9") != "21.2");
    QVERIFY(!marked_stale(view));
}

QTEST_MAIN(ResultsNoteTest)
#include "test_results_note.moc"
