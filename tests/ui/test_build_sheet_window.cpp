// The build sheet window: opened from the Analysis menu, kept current with the
// boxes, the commands and its own choices, its units kept between runs, and
// its sheet copied, saved as PDF (read back with pdftotext) and printed.
#include "ui/main_menu.h"
#include "unwritable_files.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace {

// Exercises the build sheet through the main window: tests fill the boxes or click commands, open
// the sheet with its menu action and read values back from its table by section and row label.
// Boxes, session and sheet are live together, so a change in the main window is checked in a sheet
// that is already open. Saving and printing run either through callbacks set on the sheet or
// through the real modal dialogs, which a polling helper answers. The units setting outlasts a
// window, so settings go to a test location and are cleared before each test.
BuildSheetWindow* open_sheet(MainWindow& window)
{
    window.findChild<QAction*>(QStringLiteral("actionBuildSheet"))->trigger();
    return window.build_sheet_window();
}

// The value the window shows on the row whose label starts with `label`, in
// the section whose title starts with `section` (titles are the bold rows).
QString shown(const BuildSheetWindow* sheet, const QString& section, const QString& label)
{
    // Walks the rows from the top while remembering the last bold title, because labels such as
    // "Side" or "Perimeter" occur under both loops. For "Reflector" and "Side" the driven loop's
    // row is passed over, since the current title does not match yet.
    const auto* table = sheet->findChild<QTableWidget*>(QStringLiteral("SheetTable"));
    QString current;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        if (item->font().bold())
            current = item->text();
        else if (current.startsWith(section) && item->text().startsWith(label))
            return table->item(row, 1)->text();
    }
    // A missing row gives this text instead of a crash: a comparison then fails with the names in
    // view, and tests that expect no row look for its opening words.
    return QStringLiteral("(no row %1 / %2)").arg(section, label);
}

template <class T>
T* child(const QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    // Callers use the pointer at once, so the missing name is logged before a null pointer can end
    // the run.
    if (!found)
        qWarning("no %s", name);
    return found;
}

QString pdf_text(const QString& path)
{
    QProcess pdftotext;
    // The "-" sends the extracted text to standard output instead of a file.
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // A failed conversion comes back as text too, so a caller's search fails and prints the tool's
    // own error.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("(pdftotext failed: %1)").arg(QString::fromLocal8Bit(pdftotext.readAllStandardError()));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Answers the next modal dialog of type D with the given action, once it shows.
template <class D>
class DialogAnswer : public QObject {
public:
    // Must exist before the click that opens the dialog: the dialog's exec() holds up the test,
    // and only this timer, firing in the dialog's own event loop, can still act.
    explicit DialogAnswer(std::function<void(D*)> answer) : answer_(std::move(answer))
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            // The cast gives null for no dialog or one of another type, and polling simply goes
            // on.
            if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
                // Stopped before answering, because the answer may process events and a further
                // tick would answer the same dialog twice.
                poll_.stop();
                seen = true;
                answer_(dialog);
            }
        });
        poll_.start(20);
    }
    // Lets the test tell a dialog that was answered from one that never appeared.
    bool seen = false;

private:
    std::function<void(D*)> answer_;
    QTimer poll_;
};

} // namespace

// init runs before every test function and again before each data row, so kept units cannot pass
// from one to the next.
class BuildSheetWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void openedFromTheAnalysisMenu();
    void theShortcutOpensIt();
    void showsThePreCalcModel();
    void followsEveryBoxChange();
    void followsCommands();
    void choicesChangeTheSheet_data();
    void choicesChangeTheSheet();
    void unitsKeptBetweenRuns();
    void copyAsText();
    void pdfHoldsThePerimetersShown_data();
    void pdfHoldsThePerimetersShown();
    void pdfThroughTheRealSaveDialog();
    void pdfSaveFailureIsReported();
    void pdfSaveFailureSaysTheCause_data();
    void pdfSaveFailureSaysTheCause();
    void failureBoxCarriesItsWindowsTitle();
    void printThroughTheRealPrintDialog();
    void everyChoiceAndButtonHasATooltip();
};

void BuildSheetWindowTest::initTestCase()
{
    // Kept choices go to a test folder, never to the user's settings.
    use_test_settings();
    // init clears these settings, so a path outside Qt's test location must stop the run before
    // anything of the user's is erased.
    QVERIFY2(QSettings().fileName().contains(QStringLiteral("qttest")), qPrintable(QSettings().fileName()));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils) is not installed");
}

