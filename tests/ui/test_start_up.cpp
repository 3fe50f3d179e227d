// Start-up with its splash, and the About window.
#include "ui/about_window.h"
#include "ui/start_up.h"
#include "ui/twips.h"
#include "window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

QList<AboutWindow*> open_about_windows()
{
    QList<AboutWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<AboutWindow*>(widget); about && about->isVisible())
            found << about;
    return found;
}

// How far a window is from the middle of its screen, per the centring rule.
QPoint off_centre(const QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    return window.pos()
        - QPoint(screen.x() + (screen.width() - window.width()) / 2,
                 screen.y() + (screen.height() - window.height()) / 2);
}

void trigger_about(MainWindow& window)
{
    window.findChild<QAction*>(QStringLiteral("actionAbout"))->trigger();
}

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void splashThenTheCentredMainWindow();
    void aboutWindow();
    void aboutTwiceGivesOneWindow();
    void aboutIsNotModal();
    void clickOnTheLabelClosesAbout();
};

void StartUpTest::splashThenTheCentredMainWindow()
{
    MainWindow window;
    start_up(window);
    // The splash lasts one and a half seconds: a one-shot timer brings the
    // window up (its interval is checked, not the time a loaded machine took).
    auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 1500);

    // Behind the splash the window is ready, Pre-calc values in its boxes.
    QVERIFY(!window.isVisible());
    QCOMPARE(open_about_windows().size(), 1);
    const Session& session = window.session();
    QCOMPARE(session.box(Box::Text5), QStringLiteral("2.667"));
    QCOMPARE(session.box(Box::Text6), QStringLiteral("2.816"));
    QCOMPARE(session.box(Box::Text7), QStringLiteral("3.001"));
    QCOMPARE(session.box(Box::Text11), QStringLiteral("0.142"));
    QCOMPARE(session.m.vv_res, 1.0001);
    QCOMPARE(session.folder.path, QDir::currentPath());

    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 5000);
    QVERIFY(!timer->isActive());
    QTRY_VERIFY(open_about_windows().isEmpty());
    QTRY_VERIFY(!window.about_window()); // closed and gone
    QCOMPARE(off_centre(window), QPoint(0, 0));
}

void StartUpTest::aboutWindow()
{
    MainWindow window;
    trigger_about(window);
    AboutWindow* about = window.about_window();
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About Halvane"));
    const int dpi = about->logicalDpiY();
    // 4260 x 2025 twips hold the label and the solver line; the Close button has a row under them.
    const QSize specified = twips_size(4260, 2025, dpi);
    QCOMPARE(about->width(), specified.width());
    QCOMPARE(about->close_button()->geometry().top(), specified.height());
    QVERIFY(about->height() > about->close_button()->geometry().bottom());
    QCOMPARE(off_centre(*about), QPoint(0, 0));

    const QLabel* label = about->label();
    QCOMPARE(label->geometry(), twips_rect(120, 120, 3975, 1695, dpi));
    QCOMPARE(label->text(),
             QStringLiteral("\nHalvane\nVersion 1.1 Beta\nNEC2++ Halvane Tool\n"
                            "               \nSource Code By\n"
                            "Halvane developers\nHalvane Project\n"));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pointSizeF(), 8.25);
    QCOMPARE(label->font().styleHint(), QFont::SansSerif);
    // Every line shows; the empty first and last lines, centred alike, may run over.
    const QRect needed =
        label->fontMetrics().boundingRect(label->contentsRect(), Qt::AlignCenter, label->text().trimmed());
    QVERIFY(label->contentsRect().contains(needed));
}

void StartUpTest::aboutTwiceGivesOneWindow()
{
    MainWindow window;
    trigger_about(window);
    AboutWindow* first = window.about_window();
    trigger_about(window);
    QCOMPARE(window.about_window(), first);
    QCOMPARE(open_about_windows(), QList<AboutWindow*>{first});
}

void StartUpTest::aboutIsNotModal()
{
    WindowFixture w;
    w.window.show();
    trigger_about(w.window);
    QVERIFY(!w.window.about_window()->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    // The main window goes on taking input while About is open.
    w.click("Command1");
    QCOMPARE(w.text("Text5"), QStringLiteral("2.667"));
    QCOMPARE(open_about_windows().size(), 1);
}

void StartUpTest::clickOnTheLabelClosesAbout()
{
    MainWindow window;
    trigger_about(window);
    QTest::mouseClick(window.about_window()->label(), Qt::LeftButton);
    QVERIFY(open_about_windows().isEmpty());
    QTRY_VERIFY(!window.about_window());
    // A new one can be opened afterwards.
    trigger_about(window);
    QCOMPARE(open_about_windows().size(), 1);
}

QTEST_MAIN(StartUpTest)
#include "test_start_up.moc"
