#pragma once

class QWidget;

// Moves a top-level window to the middle of its screen:
// left = (screen width - window width) / 2, top likewise.
void centre_on_screen(QWidget& window);
