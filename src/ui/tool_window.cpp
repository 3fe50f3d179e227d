/*
 * Applies the set-up common to tool windows to one the caller already built; the size is fitted
 * last, once the scrolled content is in place.
 */
#include "ui/tool_window.h"

#include "ui/screen_placement.h"
#include "ui/scrolled_window.h"
#include "ui/tool_window_keys.h"

#include <QWidget>

void lay_out_tool_window(QWidget& window, const char* name, const QString& title, std::initializer_list<QWidget*> parts,
                         QSize wanted)
{
    window.setObjectName(QString::fromLatin1(name));
    add_close_keys(window);
    window.setWindowTitle(title + QStringLiteral(" - Halvane"));
    set_scrolled_content(window, parts);
    fit_on_screen(window, wanted);
}
