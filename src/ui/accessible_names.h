#pragma once

class QLabel;
class QWidget;

// Lets assistive technology read the program's windows: combo boxes by their
// labels (see AccessibleCombo), and the tool windows (Sweep and Pattern,
// Design for Band, Build Sheet, About) as windows, not as anonymous panes.
// Installed once; later calls do nothing.
void install_accessible_names();

// The label names the input: for the keyboard (its mnemonic focuses the
// input) and for assistive technology, the text of an editable combo box too.
void name_by_label(QLabel* label, QWidget* input);
