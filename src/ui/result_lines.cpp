/*
 * Makes, shows and fills the label and table widgets of result views, keeping no state of its own
 * between calls.
 */
#include "ui/result_lines.h"

#include <QLabel>
#include <QTableWidget>

QLabel* result_line(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void show_line(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

void fill_result_table(QTableWidget* table, const QList<QStringList>& rows)
{
    table->clear();
    // rows must hold at least the header row, since front() on an empty list is undefined.
    table->setColumnCount(int(rows.front().size()));
    table->setHorizontalHeaderLabels(rows.front());
    table->setRowCount(int(rows.size() - 1));
    for (int i = 1; i < rows.size(); ++i)
        for (int c = 0; c < rows[i].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[i][c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item; list row 1 lands in table row 0.
            table->setItem(i - 1, c, item);
        }
}
