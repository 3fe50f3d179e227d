// The form as drawn: every control with its caption or initial text at its
// place, the client size, the menu, and no caption cut off.
#include "model/box_table.h"
#include "ui/main_menu.h"
#include "ui/twips.h"
#include "ui/wrapping_button.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QtTest>

namespace {

// Compares the built form with a table of positions in twips, then checks what the table cannot
// express: accessible names, the fixed client size, the menu entries, and captions that fit
// without running into their neighbours. Expected sizes are converted at the window's own logical
// DPI, so the same numbers serve on displays of different density. Labels may be wider than the
// table says; a separate test limits how far they may spread. The last test needs no window and
// sizes two buttons by hand.
int dpi_of(const MainWindow& window)
{
    return window.logicalDpiX();
}

// The text a control shows: a label's or button's caption, a box's text, a frame's title.
QString shown_text(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    // A widget of some other class gives an empty text, so it passes only in rows that expect no
    // text.
    return {};
}

} // namespace

// Qt Test runs the private slots in the order declared here; one ending in _data supplies the rows
// for the slot it is named after.
class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void controlAtItsPlace_data();
    void controlAtItsPlace();
    void clientSizeIsFixedAndProgressBelowIt();
    void boxesAreNamedByTheirLabels();
    void menus();
    void noCaptionIsCutOff();
    void widenedLabelsKeepClearOfOtherControls();
    void narrowButtonShrinksItsCaptionOnlyWhenWrappingIsNotEnough();
};

void WindowLayoutTest::controlAtItsPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips"); // x, y, width, height
    // The control's name doubles as the row's tag, so a single control can be run alone, as in
    // controlAtItsPlace:Text9. The rectangle stays in twips until the test knows the DPI.
    const auto row = [](const char* name, const char* frame, const char* text, int x, int y, int w, int h) {
        QTest::newRow(name) << name << frame << text << QRect(x, y, w, h);
    };
    // Places are relative to the parent named in the second column. Frame1 ends at 120 + 4455 =
    // 4575 and Frame2 starts at 4680, a gap of 105 twips; Frame2 ends at 9135, which leaves 120 of
    // the client's 9255.
    row("Frame1", "Client", "Input Parameters", 120, 120, 4455, 3495);
    row("Frame2", "Client", "Results", 4680, 120, 4455, 3495);
    row("Label1", "Frame1", "Frequency Mhz", 1680, 240, 1215, 255);
    row("Text9", "Frame1", "14.15", 1680, 480, 1215, 375);
    row("Label2", "Frame1", "Wire Radius m", 3120, 240, 1215, 255);
    row("Text12", "Frame1", ".001", 3120, 480, 1095, 375);
    row("Label3", "Frame1", "DE Side (Half Length)", 1680, 1200, 1815, 255);
    row("Text5", "Frame1", "2.668", 1680, 1440, 1935, 375);
    row("Label4", "Frame1", "REF Side (Half Length)", 1680, 1920, 1815, 255);
    row("Text6", "Frame1", "2.8154", 1680, 2160, 1935, 375);
    row("Label5", "Frame1", "Spacing", 1680, 2640, 1815, 255);
    row("Text7", "Frame1", "3", 1680, 2880, 1935, 375);
    row("Command1", "Frame1", "Pre-calc", 120, 480, 1215, 375);
    row("Command4", "Frame1", "Run once", 120, 960, 1215, 375);
    row("Command7", "Frame1", "Optimize X", 120, 1440, 1215, 375);
    row("Command2", "Frame1", "Opt F/B", 120, 1920, 1215, 375);
    row("Command3", "Frame1", "Opt F/B (dir)", 120, 2400, 1215, 375);
    row("Command5", "Frame1", "Opt Gain", 120, 2880, 1215, 375);
    // These three are about half as wide as the other buttons: 615 twips are 41 pixels at 96 DPI,
    // against 81 for 1215, so their captions depend most on wrapping.
    row("Command6", "Frame1", "FB Ref All", 3720, 1440, 615, 495);
    row("Command8", "Frame1", "Gain Ref All", 3720, 2160, 615, 495);
    row("Command9", "Frame1", "FB Dir All", 3720, 2880, 615, 495);
    row("Label6", "Frame2", "Forward Gain", 240, 360, 1815, 255);
    row("Text1", "Frame2", "", 240, 600, 1815, 375);
    row("Label7", "Frame2", "Reverse Gain", 240, 1080, 1815, 255);
    row("Text2", "Frame2", "", 240, 1320, 1815, 375);
    row("Label8", "Frame2", "Resistance", 240, 1800, 1815, 255);
    row("Text3", "Frame2", "", 240, 2040, 1815, 375);
    row("Label9", "Frame2", "Reactance", 240, 2520, 1815, 255);
    row("Text4", "Frame2", "", 240, 2760, 1815, 375);
    row("Label10", "Frame2", "Front to Back Ratio", 2400, 360, 1815, 255);
    row("Text8", "Frame2", "", 2400, 600, 1815, 375);
    row("Label11", "Frame2", "Spacing WL", 2400, 1800, 1095, 255);
    row("Text11", "Frame2", "", 2400, 2040, 1095, 375);
    row("SegmentWarning", "Frame2", "", 2400, 2520, 1815, 855);
}

