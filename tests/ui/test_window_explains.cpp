// The main window explains itself: a tooltip with meaning and unit on every
// box and button, a tint and a "read as" hint where a box's text is not read
// whole, progress named after the command, and the solver in use.
#include "base/number_forms.h"
#include "commands/basic_commands.h"
#include "ui/control_tips.h"
#include "ui/fitted_text.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QFileDialog>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>

namespace {

// Sets PATH for one test and puts the old one back.
class PathSetting {
public:
    // The initialiser list copies the old PATH before the body overwrites it; reading it in the
    // body after qputenv would save the test's own value.
    explicit PathSetting(const QString& value) : old_(qgetenv("PATH")) { qputenv("PATH", value.toLocal8Bit()); }
    // Restoring in the destructor also covers an early return: a failed QVERIFY leaves the test
    // function at once, and later tests still need the real PATH.
    ~PathSetting() { qputenv("PATH", old_); }

private:
    QByteArray old_;
};

// Reads the colour from the palette, where Base is the role painted behind a line edit's text. The
// tint tests rely on this, so a tint set by a style sheet alone would not be seen here.
QColor base_of(const QWidget* widget)
{
    return widget->palette().color(QPalette::Base);
}

} // namespace

// Qt Test calls the private slots itself and runs a slot once per row of the _data slot that
// carries its name. No window is shared between slots or rows, so a test can change boxes or the
// solver without cleaning up.
class WindowExplainsTest : public QObject {
    Q_OBJECT
private slots:
    void everyBoxAndButtonHasItsMeaningAndUnit_data();
    void everyBoxAndButtonHasItsMeaningAndUnit();
    void noBoxOrButtonWithoutATooltip();
    void readAsHint_data();
    void readAsHint();
    void hintGoesWithTheText();
    void readAsIsWhatACommandReads();
    void resultBoxesGetNoHint();
    void progressNamesTheCommand_data();
    void progressNamesTheCommand();
    void progressLineEmptyWhileAFileDialogIsOpen_data();
    void progressLineEmptyWhileAFileDialogIsOpen();
    void solverInStatusBarAndAbout_data();
    void solverInStatusBarAndAbout();
    void solverLineFollowsTheSessionsSolver();
    void lineWholeWhenItFitsToThePixel();
    void buildSheetChoicesHaveTheirOwnNames();
};

// The words are fragments of the tooltip, chosen to hold the meaning, the unit or both. They are
// matched without regard to case, so the text around them may be reworded freely.
void WindowExplainsTest::everyBoxAndButtonHasItsMeaningAndUnit_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("words");
    QTest::newRow("frequency") << "Text9"
                               << "frequency, MHz";
    QTest::newRow("radius") << "Text12"
                            << "metres";
    QTest::newRow("driven half side") << "Text5"
                                      << "Half the side of the driven loop, metres";
    QTest::newRow("second half side") << "Text6"
                                      << "Half the side of the second loop, metres";
    QTest::newRow("spacing") << "Text7"
                             << "Spacing of the two loops along the boom, metres";
    QTest::newRow("forward gain") << "Text1"
                                  << "dBi";
    QTest::newRow("reverse gain") << "Text2"
                                  << "dBi";
    QTest::newRow("resistance") << "Text3"
                                << "resistance of the driven loop, ohms";
    QTest::newRow("reactance") << "Text4"
                               << "reactance of the driven loop, ohms";
    QTest::newRow("front to back") << "Text8"
                                   << "dB";
    QTest::newRow("spacing in wavelengths") << "Text11"
                                            << "wavelengths";
    QTest::newRow("Pre-calc") << "Command1"
                              << "from the frequency";
    QTest::newRow("Run once") << "Command4"
                              << "One solver run";
    QTest::newRow("Optimize X") << "Command7"
                                << "reactance is 0 ohms";
    QTest::newRow("Opt F/B") << "Command2"
                             << "reflector for the best front-to-back ratio (dB)";
    QTest::newRow("Opt F/B (dir)") << "Command3"
                                   << "director for the best front-to-back ratio (dB)";
    QTest::newRow("Opt Gain") << "Command5"
                              << "reflector for the best forward gain (dBi)";
    QTest::newRow("FB Ref All") << "Command6"
                                << "Optimize X, then Opt F/B, then";
    QTest::newRow("Gain Ref All") << "Command8"
                                  << "Optimize X, then Opt Gain, then";
    QTest::newRow("FB Dir All") << "Command9"
                                << "Optimize X, then Opt F/B (dir), then";
}

