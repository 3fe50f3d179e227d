#pragma once

#include "design/antenna.h"

#include <QObject>
#include <complex>
#include <optional>

// The figures of the latest solver run as the result boxes show them.
struct ShownFigures {
    // The feed impedance, when both of its result boxes hold a number.
    std::optional<std::complex<double>> feed;
    // Computed for other values than the input boxes hold now.
    bool of_earlier_model = false;
    // The installation the run evaluated the antenna in.
    Installation computed_for;

    bool operator==(const ShownFigures& o) const
    {
        return feed == o.feed && of_earlier_model == o.of_earlier_model && computed_for == o.computed_for;
    }
};

// The antenna being worked on, as one value, for the windows that show it.
// Whatever changes it (a box typed, a command's result written to a box, a
// design applied, a file opened) goes through here, and every window that
// shows it follows antennaChanged. The main window's boxes show one band's
// two loops (shown_band()); the document may hold more bands and loops than
// they show, and a change of what the boxes show touches that band alone.
class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(QObject* parent = nullptr);

    const Antenna& antenna() const { return antenna_; }
    int shown_band() const { return shown_band_; }

    // The band the boxes show as the two-element model: its two loops, its
    // frequency, the wire radius and the installation; nothing when that band
    // is not of that shape.
    std::optional<QuadDesign> shown_design() const;

    // A whole antenna: a design applied, a file opened. The boxes show its
    // first band that has a driven loop and another loop (design/band_view.h).
    void set_antenna(const Antenna& antenna);

    // What the boxes hold now: the shown band becomes the two-element model
    // (its loops, frequency, radius and installation); other bands stay. Of
    // an antenna of several bands, or a band of more than two loops, the
    // boxes' two loops change in place (with_band_view) and every other loop
    // stays as it is.
    void set_shown_design(const QuadDesign& design);

    const ShownFigures& figures() const { return figures_; }
    // What the result boxes show now.
    void set_figures(const ShownFigures& figures);

signals:
    // The antenna is another value than before (never for the same value).
    void antennaChanged(const Antenna& antenna);
    // The figures are other values than before.
    void figuresChanged(const ShownFigures& figures);

private:
    void adopt(const Antenna& antenna);

    Antenna antenna_;
    int shown_band_ = 0;
    ShownFigures figures_;
};
