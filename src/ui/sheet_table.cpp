#include "ui/sheet_table.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>

namespace {

// The most of the table's width the label column takes.
constexpr double kLabelShareOfTable = 0.4;

// The label column as wide as its labels, at most its share of the table;
// then every row as high as its wrapped texts.
void fit(QTableWidget* table)
{
    table->resizeColumnToContents(0);
    const int share = int(table->viewport()->width() * kLabelShareOfTable);
    if (share > 0 && table->columnWidth(0) > share)
        table->setColumnWidth(0, share);
    table->resizeRowsToContents();
}

} // namespace

void fill_sheet_table(QTableWidget* table, const QList<SheetSection>& sections)
{
    int rows = 0;
    for (const SheetSection& section : sections)
        rows += 1 + int(section.rows.size());
    table->setRowCount(rows);
    int row = 0;
    for (const SheetSection& section : sections) {
        auto* heading = new QTableWidgetItem(section.title);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setBackground(table->palette().alternateBase());
        auto* beside = new QTableWidgetItem;
        beside->setBackground(table->palette().alternateBase());
        table->setItem(row, 0, heading);
        table->setItem(row++, 1, beside);
        for (const SheetRow& line : section.rows) {
            table->setItem(row, 0, new QTableWidgetItem(line.label));
            table->setItem(row++, 1, new QTableWidgetItem(line.value));
        }
    }
    fit(table);
}

namespace {

class SheetTableFit : public QObject {
public:
    explicit SheetTableFit(QTableWidget* table) : QObject(table), table_(table) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After the header has stretched its last section to the new width.
        if (event->type() == QEvent::Resize && watched == table_->viewport())
            QMetaObject::invokeMethod(
                this, [this] { fit(table_); }, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget* table_;
};

} // namespace

void keep_sheet_table_fitted(QTableWidget* table)
{
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    auto* fit = new SheetTableFit(table);
    table->viewport()->installEventFilter(fit);
}