// Uses a bare MainWindow, with no fixture, no show() and no command: the tooltips must be there
// once the constructor has finished. Boxes and buttons are both looked up as QWidget by object
// name, so one test body serves both.
void WindowExplainsTest::everyBoxAndButtonHasItsMeaningAndUnit()
{
    QFETCH(QString, control);
    QFETCH(QString, words);
    MainWindow window;
    const QWidget* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget);
    QVERIFY2(widget->toolTip().contains(words, Qt::CaseInsensitive), qPrintable(widget->toolTip()));
}

void WindowExplainsTest::noBoxOrButtonWithoutATooltip()
{
    // Also catches a control added later without one.
    MainWindow window;
    // The search starts at the central widget, which leaves out the menu bar and status bar;
    // findChildren goes down through nested containers as well.
    const QWidget* form = window.centralWidget();
    QStringList bare;
    QStringList seen;
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
        // Labels, frames and other widgets are passed over. QAbstractButton takes in push buttons,
        // check boxes and radio buttons alike.
        if (!qobject_cast<const QLineEdit*>(widget) && !qobject_cast<const QAbstractButton*>(widget))
            continue;
        seen << widget->objectName();
        // Names are gathered instead of failing on the first, so one run reports all the controls
        // at fault. A control without an object name adds an empty string, which still makes the
        // list non-empty and fails the test.
        if (widget->toolTip().isEmpty())
            bare << widget->objectName();
    }
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(' ')));
    // Without this, a search that found nothing would pass. One known box and one known button
    // show that both kinds were reached.
    QVERIFY(seen.contains("Text9") && seen.contains("Command9"));
}

void WindowExplainsTest::readAsHint_data()
{
    // Typed key by key into an input box; the hint says what a command reads.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint"); // empty: the text is read whole, no hint
    QTest::newRow("comma as decimal point") << "Text9"
                                            << "14,15"
                                            << "read as 14";
    QTest::newRow("a number") << "Text9"
                              << "14.15"
                              << "";
    // Blanks at the ends do not count as unread text, unlike the blank inside the number in a
    // later row.
    QTest::newRow("blanks at the ends") << "Text9"
                                        << " 14.15 "
                                        << "";
    // 1.415E1 is 14.15 written with an exponent; the reader takes the whole of it, so there is
    // nothing to hint at.
    QTest::newRow("exponent") << "Text9"
                              << "1.415E1"
                              << "";
    QTest::newRow("unit after the number") << "Text7"
                                           << "3m"
                                           << "read as 3";
    QTest::newRow("comma in the spacing") << "Text7"
                                          << "3,5"
                                          << "read as 3";
    QTest::newRow("letters") << "Text5"
                             << "abc"
                             << "read as 0";
    // An empty box gets the hint too: a command would go on with 0, just as it does for letters.
    QTest::newRow("emptied") << "Text6"
                             << ""
                             << "read as 0";
    // Reading does not stop at the blank but skips it, giving 2.7 and not 2. The text still
    // differs from a plain number, so the hint appears.
    QTest::newRow("blank inside") << "Text5"
                                  << "2. 7"
                                  << "read as 2.7";
    // The hint writes the value with a leading zero though the text has none. The next row shows
    // that the missing zero alone, as in .0015, is no reason for a hint.
    QTest::newRow("radius with its unit") << "Text12"
                                          << ".001 m"
                                          << "read as 0.001";
    QTest::newRow("radius") << "Text12"
                            << ".0015"
                            << "";
}

// Checks three things for each row: the text stays as typed, the control's own tip still comes
// first in the tooltip, and hint and tint appear together or not at all.
void WindowExplainsTest::readAsHint()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    WindowFixture w;
    const QByteArray name = box.toLatin1();
    w.type_into(name.constData(), typed);
    QLineEdit* edit = w.box(name.constData());
    QCOMPARE(edit->text(), typed); // the text is never changed
    QVERIFY2(edit->toolTip().startsWith(control_tip(box)), qPrintable(edit->toolTip()));
    // The QColor made from a QRgb ignores the alpha part, so the comparison is with an opaque
    // colour.
    const bool tinted = base_of(edit) == QColor(QRgb(kReadAsTint));
    if (hint.isEmpty()) {
        QVERIFY2(!edit->toolTip().contains("read as"), qPrintable(edit->toolTip()));
        QVERIFY(!tinted);
    } else {
        QVERIFY2(edit->toolTip().contains(hint), qPrintable(edit->toolTip()));
        QVERIFY(tinted);
    }
}