void BuildSheetWindowTest::init()
{
    QSettings().clear();
}

void BuildSheetWindowTest::openedFromTheAnalysisMenu()
{
    WindowFixture w;
    w.window.show();
    const auto* menu = w.window.findChild<QMenu*>(QStringLiteral("menuAnalysis"));
    QVERIFY(menu);
    // The title may carry an "&" that marks its shortcut letter, so it is stripped before
    // comparing.
    QCOMPARE(without_mnemonic(menu->title()), QStringLiteral("Analysis"));
    QAction* action = w.window.findChild<QAction*>(QStringLiteral("actionBuildSheet"));
    QVERIFY(menu->actions().contains(action));
    QCOMPARE(without_mnemonic(action->text()), QStringLiteral("Build Sheet…"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));

    BuildSheetWindow* sheet = open_sheet(w.window);
    QVERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->windowTitle(), QStringLiteral("Build Sheet"));
    // A modal sheet would block the main window, which has to go on taking input further down.
    QVERIFY(!sheet->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(open_sheet(w.window), sheet); // one window, brought to the front
    // The main window goes on taking input meanwhile.
    w.type_into("Text9", QStringLiteral("7.1"));
    w.click("Command1");
    // The half side goes with the wavelength: 2.667 m at 14.15 MHz becomes 2.667 x 14.15 / 7.1 =
    // 5.315 m.
    QCOMPARE(w.text("Text5"), QStringLiteral("5.315"));
    // Closed, it opens again.
    sheet->close();
    QVERIFY(!sheet->isVisible());
    QVERIFY(open_sheet(w.window)->isVisible());
}

void BuildSheetWindowTest::theShortcutOpensIt()
{
    WindowFixture w;
    w.window.show();
    // A shortcut is matched only in the active window, so the key must wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTest::keyClick(&w.window, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(w.window.build_sheet_window());
    QVERIFY(w.window.build_sheet_window()->isVisible());
}

void BuildSheetWindowTest::showsThePreCalcModel()
{
    // Pre-calc at 14.15 MHz: l 2.667, lp 2.816, s 3.001, radius 1 mm.
    WindowFixture w;
    // The boxes hold half sides, and the sheet derives the rest. Driven loop: side 2 x 2.667 =
    // 5.334, perimeter 8 x 2.667 = 21.336, wire to cut 0.1 m more, arm 2.667 x 1.414214 = 3.772.
    // The reflector follows in the same way from 2.816.
    w.click("Command1");
    const BuildSheetWindow* sheet = open_sheet(w.window);
    QCOMPARE(shown(sheet, "Driven loop", "Side"), QStringLiteral("5.334 m (533.4 cm)"));
    QCOMPARE(shown(sheet, "Driven loop", "Perimeter"), QStringLiteral("21.336 m (2133.6 cm)"));
    QCOMPARE(shown(sheet, "Driven loop", "Wire to cut"), QStringLiteral("21.436 m (2143.6 cm)"));
    QCOMPARE(shown(sheet, "Driven loop", "Spreader arm"), QStringLiteral("3.772 m (377.2 cm)"));
    QCOMPARE(shown(sheet, "Reflector", "Side"), QStringLiteral("5.632 m (563.2 cm)"));
    QCOMPARE(shown(sheet, "Reflector", "Perimeter"), QStringLiteral("22.528 m (2252.8 cm)"));
    QCOMPARE(shown(sheet, "Reflector", "Spreader arm"), QStringLiteral("3.982 m (398.2 cm)"));
    QCOMPARE(shown(sheet, "Boom", "Hub to hub"), QStringLiteral("3.001 m (300.1 cm)"));
    // The model holds a radius, the sheet a diameter: 2 x 1 mm. Number 12 at 2.053 mm is nearer to
    // that than number 13 at about 1.83 mm.
    QCOMPARE(shown(sheet, "Wire", "Diameter"), QStringLiteral("2.00 mm"));
    QCOMPARE(shown(sheet, "Wire", "Nearest AWG"), QStringLiteral("12 (2.053 mm)"));
    QCOMPARE(shown(sheet, "Feed", "Feed point"), feed_position_text());
    // A cable is cut to the speed of light: 0.66 x (299.792458 / 14.15) / 4 = 3.4958 m, not 3.498 m.
    QCOMPARE(shown(sheet, "Feed", "Quarter-wave section"), QStringLiteral("3.496 m (349.6 cm)"));
    // No solver has run yet, so the row tells the user what to do instead of giving a figure.
    QVERIFY(shown(sheet, "Feed", "Feed impedance").contains(QStringLiteral("Run once")));
}

