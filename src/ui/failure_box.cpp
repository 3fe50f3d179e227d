/*
 * Shows a modal error message and returns once it is dismissed; `window` must not be null.
 */
#include "ui/failure_box.h"

#include <QMessageBox>

void show_failure_box(QWidget* window, const QString& message)
{
    QMessageBox::critical(window, window->window()->windowTitle(), message);
}
