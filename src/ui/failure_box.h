#pragma once

class QString;
class QWidget;

// The message box that tells the user why something failed, titled with the
// caption of the window it belongs to, in every window alike.
void show_failure_box(QWidget* window, const QString& message);