void BuildSheetWindowTest::followsEveryBoxChange()
{
    WindowFixture w;
    w.click("Command1");
    BuildSheetWindow* sheet = open_sheet(w.window);
    // These pointers are fetched once and used to the end, so the open sheet has to update its own
    // widgets in place.
    const auto* problem = child<QLabel>(sheet, "SheetProblem");
    const auto* table = child<QTableWidget>(sheet, "SheetTable");
    const auto* copy = child<QPushButton>(sheet, "CopyButton");

    w.type_into("Text5", QStringLiteral("3"));
    QCOMPARE(shown(sheet, "Driven loop", "Perimeter"), QStringLiteral("24.000 m (2400.0 cm)"));
    w.type_into("Text6", QStringLiteral("2.9")); // smaller than the driven loop now
    // Which element the second loop is follows from its size: at 2.9 against 3 it is the smaller
    // one, so its section is now titled Director. Its perimeter is 8 x 2.9 = 23.2.
    QCOMPARE(shown(sheet, "Director", "Perimeter"), QStringLiteral("23.200 m (2320.0 cm)"));
    w.type_into("Text7", QStringLiteral("4"));
    QCOMPARE(shown(sheet, "Boom", "Hub to hub"), QStringLiteral("4.000 m (400.0 cm)"));

    // Unusable inputs: a sentence in place of the numbers, nothing to copy, save or print.
    w.type_into("Text5", QStringLiteral("0"));
    QVERIFY(problem->isVisible());
    QVERIFY(!table->isVisible());
    QVERIFY2(problem->text().contains(QStringLiteral("The driven loop's half side must be above 0 m.")),
             qPrintable(problem->text()));
    // The three buttons would otherwise hand out a sheet whose numbers no longer fit the boxes.
    QVERIFY(!copy->isEnabled());
    QVERIFY(!child<QPushButton>(sheet, "SavePdfButton")->isEnabled());
    QVERIFY(!child<QPushButton>(sheet, "PrintButton")->isEnabled());
    // The driven half side is still 0 here, so a second problem must be reported while the first
    // remains.
    w.type_into("Text12", QStringLiteral("-1"));
    QVERIFY(problem->text().contains(QStringLiteral("The wire radius must be above 0 m.")));

    // Both inputs have to be valid again before the table returns, so nothing is checked between
    // these two lines.
    w.type_into("Text5", QStringLiteral("2.667"));
    w.type_into("Text12", QStringLiteral(".001"));
    QVERIFY(!problem->isVisible());
    QVERIFY(table->isVisible());
    QVERIFY(copy->isEnabled());
    QCOMPARE(shown(sheet, "Driven loop", "Perimeter"), QStringLiteral("21.336 m (2133.6 cm)"));
}

