/*
 * Lays out a finished antenna sheet as titled sections of label and value rows.
 * antenna_sheet_sections() sets their order: the model, the loops band by band, spreaders, boom,
 * wire and feed. Lengths are only worded here in the chosen units, not worked out, so the antenna,
 * the options and the sheet passed in must belong together: the labels quote the joining
 * allowance, the overhang and the cable's velocity factor from the options, while the lengths that
 * depend on them come from the sheet.
 */
#include "analysis/antenna_sheet_text.h"

#include "base/number_forms.h"

namespace {

QString mhz(double frequency)
{
    return general_text(frequency) + QStringLiteral(" MHz");
}

QString capitalised(QString text)
{
    // An empty text has no first character to index.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString band_list(const Antenna& antenna)
{
    QStringList frequencies;
    for (const AntennaBand& band : antenna.bands)
        frequencies << general_text(band.frequency);
    // Needs at least one band, as takeLast() may not be called on an empty list. It removes the
    // last frequency so that the others can be joined by commas: three bands give "14.2, 18.1 and
    // 28.5 MHz", two give "14.2 and 28.5 MHz", one gives "14.2 MHz".
    const QString last = frequencies.takeLast();
    return (frequencies.isEmpty() ? last : frequencies.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last)
        + QStringLiteral(" MHz");
}

// A band's loops, one row each: "Reflector | side 5.620 m, wire to cut
// 22.580 m, 0.000 m from the rear end".
SheetSection band_section(const AntennaSheet& sheet, int band, LengthUnits units)
{
    SheetSection section;
    // sheet.loops is one flat list over the bands, so each section picks its own loops by the band
    // index. The title is set from the loops too and would stay empty for a band without any.
    for (const AntennaLoopCut& loop : sheet.loops) {
        if (loop.band != band)
            continue;
        section.title = QStringLiteral("Loops of the %1 band").arg(mhz(loop.frequency));
        section.rows << SheetRow{capitalised(loop.name),
                                 QStringLiteral("side %1, wire to cut %2, %3 from the rear end")
                                     .arg(length_text(loop.side, units), length_text(loop.wire_to_cut, units),
                                          length_text(loop.position, units))};
    }
    return section;
}

QList<SheetRow> feed_rows(const AntennaSheet& sheet, const SheetOptions& options, LengthUnits units)
{
    QList<SheetRow> rows{{QStringLiteral("Feed point"), feed_position_text()},
                         {QStringLiteral("Feed impedance"),
                          QStringLiteral("None for the whole antenna: the main window's commands run the two loops "
                                         "its boxes show alone")}};
    // Two rows for the whole antenna come first, then a pair for each band, because each band's
    // driven loop has its own feed offset and section length.
    for (const SheetBandFeed& feed : sheet.feeds) {
        rows << SheetRow{QStringLiteral("%1: feed point from each top corner").arg(mhz(feed.frequency)),
                         length_text(feed.feed_offset, units)}
             << SheetRow{QStringLiteral("%1: quarter-wave section, Zq %2 \u03a9, cable VF %3")
                             .arg(mhz(feed.frequency), general_text(options.zq),
                                  fixed_text(options.cable_velocity_factor, 2)),
                         length_text(feed.quarter_wave_section, units)};
    }
    return rows;
}

} // namespace

QString antenna_sheet_title(const Antenna& antenna)
{
    // With one band the title counts the loops as elements, so three loops make a 3-element quad.
    // With several it counts the bands, and the number of loops is left to the Model section.
    if (antenna.bands.size() == 1)
        return QStringLiteral("Build sheet: %1-element quad for %2")
            .arg(antenna.loop_count())
            .arg(mhz(antenna.bands.front().frequency));
    return QStringLiteral("Build sheet: quad of %1 bands, %2").arg(antenna.bands.size()).arg(band_list(antenna));
}

QList<SheetSection> antenna_sheet_sections(const Antenna& antenna, const SheetOptions& options, const BuildSheet& sheet,
                                           LengthUnits units)
{
    // The caller must pass a sheet whose antenna part is set, as antenna_build_sheet() sets it
    // whenever it finds no problems.
    const AntennaSheet& loops = *sheet.antenna;
    const auto length = [units](double metres) { return length_text(metres, units); };
    QList<SheetSection> sections;
    sections << SheetSection{QStringLiteral("Model"),
                             {{QStringLiteral("Bands"), band_list(antenna)},
                              {QStringLiteral("Loops"), QString::number(antenna.loop_count())},
                              {QStringLiteral("Wire to cut"),
                               QStringLiteral("perimeter + %1 joint").arg(length(options.joining_allowance))}}};
    // b is the index that antenna_loop_cut() stored in each cut, so the sections follow the
    // antenna's own band order.
    for (int b = 0; b < int(antenna.bands.size()); ++b)
        sections << band_section(loops, b, units);
    // The arm's length has the overhang in it already. The label says so only when there is one,
    // so that an overhang of 0 is not written as an addition.
    const QString arm_label = options.spreader_overhang > 0
        ? QStringLiteral("Spreader arm, hub to wire + %1 overhang").arg(length(options.spreader_overhang))
        : QStringLiteral("Spreader arm, hub to wire");
    sections << SheetSection{
        QStringLiteral("Spreaders"),
        {{arm_label, length(loops.spreader_arm)}, {QStringLiteral("Set by the largest loop"), loops.largest_loop}}};
    sections << SheetSection{QStringLiteral("Boom"),
                             {{QStringLiteral("Rear loop to front loop"), length(loops.boom)},
                              {QStringLiteral("Positions from the rear end, at"), loops.rear_loop}}};
    sections << wire_section(sheet, options);
    sections << SheetSection{QStringLiteral("Feed"), feed_rows(loops, options, units)};
    return sections;
}
