#pragma once

#include "design/antenna.h"

#include <QWidget>

class QComboBox;

// The analysis window's choice of the band fed, for an antenna of several
// bands: a combo box (comboBand) listing the bands by design frequency
// under the label "Band fed" (Alt+B). Hidden for an antenna of one band.
class FedBandBox : public QWidget {
    Q_OBJECT
public:
    explicit FedBandBox(QWidget* parent = nullptr);

    // Lists the antenna's bands; the band chosen stays chosen while the
    // antenna has a band at its frequency, else the first band is.
    void show_bands(const Antenna& antenna);
    // The index of the band chosen; 0 with one band or none.
    int band() const;

signals:
    // The user chose another band.
    void bandChosen(int band);

private:
    QComboBox* combo_;
};
