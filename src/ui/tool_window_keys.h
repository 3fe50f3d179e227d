#pragma once

class QWidget;

// Escape and the desktop's Close keys (Ctrl+W) close the window, as they
// close a dialog. Escape counts only when no control of the window takes it:
// an open list or menu closes first.
void add_close_keys(QWidget& window);
