/*
 * Keeps the antenna, the index of its shown band and the latest figures, and signals a change only
 * when a value differs. Both ways of setting the antenna end in adopt(), so a window that writes
 * back the value it was just told of starts no endless round of signals.
 */
#include "document/document.h"

#include "design/band_view.h"

Document::Document(QObject* parent) : QObject(parent) {}

std::optional<QuadDesign> Document::shown_design() const
{
    if (shown_band_ >= antenna_.bands.size())
        return std::nullopt;
    // The copy keeps the wire radius and the installation, so quad_design_of judges this one band
    // with them.
    Antenna band = antenna_;
    band.bands = {antenna_.bands[shown_band_]};
    return quad_design_of(band);
}

void Document::set_antenna(const Antenna& antenna)
{
    // Set before adopt(), because a receiver of its signal may ask for shown_design() at once.
    shown_band_ = first_viewable_band(antenna);
    adopt(antenna);
}

void Document::set_shown_design(const QuadDesign& design)
{
    // Of an antenna of more bands or loops the boxes show two loops: they
    // change those two in place, and the others stay where they stand.
    const bool whole_is_shown = antenna_.bands.size() == 1 && antenna_.bands.front().loops.size() <= 2;
    if (!whole_is_shown && band_view_design(antenna_, shown_band_)) {
        adopt(with_band_view(antenna_, shown_band_, design));
        return;
    }
    const Antenna shown = antenna_of(design);
    Antenna antenna = antenna_;
    antenna.radius = shown.radius;
    antenna.installation = shown.installation;
    if (shown_band_ < antenna.bands.size())
        antenna.bands[shown_band_] = shown.bands.front();
    else
        antenna.bands = shown.bands;
    adopt(antenna);
}

void Document::adopt(const Antenna& antenna)
{
    if (antenna == antenna_)
        return;
    // Stored before the signal, so that receivers reading antenna() get the new value.
    antenna_ = antenna;
    emit antennaChanged(antenna_);
}

void Document::set_figures(const ShownFigures& figures)
{
    if (figures == figures_)
        return;
    figures_ = figures;
    emit figuresChanged(figures_);
}
