#!/usr/bin/env bash
# Saves pictures of the main window (after start-up's Pre-calc), of the About
# window and of the Sweep and Pattern window after an Update (the solver on
# PATH does the work) as PNG files, drawn by Qt's offscreen platform: no
# display needed.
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
#include "ui/analysis_menu.h"
#include "ui/analysis_window.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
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
    const QDir out(QString::fromLocal8Bit(argv[1]));
    MainWindow window;
    prepare_main_window(window);
    bool ok = save(window, out.filePath(QStringLiteral("main-window.png")));
    window.show_about();
    ok = save(*window.about_window(), out.filePath(QStringLiteral("about-window.png"))) && ok;
    window.about_window()->close();

    AnalysisWindow* analysis = show_analysis_window(window, window.session());
    QEventLoop wait;
    QObject::connect(&analysis->engine(), &AnalysisEngine::finished, &wait, &QEventLoop::quit);
    analysis->update_analysis();
    if (analysis->engine().running())
        wait.exec();
    if (auto* status = analysis->findChild<QLabel*>(QStringLiteral("labelStatus")))
        std::printf("analysis: %s\n", qPrintable(status->text()));
    ok = save(*analysis, out.filePath(QStringLiteral("analysis-window.png"))) && ok;
    return ok ? 0 : 1;
}
CPP
cat > "$tool/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.21)
project(halvane_screenshot CXX)
set(CMAKE_CXX_STANDARD 17)
find_package(Qt6 REQUIRED COMPONENTS Widgets Charts)
add_executable(grab grab.cpp)
target_include_directories(grab PRIVATE "$root/src")
target_link_libraries(grab PRIVATE "$build/libhalvane_ui.a" "$build/libhalvane_core.a" Qt6::Widgets Qt6::Charts)
CMAKE
cmake -S "$tool" -B "$tool/build" >/dev/null
cmake --build "$tool/build" >/dev/null

# The working directory is where start-up's Pre-calc runs; keep it out of the tree.
cd "$out"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$tool/build/grab" "$out"