void BuildSheetWindowTest::followsCommands()
{
    WindowFixture w;
    w.click("Command1");
    const BuildSheetWindow* sheet = open_sheet(w.window);
    QSignalSpy finished(&w.window, &MainWindow::command_finished);
    w.click("Command4"); // Run once with nec2c: about 120.7 - j0.5 ohms
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));
    QCOMPARE(finished.count(), 1);
    // The impedance is taken from the result boxes rather than written here, so small differences
    // between solver builds do not break the comparison.
    const std::complex<double> z(w.text("Text3").toDouble(), w.text("Text4").toDouble());
    QCOMPARE(shown(sheet, "Feed", "Feed impedance (last solver run)"), sheet_impedance_text(z));
    // SWR of about 120.7 ohms on 50: 2.41; on 75: 1.61.
    QCOMPARE(shown(sheet, "Feed", "SWR on 50"), QStringLiteral("2.41"));
    QCOMPARE(shown(sheet, "Feed", "SWR on 75"), QStringLiteral("1.61"));

    // A length typed after the run: the figures were of an earlier model and
    // are not shown beside the new lengths. Run once again brings them back.
    w.type_into("Text5", QStringLiteral("2.6"));
    QCOMPARE(shown(sheet, "Feed", "Feed impedance"),
             QStringLiteral("None for these dimensions: the last solver run was of an earlier model. Run the solver "
                            "(Run once) for them"));
    // The SWR rows are derived from the impedance, so they disappear with it.
    QVERIFY(shown(sheet, "Feed", "SWR on 50").startsWith("(no row"));
    // Typing the old length back is enough, without a new run: the figures belong to the model
    // that was solved and not to the last edit.
    w.type_into("Text5", QStringLiteral("2.667")); // the model that was run: its figures again
    QCOMPARE(shown(sheet, "Feed", "Feed impedance (last solver run)"), sheet_impedance_text(z));
    // The frequency is part of that model too, so changing it alone also sets the figures aside.
    w.type_into("Text9", QStringLiteral("14.2"));
    QVERIFY(shown(sheet, "Feed", "Feed impedance").startsWith("None for these dimensions"));
    w.click("Command4");
    QCOMPARE(shown(sheet, "Feed", "Feed impedance (last solver run)").isEmpty(), false);
    // Needed beside the check above it, because the text given for a missing row is not empty
    // either.
    QVERIFY(!shown(sheet, "Feed", "Feed impedance (last solver run)").startsWith("(no row"));

    // Open clears the results: no impedance any more.
    w.window.session().set_box(Box::Text3, QString());
    QVERIFY(shown(sheet, "Feed", "Feed impedance").contains(QStringLiteral("Run once")));
}

void BuildSheetWindowTest::choicesChangeTheSheet_data()
{
    // On the Pre-calc model at 14.15 MHz.
    QTest::addColumn<QString>("box");
    // The box column is the spin box's object name. Each row changes one choice and checks one
    // value that depends on it.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    // 21.336 + 0.25 = 21.586
    QTest::newRow("allowance") << "AllowanceBox" << 0.25 << "Driven loop"
                               << "Wire to cut"
                               << "21.586 m (2158.6 cm)";
    // 2.667 x 1.414214 + 0.05 = 3.8217
    QTest::newRow("overhang") << "OverhangBox" << 0.05 << "Driven loop"
                              << "Spreader arm"
                              << "3.822 m (382.2 cm)";
    // 8 x 2.667 x 0.97 = 20.69592
    QTest::newRow("wire velocity factor") << "WireVfBox" << 0.97 << "Driven loop"
                                          << "Perimeter"
                                          << "20.696 m (2069.6 cm)";
    // 0.80 x (299.792458 / 14.15) / 4 = 4.237349
    QTest::newRow("cable velocity factor") << "CableVfBox" << 0.8 << "Feed"
                                           << "Quarter-wave section, Zq 75 Ω, cable VF 0.80"
                                           << "4.237 m (423.7 cm)";
    // The impedance changes the label but not the length, which depends only on frequency and
    // cable velocity factor: 0.66 x 21.1868 / 4 = 3.496.
    QTest::newRow("Zq") << "ZqBox" << 50.0 << "Feed"
                        << "Quarter-wave section, Zq 50 Ω"
                        << "3.496 m (349.6 cm)";
}

void BuildSheetWindowTest::choicesChangeTheSheet()
{
    QFETCH(QString, box);
    QFETCH(double, value);
    QFETCH(QString, section);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    WindowFixture w;
    w.click("Command1");
    BuildSheetWindow* sheet = open_sheet(w.window);
    auto* spin = sheet->findChild<QDoubleSpinBox*>(box);
    QVERIFY(spin);
    // Setting a value signals a change only if it differs from the current one, so a row holding a
    // default would test nothing.
    spin->setValue(value);
    QCOMPARE(shown(sheet, section, label), expected);
}

