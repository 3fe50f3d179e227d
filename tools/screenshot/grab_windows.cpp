// Opens the program's windows as the program does and saves a picture of
// each: the main window after start-up's Pre-calc and with a frequency text
// read as 14, the About window, the build sheet in metres and in feet and
// inches (with its PDF), and the Sweep and Pattern window after an Update.
// The solver on PATH does the work. Run by tools/screenshot.sh.
#include "commands/basic_commands.h"
#include "ui/analysis_window.h"
#include "ui/build_sheet_window.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QStandardPaths>
#include <cstdio>

static bool save(QWidget& window, const QString& path)
{
    window.show();
    QApplication::processEvents();
    const bool ok = window.grab().save(path);
    std::printf("%s %s (%dx%d)\n", ok ? "saved" : "could not save", qPrintable(path), window.width(), window.height());
    return ok;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: grab_windows OUTPUT_FOLDER\n");
        return 2;
    }
    // Switching the sheet's units below must not change the user's kept choice.
    QStandardPaths::setTestModeEnabled(true);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    MainWindow window;
    window.runner().show_failure = [](const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); };
    prepare_main_window(window);
    bool ok = save(window, out.filePath(QStringLiteral("main-window.png")));
    window.show_about();
    ok = save(*window.about_window(), out.filePath(QStringLiteral("about-window.png"))) && ok;
    window.about_window()->close();

    window.run(QStringLiteral("Run once"), run_once);
    window.show_build_sheet();
    BuildSheetWindow& sheet = *window.build_sheet_window();
    sheet.set_units(LengthUnits::Metres);
    ok = save(sheet, out.filePath(QStringLiteral("build-sheet-metres.png"))) && ok;
    sheet.set_units(LengthUnits::FeetInches);
    ok = save(sheet, out.filePath(QStringLiteral("build-sheet-feet-inches.png"))) && ok;
    // The same sheet as its PDF, to look at with any PDF viewer.
    const QString pdf = out.filePath(QStringLiteral("build-sheet-feet-inches.pdf"));
    sheet.choose_pdf_file = [&pdf](const QString&) { return pdf; };
    sheet.show_failure = [&ok](const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        ok = false;
    };
    sheet.save_pdf();
    std::printf("saved %s\n", qPrintable(pdf));
    sheet.close();

    AnalysisWindow* analysis = window.show_analysis();
    QEventLoop wait;
    QObject::connect(&analysis->engine(), &AnalysisEngine::finished, &wait, &QEventLoop::quit);
    analysis->update_analysis();
    if (analysis->engine().running())
        wait.exec();
    if (auto* status = analysis->findChild<QLabel*>(QStringLiteral("labelStatus")))
        std::printf("analysis: %s\n", qPrintable(status->text()));
    ok = save(*analysis, out.filePath(QStringLiteral("analysis-window.png"))) && ok;
    analysis->close();

    // A frequency typed with a comma: the box is tinted, its text read as 14.
    window.session().set_box(Box::Text9, QStringLiteral("14,15"));
    ok = save(window, out.filePath(QStringLiteral("main-window-read-as.png"))) && ok;
    return ok ? 0 : 1;
}
