#pragma once

class QWidget;

// The main window's client area: the "Input Parameters" and "Results" frames
// with their labels, the eleven text boxes (named Text1 ... Text12, holding
// their initial texts) and the nine buttons (Command1 ... Command9), placed
// by their twips at the given logical DPI.
QWidget* build_main_form(QWidget* parent, int dpi);