void BuildSheetWindowTest::unitsKeptBetweenRuns()
{
    {
        // The braces end this window before the next one is made, so only the stored settings can
        // carry the choice over.
        WindowFixture w;
        w.click("Command1");
        BuildSheetWindow* sheet = open_sheet(w.window);
        QCOMPARE(sheet->units(), LengthUnits::Metres); // nothing kept yet
        auto* units = child<QComboBox>(sheet, "UnitsBox");
        // Found by its text, so the test does not depend on the order of the entries.
        units->setCurrentIndex(units->findText(QStringLiteral("Feet and inches"), Qt::MatchStartsWith));
        // 21.336 m is 840 in; 22.528 m is 886.93 in = 73 ft 10 7/8 in.
        QCOMPARE(shown(sheet, "Driven loop", "Perimeter"), QStringLiteral("70′ 0″"));
        // 886.93 in less 73 ft (876 in) leaves 10.93 in, which is nearer to 10 7/8 than to 11: the
        // sheet rounds to eighths here.
        QCOMPARE(shown(sheet, "Reflector", "Perimeter"), QStringLiteral("73′ 10 7/8″"));
        // Wire thickness stays in millimetres whichever length unit is chosen.
        QCOMPARE(shown(sheet, "Wire", "Diameter"), QStringLiteral("2.00 mm"));
    }
    {
        // The program's next run.
        WindowFixture w;
        w.click("Command1");
        BuildSheetWindow* sheet = open_sheet(w.window);
        QCOMPARE(sheet->units(), LengthUnits::FeetInches);
        QCOMPARE(shown(sheet, "Driven loop", "Perimeter"), QStringLiteral("70′ 0″"));
        // Set by the method and not by the list this time; the third window below shows that this
        // way is kept as well.
        sheet->set_units(LengthUnits::Metres);
    }
    WindowFixture w;
    QCOMPARE(open_sheet(w.window)->units(), LengthUnits::Metres);
}

void BuildSheetWindowTest::copyAsText()
{
    WindowFixture w;
    w.click("Command1");
    BuildSheetWindow* sheet = open_sheet(w.window);
    // Emptied first, so that text left from earlier cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::mouseClick(child<QPushButton>(sheet, "CopyButton"), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, sheet->sheet_text());
    QVERIFY(copied.startsWith(QStringLiteral("Build sheet: two-element quad for 14.15 MHz")));
    QVERIFY(copied.contains(shown(sheet, "Driven loop", "Perimeter")));
    QVERIFY(copied.contains(shown(sheet, "Reflector", "Perimeter")));
    QVERIFY(copied.contains(QStringLiteral("Spreader arm, hub to wire")));
}

void BuildSheetWindowTest::pdfHoldsThePerimetersShown_data()
{
    QTest::addColumn<int>("units");
    // The unit is passed as an int, a type that test data can hold without registering the enum.
    QTest::newRow("metres") << int(LengthUnits::Metres);
    QTest::newRow("feet and inches") << int(LengthUnits::FeetInches);
}

void BuildSheetWindowTest::pdfHoldsThePerimetersShown()
{
    QFETCH(int, units);
    WindowFixture w;
    w.click("Command1");
    // The solver run is what puts the SWR rows on the sheet; one of them is looked up in the PDF
    // below.
    w.click("Command4");
    BuildSheetWindow* sheet = open_sheet(w.window);
    sheet->set_units(LengthUnits(units));
    const QString path = w.dir.filePath(QStringLiteral("sheet.pdf"));
    {
        // Saving has to replace a file that already exists. The inner block closes it before the
        // sheet writes to the same path.
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("an older file of that name");
    }
    QString proposed;
    // Takes the place of the save dialog: it notes the path the sheet proposes and returns the one
    // to use.
    sheet->choose_pdf_file = [&](const QString& start) {
        proposed = start;
        return path;
    };
    QStringList failures;
    sheet->show_failure = [&](const QString& message) { failures << message; };
    QTest::mouseClick(child<QPushButton>(sheet, "SavePdfButton"), Qt::LeftButton);

    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QCOMPARE(proposed, w.dir.filePath(QStringLiteral("build-sheet.pdf"))); // in the working folder
    QVERIFY(read_file(path).startsWith("%PDF-"));
    const QString text = pdf_text(path);
    // The expected text is read from the table, so the PDF is held to what the window shows in
    // either unit.
    for (const char* section : {"Driven loop", "Reflector"}) {
        const QString perimeter = shown(sheet, section, "Perimeter");
        QVERIFY2(text.contains(perimeter), qPrintable(perimeter + " not in:\n" + text));
    }
    QVERIFY(text.contains(QStringLiteral("Build sheet: two-element quad for 14.15 MHz")));
    QVERIFY(text.contains(shown(sheet, "Feed", "SWR on 50")));
    // Text taken from the PDF is plain letters: a search for "Reflector" finds
    // it, not "Re\uFB02ector" with the fl ligature.
    QVERIFY2(text.contains(QStringLiteral("Reflector (second loop, larger)")), qPrintable(text));
    QVERIFY(!text.contains(QChar(0xFB01)) && !text.contains(QChar(0xFB02)));
}