void WindowLayoutTest::controlAtItsPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, frame);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    MainWindow window;
    const int dpi = dpi_of(window);
    auto* widget = window.findChild<QWidget*>(name);
    QVERIFY(widget);
    // Checked before the position, because pos() is relative to the parent and means nothing in
    // the wrong frame.
    QCOMPARE(widget->parentWidget()->objectName(), frame);
    QCOMPARE(shown_text(widget), text);
    // A twip is 1/1440 inch, so at 96 DPI 15 twips make one pixel: a box of 1215 x 375 is expected
    // at 81 x 25 pixels.
    const QRect expected = twips_rect(twips.x(), twips.y(), twips.width(), twips.height(), dpi);
    QCOMPARE(widget->pos(), expected.topLeft());
    QCOMPARE(widget->height(), expected.height());
    // Labels may be wider than drawn (see widenedLabelsKeepClearOfOtherControls).
    if (qobject_cast<QLabel*>(widget))
        QVERIFY(widget->width() >= expected.width());
    else
        QCOMPARE(widget->width(), expected.width());
}

void WindowLayoutTest::boxesAreNamedByTheirLabels()
{
    // What a screen reader announces for each input and result box: its
    // label's caption, not the title of the frame it sits in.
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const BoxInfo& info : box_table()) {
        auto* box = window.findChild<QLineEdit*>(box_name(info.box));
        QVERIFY2(box, qPrintable(box_name(info.box)));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(info.caption));
        // The label beside it leads to it.
        bool labelled = false;
        // The accessible name alone could have been set on the box directly. The buddy link is
        // checked as well, since it is what lets a label's mnemonic move the focus to its box.
        for (const QLabel* label : window.findChildren<QLabel*>())
            labelled = labelled || (label->buddy() == box && label->text() == QString::fromUtf8(info.caption));
        QVERIFY2(labelled, info.caption);
    }
}

void WindowLayoutTest::clientSizeIsFixedAndProgressBelowIt()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Halvane"));
    const QWidget* client = window.centralWidget();
    // At 96 DPI this is 617 x 250 pixels.
    QCOMPARE(client->size(), twips_size(9255, 3750, dpi_of(window)));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    // The status bar, where progress shows, lies wholly below the form.
    window.statusBar()->showMessage(QStringLiteral("Working: 123 solver runs"));
    QVERIFY(window.statusBar()->isVisible());
    // bottom() is the last row of pixels inside the client, so a bar that starts on the very next
    // row passes.
    QVERIFY(window.statusBar()->geometry().top() > client->geometry().bottom());
    // Measured again with a message showing, because the status bar must not take its height from
    // the form.
    QCOMPARE(client->size(), twips_size(9255, 3750, dpi_of(window)));
}

void WindowLayoutTest::menus()
{
    MainWindow window;
    QStringList titles;
    QStringList items;
    for (QAction* menu : window.menuBar()->actions()) {
        titles << without_mnemonic(menu->text());
        // Separators are left out, so moving one goes unnoticed, while adding, renaming or
        // reordering an entry changes the list compared below.
        for (QAction* item : menu->menu()->actions())
            if (!item->isSeparator())
                items << item->objectName() + '=' + without_mnemonic(item->text());
    }
    QCOMPARE(titles, QStringList({"File", "Analysis", "Help"}));
    QCOMPARE(items,
             QStringList({"actionOpenFile=Open File", "actionSaveFile=Save File", "actionExport=Export…",
                          "actionQuit=Quit", "actionBuildSheet=Build Sheet…", "actionSweepPattern=Sweep and Pattern…",
                          "actionDesignForBand=Design for Band…", "actionDesignForBands=Design for Bands…",
                          "actionTolerance=Tolerance…", "actionAbout=About"}));
}

