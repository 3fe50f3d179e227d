#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// An amateur band as the presets offer it: its name and edges in MHz.
struct BandPreset {
    QString name; // "20 m"
    double low = 0;
    double high = 0;

    QString label() const; // "20 m (14.000-14.350 MHz)"
};

// The amateur bands from 160 m to 6 m, longest wavelength first, with the
// edges of ITU Region 2 (10 m also as its lower 500 kHz, where most of its
// traffic is; 60 m, given as channels, is left out).
const QList<BandPreset>& band_presets();

// What a band choice offers: "Typed edges", then every preset's label, in
// that order (index i > 0 is preset i - 1).
QStringList band_choice_names();

// The first preset whose edges hold the frequency, or none.
const BandPreset* preset_holding(double mhz);