void BuildSheetWindowTest::pdfThroughTheRealSaveDialog()
{
    WindowFixture w;
    w.click("Command1");
    BuildSheetWindow* sheet = open_sheet(w.window);
    // Typed without a suffix on purpose; the name that ends up on disk shows that one was added.
    const QString typed = w.dir.filePath(QStringLiteral("quad"));
    // Typed into the dialog's file name box, as a user would (selectFile()
    // leaves the box alone while it has the focus).
    bool name_box = false;
    DialogAnswer<QFileDialog> answer([&](QFileDialog* dialog) {
        // This is the object name inside Qt's own file dialog. A platform dialog has no such
        // child, and name_box then makes the test fail plainly.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            name_box = true;
            name->setText(typed);
        }
        // accept() is protected in QFileDialog but public in QDialog. The cast permits the call,
        // and being virtual it still runs the file dialog's version with its suffix handling.
        static_cast<QDialog*>(dialog)->accept(); // as its Save button does
    });
    // Returns only after the dialog has closed, so the answer has to be waiting beforehand.
    QTest::mouseClick(child<QPushButton>(sheet, "SavePdfButton"), Qt::LeftButton);
    QVERIFY(answer.seen);
    QVERIFY(name_box);
    // The dialog adds the missing suffix.
    const QString saved = typed + QStringLiteral(".pdf");
    QVERIFY2(read_file(saved).startsWith("%PDF-"), qPrintable(saved));
    QVERIFY(pdf_text(saved).contains(shown(sheet, "Reflector", "Perimeter")));
}

void BuildSheetWindowTest::pdfSaveFailureIsReported()
{
    WindowFixture w;
    w.click("Command1");
    BuildSheetWindow* sheet = open_sheet(w.window);
    // The missing folder makes the write fail whatever rights the user running the test has.
    const QString path = w.dir.filePath(QStringLiteral("no-such-folder/sheet.pdf"));
    sheet->choose_pdf_file = [&](const QString&) { return path; };
    QStringList failures;
    sheet->show_failure = [&](const QString& message) { failures << message; };
    sheet->save_pdf();
    QCOMPARE(failures.size(), 1);
    // Only the opening is compared here; the causes that can be pinned down are checked word for
    // word in the next test.
    QVERIFY2(failures[0].startsWith(QStringLiteral("The build sheet could not be saved as ") + path + ": "),
             qPrintable(failures[0]));
    QVERIFY(!QFile::exists(path));

    // Cancelled: nothing is written, nothing is said.
    failures.clear();
    // An empty path from the chooser means the user cancelled.
    sheet->choose_pdf_file = [](const QString&) { return QString(); };
    sheet->save_pdf();
    QVERIFY(failures.isEmpty());
}

void BuildSheetWindowTest::pdfSaveFailureSaysTheCause_data()
{
    // Each row sets exactly one of the two flags, and the cause is the end of the message expected
    // for it.
    QTest::addColumn<bool>("full_disk");
    QTest::addColumn<bool>("read_only");
    QTest::addColumn<QString>("cause");
    // The sheet's PDF is about 20 kB; a limit of 4 kB on the size of any file this process writes stands in for
    // a full disk (EFBIG where a disk gives ENOSPC; both reach the sentence the same way).
    QTest::newRow("full disk") << true << false
                               << "only part of it could be written (file too large); the disk may be full";
    QTest::newRow("read-only earlier sheet") << false << true << "the file is read-only";
}

void BuildSheetWindowTest::pdfSaveFailureSaysTheCause()
{
    QFETCH(bool, full_disk);
    QFETCH(bool, read_only);
    QFETCH(QString, cause);
    WindowFixture w;
    w.click("Command1");
    BuildSheetWindow* sheet = open_sheet(w.window);
    const QString path = w.dir.filePath(QStringLiteral("sheet.pdf"));
    // Known contents, so the end of the test can tell an untouched file from a shortened or
    // rewritten one.
    const QByteArray earlier = "%PDF- an earlier sheet";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    sheet->choose_pdf_file = [&](const QString&) { return path; };
    QStringList failures;
    sheet->show_failure = [&](const QString& message) { failures << message; };
    {
        // Each guard is made only in the row that needs it. Both end with this block, so the size
        // limit and the file's protection are lifted before the results are read.
        std::optional<FileSizeLimit> limit;
        std::optional<ReadOnlyFile> locked;
        // The limit covers every file this process writes, so it is set as late as possible, just
        // before saving.
        if (full_disk)
            QVERIFY(limit.emplace(4096).ok());
        if (read_only)
            QVERIFY(locked.emplace(path).ok());
        sheet->save_pdf();
    }
    QCOMPARE(failures, QStringList{"The build sheet could not be saved as " + path + ": " + cause + "."});
    QCOMPARE(read_file(path), earlier); // the earlier sheet stays whole
    // The pattern also matches names that continue after .pdf, so a partly written temporary file
    // left beside the sheet would show up.
    QCOMPARE(QDir(w.dir.path()).entryList({"sheet.pdf*"}, QDir::Files), QStringList{"sheet.pdf"});
}

