#pragma once

#include <QSize>

class QWidget;

// Moves a top-level window to the middle of its screen:
// left = (screen width - window width) / 2, top likewise.
void centre_on_screen(QWidget& window);

// Gives a tool window the size it would like, cut down to what the screen
// of its owner (the window it belongs to) has free, frame included, and
// places it wholly on that screen, over its owner's middle where there is
// room. A window smaller than its layout's least size cannot be had; the
// windows keep that least size below 1024 x 700 by scrolling.
void fit_on_screen(QWidget& window, QSize wanted);
