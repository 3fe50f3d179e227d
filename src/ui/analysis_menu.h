#pragma once

class AnalysisWindow;
class QMainWindow;
class QMenu;
struct Session;

// Adds "Sweep and Pattern…" (Ctrl+Shift+A) to the window's Analysis menu.
void add_sweep_and_pattern(QMainWindow& window, QMenu& menu, Session& session);

// The window's one analysis window, made on first use, shown and raised.
AnalysisWindow* show_analysis_window(QMainWindow& window, Session& session);
