#pragma once

class MainWindow;

// Readies the main window as the program opens it: centred on the screen,
// with the Pre-calc dimensions of the initial frequency in its boxes. The
// window stays hidden.
void prepare_main_window(MainWindow& window);

// The program's start: prepares the main window behind the About window,
// shown as a splash, and brings the main window up 1.5 s later.
void start_up(MainWindow& window);

inline constexpr int kSplashMilliseconds = 1500;