// Follows one box from misread to well read, to show that nothing of the hint is left behind once
// the text is good.
void WindowExplainsTest::hintGoesWithTheText()
{
    WindowFixture w;
    // The untouched colour comes from another input box, and the next check makes sure it differs
    // from the tint; otherwise the comparisons below would prove nothing.
    const QColor plain = base_of(w.box("Text5"));
    QVERIFY(plain != QColor(QRgb(kReadAsTint)));
    w.type_into("Text9", QStringLiteral("14,15"));
    QVERIFY(base_of(w.box("Text9")) == QColor(QRgb(kReadAsTint)));
    w.type_into("Text9", QStringLiteral("14.15"));
    QCOMPARE(base_of(w.box("Text9")), plain);
    // Compared whole, not by a fragment: an input box read in full shows its tip, a line break and
    // the decimal point rule, with no remains of the hint.
    QCOMPARE(w.box("Text9")->toolTip(), control_tip(QStringLiteral("Text9")) + "\n" + decimal_point_rule());
    // A command's writing counts as much as typing.
    w.window.session().set_box(Box::Text7, QStringLiteral("3 m"));
    // Nothing waits between the write and this check, so the hint must be in place by the time
    // set_box returns.
    QVERIFY(w.box("Text7")->toolTip().contains(QStringLiteral("read as 3")));
}

void WindowExplainsTest::readAsIsWhatACommandReads()
{
    // "14,15" is read as 14 by Pre-calc: 37.74 / 14 = 2.69571 gives 2.696.
    WindowFixture w;
    w.type_into("Text9", QStringLiteral("14,15"));
    // The blank after 14 matters: without it, a hint such as "read as 14.15" would pass as well.
    QVERIFY(w.box("Text9")->toolTip().contains(QStringLiteral("read as 14 ")));
    w.click("Command1");
    // Reading the text as 14.15 would give 37.74 / 14.15 = 2.667 here, so the value tells which
    // number the command really used.
    QCOMPARE(w.text("Text5"), QStringLiteral("2.696"));
    // Pre-calc reads the frequency box but does not rewrite it; the hint changes neither the text
    // nor what is computed from it.
    QCOMPARE(w.text("Text9"), QStringLiteral("14,15"));
}

// The same "abc" in an input box would be tinted and read as 0. A result box is not read as input,
// so its tooltip is exactly its tip, without even the decimal point rule.
void WindowExplainsTest::resultBoxesGetNoHint()
{
    WindowFixture w;
    w.window.session().set_box(Box::Text3, QStringLiteral("abc"));
    QCOMPARE(w.box("Text3")->toolTip(), control_tip(QStringLiteral("Text3")));
    QVERIFY(base_of(w.box("Text3")) != QColor(QRgb(kReadAsTint)));
}

void WindowExplainsTest::progressNamesTheCommand_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Pre-calc, no solver run") << "Command1"
                                             << "Pre-calc";
    QTest::newRow("Run once, one run") << "Command4"
                                       << "Run once";
    QTest::newRow("FB Ref All, many runs") << "Command6"
                                           << "FB Ref All";
}

// Records the status bar's messages in order while the command runs, then checks the first, the
// last finished count and the clearing against the session's own run counter.
void WindowExplainsTest::progressNamesTheCommand()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    WindowFixture w;
    w.window.session().solver.program = fake_solver(); // quick for the long searches
    QStringList messages;
    // Connected before the click, so the opening message is caught. messageChanged also fires when
    // the message is cleared, with an empty string.
    connect(w.window.statusBar(), &QStatusBar::messageChanged, this, [&](const QString& text) { messages << text; });
    w.click(control.toLatin1().constData());
    QVERIFY2(w.failures.isEmpty(), qPrintable(w.failures.join('\n')));

    const int runs = w.window.session().runs.evaluations;
    // The checks below take the first, last and last but one entries, so two are needed. Pre-calc
    // may give just two: "Pre-calc: 0 solver runs", which is both the opening and the final count,
    // and the clearing.
    QVERIFY(messages.size() >= 2);
    QCOMPARE(messages.first(), caption + ": 0 solver runs");
    QCOMPARE(messages.last(), QString()); // cleared at the end
    // One run takes the singular, "1 solver run"; 0 and larger counts take the plural.
    const QString counted =
        runs == 1 ? caption + ": 1 solver run" : caption + QStringLiteral(": %1 solver runs").arg(runs);
    QCOMPARE(messages.at(messages.size() - 2), counted);
    // Stops before the last entry, the clearing. An empty or foreign message in the middle would
    // fail here.
    for (int i = 0; i + 1 < messages.size(); ++i)
        QVERIFY2(messages[i].startsWith(caption + ": "), qPrintable(messages[i]));
    // Makes sure the long case really is long; a search that ended after a few runs would not test
    // the counting.
    if (caption == QLatin1String("FB Ref All"))
        QVERIFY2(runs > 10, qPrintable(QString::number(runs)));
}

