/*
 * Builds a two-loop deck from a design and a set of options. The cut functions fill in angle
 * ranges, pattern_card turns each cut into text, and build_deck formats the dimensions, has
 * quad_cards lay out the cards and finally lets the installation alter them.
 */
#include "nec/deck_builder.h"

#include "base/number_forms.h"
#include "nec/installation_cards.h"
#include "nec/quad_cards.h"

FrequencySteps linear_steps(double start, double stop, int count)
{
    FrequencySteps steps;
    steps.start = start;
    steps.count = count;
    // A count of 1 keeps step 0 and avoids dividing by zero.
    if (count > 1)
        steps.step = QString::number((stop - start) / (count - 1), 'g', 12).toDouble();
    return steps;
}

PatternCut boom_directions(double elevation)
{
    PatternCut cut;
    // Theta is measured from straight up, so an elevation of 30 gives theta 60.
    cut.theta_start = 90 - elevation;
    cut.phi_step = 180;
    cut.phi_count = 2;
    return cut;
}

PatternCut azimuth_cut(double elevation)
{
    PatternCut cut;
    cut.theta_start = 90 - elevation;
    cut.phi_step = 1;
    // 361 directions in 1 degree steps include both 0 and 360, which closes the curve.
    cut.phi_count = 361;
    return cut;
}

PatternCut vertical_plane_cut()
{
    PatternCut cut;
    cut.theta_start = -180;
    cut.theta_step = 1;
    cut.theta_count = 361;
    return cut;
}

PatternCut upper_vertical_plane_cut()
{
    PatternCut cut;
    cut.theta_start = -90;
    cut.theta_step = 1;
    // Counts both ends: -90 + 180 steps reaches 90.
    cut.theta_count = 181;
    return cut;
}

PatternCut whole_pattern_cut()
{
    PatternCut cut;
    cut.theta_start = 0;
    cut.theta_step = 5;
    // 36 steps of 5 reach theta 180, while phi stops at 71 x 5 = 355 because 360 would repeat 0.
    cut.theta_count = 37;
    cut.phi_step = 5;
    cut.phi_count = 72;
    return cut;
}

QString pattern_card(const PatternCut& cut)
{
    // Mode 0 (the normal mode: the far field, over a ground with its
    // reflection), output code 1000: vertical and horizontal gains
    // and their total, power gain, no normalisation, no averaging.
    return QStringLiteral("RP 0,%1,%2,1000,%3,%4,%5,%6,0,1000,")
        .arg(cut.theta_count)
        .arg(cut.phi_count)
        .arg(general_text(cut.theta_start), general_text(cut.phi_start), general_text(cut.theta_step),
             general_text(cut.phi_step));
}

DeckOptions single_frequency(double f, double elevation)
{
    DeckOptions options;
    options.frequencies.start = f;
    options.cuts = {boom_directions(elevation)};
    return options;
}

QStringList build_deck(const QuadDesign& design, const DeckOptions& options)
{
    const double h = design.height();
    QuadCardValues v;
    v.l = deck_text(design.driven);
    v.lp = deck_text(design.second);
    v.s = deck_text(design.spacing);
    // The frequency comes from the options, not from design.frequency, so a sweep leaves the
    // geometry alone.
    v.f = deck_text(options.frequencies.start);
    v.wire = deck_text(design.radius);
    v.minus_l = deck_text(-design.driven);
    v.minus_lp = deck_text(-design.second);
    // Corner heights are the centre height plus or minus the half side: a half side of 5 at height
    // 12 gives 17 and 7.
    v.l_up = deck_text(design.driven + h);
    v.l_down = deck_text(-design.driven + h);
    v.lp_up = deck_text(design.second + h);
    v.lp_down = deck_text(-design.second + h);
    v.f_count = options.frequencies.count;
    v.f_step = deck_text(options.frequencies.step);
    // Removes any cards the values start with, so the deck holds just the cuts asked for.
    v.pattern_cards.clear();
    for (const PatternCut& cut : options.cuts)
        v.pattern_cards << pattern_card(cut);
    QStringList cards = quad_cards(v);
    // Works on the finished list in place, so it has to come after quad_cards.
    place_installation(cards, design.installation);
    return cards;
}
