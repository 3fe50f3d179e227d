/*
 * Lays out a verdict line, a table, resonance lines and an Apply button in one column and switches
 * them between two states. clear() empties the texts and the table and disables Apply;
 * show_result() fills them and enables it. The result itself is not kept here: a click only emits
 * apply_requested(), so the receiver must have the result at hand to apply it.
 */
#include "ui/nest_result_view.h"
#include "ui/result_lines.h"

#include "ui/nest_result_text.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

NestResultView::NestResultView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    verdict_ = result_line("labelVerdict", this);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("tableBands"));
    table_->setAccessibleName(QStringLiteral("Figures of each band before and after"));
    table_->setTabKeyNavigation(false); // Tab goes on to the button, as in every other view
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setMinimumHeight(120);
    table_->setToolTip(QStringLiteral("Each band before (its own design, mounted with the others) and after the design "
                                      "of all bands together. The reference is what the band's reflector alone, "
                                      "re-tuned with the others present, reaches when every band's Pre-calc loops "
                                      "are mounted together: the yardstick the design is measured by."));
    resonances_ = result_line("labelResonances", this);
    apply_ = new QPushButton(QStringLiteral("&Apply to the main window"), this);
    apply_->setObjectName(QStringLiteral("buttonApply"));
    apply_->setToolTip(QStringLiteral("Puts the whole antenna, every band's loops, into the main window; its boxes "
                                      "show one band's driven loop and reflector."));
    connect(apply_, &QPushButton::clicked, this, &NestResultView::apply_requested);
    layout->addWidget(verdict_);
    layout->addWidget(table_, 1);
    layout->addWidget(resonances_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply_);
    layout->addLayout(buttons);
    // Comes last because clear() uses all four widgets, which must exist by then; it starts the
    // view empty with Apply disabled.
    clear();
}

void NestResultView::clear()
{
    show_line(verdict_, QString());
    show_line(resonances_, QString());
    // QTableWidget::clear() drops the items and headers but keeps the row and column counts, so
    // both are set to zero as well.
    table_->clear();
    table_->setRowCount(0);
    table_->setColumnCount(0);
    apply_->setEnabled(false);
}

void NestResultView::show_result(const NestResult& result)
{
    show_line(verdict_, nest_verdict_text(result));
    fill_result_table(table_, nest_table(result));
    // With no resonance lines the join gives an empty string, and show_line() then hides the
    // label.
    show_line(resonances_, resonance_lines(result).join(u'\n'));
    apply_->setEnabled(true);
}