void WindowExplainsTest::progressLineEmptyWhileAFileDialogIsOpen_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Open File") << "actionOpenFile"
                               << "Open File";
    QTest::newRow("Save File") << "actionSaveFile"
                               << "Save File";
}

void WindowExplainsTest::progressLineEmptyWhileAFileDialogIsOpen()
{
    // The window's own file dialogs, cancelled once they show.
    QFETCH(QString, action);
    QFETCH(QString, caption);
    WindowFixture w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QStringList messages;
    connect(w.window.statusBar(), &QStatusBar::messageChanged, this, [&](const QString& text) { messages << text; });
    bool dialog_seen = false;
    // Starts as a text the status bar does not show, so the comparison with an empty string can
    // pass only if the timer looked while a dialog was up.
    QString shown_meanwhile = QStringLiteral("(not looked at)");
    // trigger() does not return until the dialog has closed, so the look and the cancel must come
    // from a timer that fires inside the dialog's own event loop.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        // Until the dialog is up, the cast gives null and the next tick tries again. This finds
        // Qt's QFileDialog widget only.
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog_seen = true;
            // Read before reject(), since closing the dialog lets the command go on and put its
            // progress line back.
            shown_meanwhile = w.window.statusBar()->currentMessage();
            dialog->reject();
        }
    });
    poll.start(20);
    w.window.findChild<QAction*>(action)->trigger();
    poll.stop();

    QVERIFY(dialog_seen);
    QCOMPARE(shown_meanwhile, QString());
    const QString zero = caption + ": 0 solver runs";
    // The count is shown when the command starts, emptied before the dialog opens, shown again
    // after it closes and emptied at the end. Cancelling adds no further message.
    QCOMPARE(messages, QStringList({zero, QString(), zero, QString()}));
    QVERIFY(w.failures.isEmpty());
}

void WindowExplainsTest::solverInStatusBarAndAbout_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("nec2c on the search path") << true;
    QTest::newRow("no solver on the search path") << false;
}

