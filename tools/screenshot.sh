#!/usr/bin/env bash
# Saves pictures of the main window (after start-up's Pre-calc, and with a
# frequency box whose text is read as 14), of the About window and of the build
# sheet (after one solver run, when a solver is found) in metres and in feet and
# inches, as PNG files drawn by Qt's offscreen platform: no display needed. The
# feet-and-inches sheet is also saved as its PDF.
#
#   tools/screenshot.sh [OUTPUT_FOLDER]
#
# BUILD_DIR picks the build folder (default build-ui); it is configured and
# built when needed. QT_FONT_DPI=144 (for instance) draws at another scaling.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build-ui}"
out="${1:-$build/screenshots}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target halvane_ui -j "$(nproc)" >/dev/null

# A tiny program that opens the windows as the program does and grabs them.
tool="$build/screenshot-tool"
mkdir -p "$tool"
cat > "$tool/grab.cpp" <<'CPP'
#include "model/basic_commands.h"
#include "ui/build_sheet_window.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

static bool save(QWidget& window, const QString& path)
{
    window.show();
    QApplication::processEvents();
    const bool ok = window.grab().save(path);
    std::printf("%s %s (%dx%d)\n", ok ? "saved" : "could not save", qPrintable(path),
                window.width(), window.height());
    return ok;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Switching the sheet's units below must not change the user's kept choice.
    QStandardPaths::setTestModeEnabled(true);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    MainWindow window;
    window.runner().show_failure = [](const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    };
    prepare_main_window(window);
    bool ok = save(window, out.filePath(QStringLiteral("main-window.png")));
    window.show_about();
    ok = save(*window.about_window(), out.filePath(QStringLiteral("about-window.png"))) && ok;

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

    // A frequency typed with a comma: the box is tinted, its text read as 14.
    window.session().set_box(Box::Text9, QStringLiteral("14,15"));
    ok = save(window, out.filePath(QStringLiteral("main-window-read-as.png"))) && ok;
    return ok ? 0 : 1;
}
CPP
cat > "$tool/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.21)
project(halvane_screenshot CXX)
set(CMAKE_CXX_STANDARD 17)
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
add_executable(grab grab.cpp)
target_include_directories(grab PRIVATE "$root/src")
target_link_libraries(grab PRIVATE "$build/libhalvane_ui.a" "$build/libhalvane_core.a" Qt6::Widgets Qt6::PrintSupport)
CMAKE
cmake -S "$tool" -B "$tool/build" >/dev/null
cmake --build "$tool/build" >/dev/null

# The working directory is where start-up's Pre-calc runs; keep it out of the tree.
cd "$out"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$tool/build/grab" "$out"