void BuildSheetWindowTest::failureBoxCarriesItsWindowsTitle()
{
    WindowFixture w;
    w.window.show();
    BuildSheetWindow* sheet = open_sheet(w.window);
    // show_failure is left alone here, unlike in the other failure tests, so the sheet's real
    // message box appears.
    sheet->choose_pdf_file = [&](const QString&) { return w.dir.filePath(QStringLiteral("no-such-folder/sheet.pdf")); };
    // The window's own message box, as the user sees it: read and closed
    // once it is up.
    QString title, text;
    // Queued before saving: save_pdf() does not return while the box is open, and the box's own
    // event loop runs this. Without a box the title stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    sheet->save_pdf();
    QCOMPARE(title, sheet->windowTitle());
    QVERIFY2(text.startsWith(QStringLiteral("The build sheet could not be saved as ")), qPrintable(text));
}

void BuildSheetWindowTest::printThroughTheRealPrintDialog()
{
    WindowFixture w;
    w.click("Command1");
    BuildSheetWindow* sheet = open_sheet(w.window);
    const QString path = w.dir.filePath(QStringLiteral("printed.pdf"));
    QStringList failures;
    sheet->show_failure = [&](const QString& message) { failures << message; };
    // The dialog as the window shows it. With no printer installed it offers
    // printing to a PDF file; its file name box is filled in as a user would.
    QString file_box;
    DialogAnswer<QPrintDialog> answer([&](QPrintDialog* dialog) {
        // The object name inside Qt's print dialog. Without this box the path would not be set, so
        // the test checks afterwards that it was found.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
            file_box = QStringLiteral("found");
            name->setText(path);
        }
        // The call is virtual, so the print dialog's own handling runs although the pointer is a
        // QDialog.
        static_cast<QDialog*>(dialog)->accept(); // as its Print button does
    });
    QTest::mouseClick(child<QPushButton>(sheet, "PrintButton"), Qt::LeftButton);
    QVERIFY(answer.seen);
    QCOMPARE(file_box, QStringLiteral("found"));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // The output is a real PDF at the path typed, and its text is compared with the table next.
    QVERIFY2(read_file(path).startsWith("%PDF-"), qPrintable(path));
    QVERIFY(pdf_text(path).contains(shown(sheet, "Driven loop", "Perimeter")));
}

void BuildSheetWindowTest::everyChoiceAndButtonHasATooltip()
{
    WindowFixture w;
    const BuildSheetWindow* sheet = open_sheet(w.window);
    // Names are collected rather than failing at the first, so one run lists every control that
    // lacks a tooltip.
    QStringList bare;
    // The search goes through all levels and also returns inner parts, such as the line edit
    // inside a spin box; the type test below leaves those out.
    for (const QWidget* widget : sheet->findChildren<QWidget*>()) {
        const bool control = qobject_cast<const QDoubleSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget)
            || qobject_cast<const QPushButton*>(widget);
        if (control && widget->toolTip().isEmpty())
            bare << widget->objectName();
    }
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(' ')));
    // These tooltips must also say something particular: a limit of the model or the unit of the
    // value.
    QVERIFY(child<QDoubleSpinBox>(sheet, "WireVfBox")
                ->toolTip()
                .contains(QStringLiteral("NEC-2 does not model insulation")));
    QVERIFY(child<QDoubleSpinBox>(sheet, "ZqBox")->toolTip().contains(QStringLiteral("ohms")));
    QVERIFY(child<QDoubleSpinBox>(sheet, "AllowanceBox")->toolTip().contains(QStringLiteral("metres")));
}

QTEST_MAIN(BuildSheetWindowTest)
#include "test_build_sheet_window.moc"