void WindowExplainsTest::solverInStatusBarAndAbout()
{
    QFETCH(bool, installed);
    // This folder becomes the whole search path, so a solver installed on the machine cannot
    // affect either row.
    QTemporaryDir bin;
    const QString solver = bin.filePath(QStringLiteral("nec2c"));
    if (installed) {
        QFile script(solver);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 0\n");
        script.close();
        // A newly written file normally has no execute permission, and without it the script would
        // not count as a program.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    // Must come before the window is built, so that the window sees this PATH. Being declared
    // after the folder, it is also destroyed first: PATH is back before the folder is removed.
    const PathSetting path(bin.path());
    MainWindow window;
    const QString expected = installed
        ? QStringLiteral("Solver: nec2c (%1)").arg(solver)
        : QStringLiteral("No NEC-2 solver found: nec2++ or nec2c is needed on the search path");

    const auto* status = window.statusBar()->findChild<QLabel*>(QStringLiteral("SolverLabel"));
    QVERIFY(status);
    // The tooltip holds the full line even where the label has to shorten it, so the exact
    // comparison is made here and the label may end up with an ellipsis.
    QCOMPARE(status->toolTip(), expected);
    QVERIFY2(status->text() == expected || status->text().contains(QChar(0x2026)), qPrintable(status->text()));
    // A progress message leaves it in place.
    window.show();
    // A status bar hides its ordinary widgets while a temporary message shows; only permanent ones
    // stay. The window is shown first because isVisible() is false for a child of a hidden window.
    window.statusBar()->showMessage(QStringLiteral("Run once: 1 solver run"));
    QVERIFY(status->isVisible());

    window.show_about();
    const AboutWindow* about = window.about_window();
    const QLabel* line = about->findChild<QLabel*>(QStringLiteral("SolverLine"));
    QVERIFY(line);
    QCOMPARE(line->toolTip(), expected);
    // Below the About label, inside the window, and whole when it fits.
    QVERIFY(line->geometry().top() > about->label()->geometry().bottom());
    // The label's geometry is in its parent's coordinates, so this comparison holds as long as the
    // label sits directly in the About window.
    QVERIFY(about->rect().contains(line->geometry()));
    // The width depends on the fonts and the temporary path, so the whole text is required only
    // where it fits.
    if (line->fontMetrics().horizontalAdvance(expected) <= line->width())
        QCOMPARE(line->text(), expected);
    QVERIFY(line->fontMetrics().height() <= line->height());
}

void WindowExplainsTest::solverLineFollowsTheSessionsSolver()
{
    WindowFixture w; // sets the real nec2c after the window was built
    // Running a command is what gives the window the occasion to show the solver set since it was
    // built; Pre-calc does so without a solver run.
    w.click("Command1");
    const auto* status = w.window.statusBar()->findChild<QLabel*>(QStringLiteral("SolverLabel"));
    QCOMPARE(status->toolTip(), QStringLiteral("Solver: nec2c (%1)").arg(real_solver()));
}

void WindowExplainsTest::lineWholeWhenItFitsToThePixel()
{
    // Solver lines of every length up to a long private folder, in the About
    // window's small font: at exactly their own advance they stay whole, and
    // a few pixels less cuts them with "…" to within the room.
    QFont small(QStringLiteral("Sans Serif"));
    small.setPointSizeF(7);
    const QFontMetrics metrics(small);
    const QString path = QStringLiteral("Solver: nec2c (/tmp/test_window_explains-gmPCbM/abcdefghijklmnop/nec2c)");
    // Starts at 12 characters, "Solver: nec2", and adds one at a time up to the full line, so many
    // different widths are tried.
    for (int length = 12; length <= path.size(); ++length) {
        const QString line = path.left(length);
        const int advance = metrics.horizontalAdvance(line);
        // The boundary case: room equal to the advance counts as enough, and a strict comparison
        // in fitted_text would fail here.
        QCOMPARE(fitted_text(metrics, line, advance), line);
        const QString cut = fitted_text(metrics, line, advance - 6);
        QVERIFY2(cut.contains(QChar(0x2026)), qPrintable(cut));
        // The width is measured with the ellipsis included, so the cut must leave room for it too.
        QVERIFY(metrics.horizontalAdvance(cut) <= advance - 6);
    }
}

void WindowExplainsTest::buildSheetChoicesHaveTheirOwnNames()
{
    // A screen reader names each box of the build sheet by the label beside it.
    WindowFixture w;
    w.window.show();
    w.window.findChild<QAction*>(QStringLiteral("actionBuildSheet"))->trigger();
    QWidget* sheet = w.window.build_sheet_window();
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    const struct {
        const char* box;
        const char* name;
    } choices[] = {{"AllowanceBox", "Joining allowance per loop"},
                   {"OverhangBox", "Spreader overhang"},
                   {"ZqBox", "Matching section Zq"},
                   {"CableVfBox", "Cable velocity factor"},
                   {"WireVfBox", "Wire velocity factor"}};
    for (const auto& choice : choices) {
        auto* box = sheet->findChild<QWidget*>(choice.box);
        QVERIFY2(box, choice.box);
        // Asks Qt's accessibility layer for what a screen reader would get, so the name is tested
        // as announced and not as a widget property.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Name), QString::fromUtf8(choice.name));
    }
    // A list box's name is its current item on Linux; its own label reaches a screen reader as one that labels it
    // (beside the group around them all).
    QAccessibleInterface* units = QAccessible::queryAccessibleInterface(sheet->findChild<QWidget*>("UnitsBox"));
    QStringList labels;
    // Each relation pairs another element with the kind of link; asking for Label keeps those that
    // label the list box.
    for (const auto& relation : units->relations(QAccessible::Label))
        labels << relation.first->text(QAccessible::Name);
    QVERIFY2(labels.contains("Units"), qPrintable(labels.join(", ")));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(WindowExplainsTest)
#include "test_window_explains.moc"
