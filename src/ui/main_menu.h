#pragma once

#include <QString>

class MainWindow;

// The main window's menu bar: every menu and item with its mnemonic (Alt+F,
// then O), the standard shortcuts, and F10 to open the first menu. Open,
// Save, Quit and the tool windows' items answer their shortcuts in every
// window of the program, not only in the main one.
void build_main_menu(MainWindow& window);

// A caption as a person reads it: "&Open File" is "Open File", "&&" one "&".
QString without_mnemonic(const QString& caption);
