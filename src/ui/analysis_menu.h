#pragma once

class AnalysisWindow;
class QMainWindow;
struct Session;

// Adds "Sweep and Pattern…" (Ctrl+Shift+A) to the window's Analysis menu,
// making the menu, before Help, when it is not there yet.
void add_sweep_and_pattern(QMainWindow& window, Session& session);

// The window's one analysis window, made on first use, shown and raised.
AnalysisWindow* show_analysis_window(QMainWindow& window, Session& session);