void WindowLayoutTest::noCaptionIsCutOff()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto labels = window.centralWidget()->findChildren<QLabel*>();
    // Without the count, the loop would pass just as well if no labels were found.
    QCOMPARE(labels.size(), 12); // eleven captions and the segment warning
    for (const QLabel* label : labels) {
        // Measured without word wrap, so a caption has to fit the label's width as it is written.
        const QSize needed = label->fontMetrics().size(0, label->text());
        QVERIFY2(needed.width() <= label->contentsRect().width() && needed.height() <= label->contentsRect().height(),
                 qPrintable(label->text()));
    }
    const auto buttons = window.centralWidget()->findChildren<WrappingButton*>();
    QCOMPARE(buttons.size(), 9);
    for (const WrappingButton* button : buttons) {
        const QRect area = button->caption_rect();
        // The caption is wrapped here with the button's own font, area and flags, so the
        // measurement follows whatever size the button settled on.
        const QRect needed =
            QFontMetrics(button->caption_font()).boundingRect(area, WrappingButton::kCaptionFlags, button->text());
        QVERIFY2(area.contains(needed), qPrintable(button->text()));
        // Needed besides the check above: a caption area larger than the button would hold the
        // text and still be clipped.
        QVERIFY2(button->rect().contains(area), qPrintable(button->text()));
    }
}

void WindowLayoutTest::widenedLabelsKeepClearOfOtherControls()
{
    MainWindow window;
    // Label1 ends at 240 + 255 = 495 twips while Text9 below it starts at 480; those 15 twips, one
    // pixel at 96 DPI, are the overlap allowed.
    const int overlap = twips_to_pixels(15, dpi_of(window)); // label over its box, as drawn
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        const QWidget* frame = label->parentWidget();
        // Clear of the frame's border line.
        const int border = frame->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        QVERIFY2(label->x() >= border && label->geometry().right() < frame->width() - border,
                 qPrintable(label->text()));
        // Only direct children, because geometry() is relative to the parent and these share the
        // label's coordinates.
        for (const QWidget* other : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other == label)
                continue;
            const QRect common = label->geometry() & other->geometry();
            // Only a text box may be overlapped, and only by that thin strip; touching a button
            // fails at once. Label3 ends at 3495 across and 1455 down, and Command6 starts at 3720
            // and 1440, so the label can widen by at most 225 twips, 15 pixels at 96 DPI, before
            // they meet.
            QVERIFY2(common.isEmpty() || (qobject_cast<const QLineEdit*>(other) && common.height() <= overlap),
                     qPrintable(label->text() + " overlaps " + other->objectName()));
        }
    }
}

void WindowLayoutTest::narrowButtonShrinksItsCaptionOnlyWhenWrappingIsNotEnough()
{
    WrappingButton roomy(QStringLiteral("Gain Ref All"));
    roomy.resize(200, 60);
    // With room to spare the caption keeps the button's font size.
    QCOMPARE(roomy.caption_font().pointSizeF(), roomy.font().pointSizeF());

    WrappingButton cramped(QStringLiteral("Gain Ref All"));
    cramped.resize(30, 20);
    QVERIFY(cramped.caption_font().pointSizeF() < cramped.font().pointSizeF());
    const QRect area = cramped.caption_rect();
    const QRect needed =
        QFontMetrics(cramped.caption_font()).boundingRect(area, WrappingButton::kCaptionFlags, cramped.text());
    // Shrinking may stop at 5 points: down there the caption may overflow, but at any larger size
    // it has to fit.
    QVERIFY(cramped.caption_font().pointSizeF() <= 5.0 || area.contains(needed));
}

// Supplies main() with its application object. The moc file is included below because the Q_OBJECT
// class is defined in a source file, not a header.
QTEST_MAIN(WindowLayoutTest)
#include "test_window_layout.moc"
