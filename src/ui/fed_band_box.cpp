/*
 * Lets the user pick one of the antenna's bands in a labelled combo box. Each item carries its
 * band's frequency as data, and its index is the band's index in the antenna; show_bands rebuilds
 * the list, and bandChosen reports a pick by the user.
 */
#include "ui/fed_band_box.h"

#include "base/number_forms.h"
#include "ui/accessible_names.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

FedBandBox::FedBandBox(QWidget* parent) : QWidget(parent), combo_(new QComboBox(this))
{
    combo_->setObjectName(QStringLiteral("comboBand"));
    combo_->setToolTip(QStringLiteral("The band whose driven loop is fed; the other bands' driven loops are "
                                      "terminated in 50 Ω, every loop present."));
    auto* label = new QLabel(QStringLiteral("&Band fed"), this);
    name_by_label(label, combo_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(combo_);
    layout->addStretch(1);
    // activated fires only on the user's own choice, so refilling the list does not emit
    // bandChosen.
    connect(combo_, &QComboBox::activated, this, [this](int index) { emit bandChosen(index); });
    hide();
}

void FedBandBox::show_bands(const Antenna& antenna)
{
    // Read before clear() drops the items; an empty list gives 0.
    const double chosen = combo_->currentData().toDouble();
    const QSignalBlocker quiet(combo_);
    combo_->clear();
    int keep = 0;
    for (int b = 0; b < int(antenna.bands.size()); ++b) {
        const double f = antenna.bands[b].frequency;
        combo_->addItem(general_text(f) + QStringLiteral(" MHz"), f);
        // Exact comparison works because the stored item data is an unrounded double: with 14.1
        // chosen and bands 7.1 and 14.1, keep becomes 1.
        if (f == chosen)
            keep = b;
    }
    combo_->setCurrentIndex(antenna.bands.isEmpty() ? -1 : keep);
    setVisible(antenna.bands.size() > 1);
}

int FedBandBox::band() const
{
    // An empty combo box has index -1, which becomes 0 here.
    return std::max(combo_->currentIndex(), 0);
}
