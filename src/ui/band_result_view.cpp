/*
 * Turns a finished band design into four lines of text, a table and an Apply button. The
 * constructor builds the widgets and ends in clear(), so the view starts out empty; show_result()
 * then replaces all of it. Both keep has_result_ in step with what is on show, and set_can_apply()
 * consults it. A click on Apply only emits apply_requested; the boxes are filled elsewhere.
 */
#include "ui/band_result_view.h"
#include "ui/result_lines.h"

#include "band/band_text.h"
#include "base/number_forms.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

BandResultView::BandResultView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    verdict_ = result_line("labelVerdict", this);
    design_ = result_line("labelDesign", this);
    worst_ = result_line("labelWorst", this);
    before_ = result_line("labelBefore", this);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("tableBand"));
    table_->setAccessibleName(QStringLiteral("Figures across the band"));
    table_->setTabKeyNavigation(false); // Tab goes on to the button, as in every other view
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    apply_ = new QPushButton(QStringLiteral("&Apply to the main window"), this);
    apply_->setObjectName(QStringLiteral("buttonApply"));
    apply_->setToolTip(QStringLiteral("Puts the three lengths, the band's centre and the wire radius into the main "
                                      "window's boxes."));
    connect(apply_, &QPushButton::clicked, this, &BandResultView::apply_requested);
    for (QLabel* label : {verdict_, design_, worst_, before_})
        layout->addWidget(label);
    layout->addWidget(table_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply_);
    layout->addLayout(buttons);
    clear();
}

void BandResultView::clear()
{
    has_result_ = false;
    for (QLabel* label : {verdict_, design_, worst_, before_})
        show_line(label, QString());
    // QTableWidget::clear() empties cells and headers but keeps the table's size, so the counts go
    // to zero too; otherwise a blank grid would stay.
    table_->clear();
    table_->setRowCount(0);
    table_->setColumnCount(0);
    apply_->setEnabled(false);
}

void BandResultView::show_result(const BandDesignResult& r)
{
    const QuadDesign& d = r.design;
    show_line(verdict_, verdict_text(r));
    show_line(design_,
              QStringLiteral("Design at %1 MHz: %2 (%3 λ), evaluated %4.")
                  .arg(QString::number(d.frequency, 'f', 3), band_design_text(d),
                       QString::number(d.spacing / d.wavelength(), 'f', 3), band_installation_text(r.input, true)));
    show_line(worst_, QStringLiteral("This design: %1.").arg(worst_values_text(r.figures)));
    // Three cases: the earlier model's computed figures; failing those, the reason in
    // before_problem; with neither, the empty text that clear() uses, so no previous result's line
    // is left behind.
    if (r.has_before && r.before_figures.computed)
        show_line(before_,
                  QStringLiteral("The model before (%1): %2.")
                      .arg(band_design_text(r.before), worst_values_text(r.before_figures)));
    else
        show_line(before_,
                  r.before_problem.isEmpty() ? QString() : QStringLiteral("The model before: ") + r.before_problem);

    fill_result_table(table_, band_table(r));
    has_result_ = true;
    apply_->setEnabled(true);
}

// Permission alone is not enough: without a result the button stays disabled. show_result()
// enables it by itself, so a refusal has to be given again after a new result.
void BandResultView::set_can_apply(bool can_apply)
{
    apply_->setEnabled(can_apply && has_result_);
}
