#pragma once

#include <QSize>
#include <QString>
#include <initializer_list>

class QWidget;

// Makes a window of the main window's a tool window as they all are: named
// (for tests), titled "<title> - Halvane", closed by Escape and Ctrl+W, its
// parts one under the other in a scroll area, and the size it would like
// cut to the screen it opens on.
void lay_out_tool_window(QWidget& window, const char* name, const QString& title, std::initializer_list<QWidget*> parts,
                         QSize wanted);
