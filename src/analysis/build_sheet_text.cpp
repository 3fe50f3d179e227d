/*
 * Turns a computed build sheet into titled sections of label and value strings, and those into
 * aligned plain text. sheet_sections() lays out the order of the two-loop sheet and draws its rows
 * from the helpers for loops, wire and feed, or passes a whole antenna on to
 * antenna_sheet_sections(). Nothing is calculated here beyond formatting: lengths go through
 * length_text() in the chosen units, while the wire diameter is written in millimetres in either
 * case. sheet_plain_text() works on finished sections, whichever path built them.
 */
#include "analysis/build_sheet_text.h"

#include "analysis/antenna_sheet_text.h"

#include "base/number_forms.h"

#include <cmath>

namespace {

const QString kOhm = QStringLiteral("\u03a9");

QList<SheetRow> loop_rows(const LoopCut& loop, const SheetOptions& options, LengthUnits units)
{
    const auto length = [units](double metres) { return length_text(metres, units); };
    QString cut_label = QStringLiteral("Wire to cut, perimeter + %1 joint").arg(length(options.joining_allowance));
    // The arm value includes the overhang in both cases; the label names it only when there is one
    // to name.
    QString arm_label = options.spreader_overhang > 0
        ? QStringLiteral("Spreader arm, hub to wire + %1 overhang").arg(length(options.spreader_overhang))
        : QStringLiteral("Spreader arm, hub to wire");
    return {
        {QStringLiteral("Side"), length(loop.side)},
        {QStringLiteral("Perimeter"), length(loop.perimeter)},
        {cut_label, length(loop.wire_to_cut)},
        {arm_label, length(loop.spreader_arm)},
    };
}

QString gauge_text(const WireGauge& gauge)
{
    QString text = QStringLiteral("%1 (%2 mm)").arg(awg_name(gauge.gauge), fixed_text(gauge.diameter_mm, 3));
    // A wire within the table needs no remark. The other two cases add one, since the gauge named
    // is then only the nearest end of the table.
    switch (gauge.fit) {
    case WireGauge::Fit::InTable: break;
    case WireGauge::Fit::ThickerThanTable:
        text += QStringLiteral("; the wire is thicker than the thickest gauge");
        break;
    case WireGauge::Fit::ThinnerThanTable:
        text += QStringLiteral("; the wire is thinner than the thinnest gauge");
        break;
    }
    return text;
}

QList<SheetRow> feed_rows(const SheetModel& model, const SheetOptions& options, const BuildSheet& sheet,
                          LengthUnits units)
{
    QList<SheetRow> rows{
        {QStringLiteral("Feed point"), feed_position_text()},
        {QStringLiteral("Feed point from each top corner"), length_text(sheet.feed_offset, units)},
    };
    // The feed rows depend on whether the sheet has an impedance. Without one, a single row says
    // why: either the last run belonged to an earlier model or there has been no run yet. The rows
    // for the feed point above and the section's length below need no solver result and appear
    // either way.
    if (!sheet.feed) {
        rows << SheetRow{QStringLiteral("Feed impedance"),
                         model.feed_of_earlier_model
                             ? QStringLiteral("None for these dimensions: the last solver run was of an earlier "
                                              "model. Run the solver (Run once) for them")
                             : QStringLiteral("None yet: run the solver (Run once) for it")};
    } else {
        const FeedMatch& feed = *sheet.feed;
        // The installation is shown beside the impedance because the figures hold only for the
        // surroundings they were computed in. Its flag asks for feet and inches, in step with the
        // units of the other rows.
        rows << SheetRow{QStringLiteral("Feed impedance (last solver run)"), sheet_impedance_text(feed.impedance)}
             << SheetRow{QStringLiteral("Computed for"),
                         installation_summary(model.feed_installation, units == LengthUnits::FeetInches)}
             << SheetRow{QStringLiteral("SWR on 50 %1").arg(kOhm), sheet_swr_text(feed.swr_50)}
             << SheetRow{QStringLiteral("SWR on 75 %1").arg(kOhm), sheet_swr_text(feed.swr_75)};
    }
    // Zq and the cable factor stand in the label since the length holds only for that cable; Zq
    // itself does not enter the length, only the impedance through the section.
    rows << SheetRow{QStringLiteral("Quarter-wave section, Zq %1 %2, cable VF %3")
                         .arg(general_text(options.zq), kOhm, fixed_text(options.cable_velocity_factor, 2)),
                     length_text(sheet.quarter_wave_section, units)};
    // The feed is tested before its member is read. An impedance of 0 gives a feed without
    // through_section, and then both rows are left out rather than showing the SWR field's initial
    // 0.
    if (sheet.feed && sheet.feed->through_section) {
        rows << SheetRow{QStringLiteral("Impedance through the section"),
                         sheet_impedance_text(*sheet.feed->through_section)}
             << SheetRow{QStringLiteral("SWR through the section on 50 %1").arg(kOhm),
                         sheet_swr_text(sheet.feed->through_section_swr_50)};
    }
    return rows;
}

} // namespace

QString loop_title(CutRole role)
{
    switch (role) {
    case CutRole::Driven: return QStringLiteral("Driven loop");
    case CutRole::Reflector: return QStringLiteral("Reflector (second loop, larger)");
    case CutRole::Director: return QStringLiteral("Director (second loop, smaller)");
    case CutRole::SameSize: return QStringLiteral("Second loop (same size as the driven loop)");
    }
    // Reached only by a value outside the enumerators; the switch has no default, so without this
    // the function would end without returning a string.
    return {};
}

QString sheet_impedance_text(std::complex<double> z)
{
    // The sign is written apart from the number, so the reactance is formatted from its magnitude.
    // 120.5 ohms with -12.3 ohms of reactance reads "120.5 - j12.3 Ω".
    const QString sign = z.imag() < 0 ? QStringLiteral("-") : QStringLiteral("+");
    return QStringLiteral("%1 %2 j%3 %4").arg(fixed_text(z.real(), 1), sign, fixed_text(std::fabs(z.imag()), 1), kOhm);
}

QString sheet_swr_text(double swr)
{
    // Infinity gets words of its own, as two decimals would say nothing. It stands for total
    // reflection, such as a load without resistance.
    if (std::isinf(swr))
        return QStringLiteral("infinite (the load takes no power)");
    return fixed_text(swr, 2);
}

QString sheet_title(const SheetModel& model)
{
    // The title is chosen from the model alone, whereas sheet_sections() looks at the sheet too,
    // so pass a sheet computed from the same model or title and sections may disagree.
    if (lists_antenna(model))
        return antenna_sheet_title(*model.antenna);
    return QStringLiteral("Build sheet: two-element quad for %1 MHz").arg(general_text(model.design.frequency));
}

QList<SheetSection> sheet_sections(const SheetModel& model, const SheetOptions& options, const BuildSheet& sheet,
                                   LengthUnits units)
{
    // Both are needed: the sheet holds the computed loops, the model the antenna they came from.
    // The two-loop fields read further down are not filled in for such a sheet.
    if (sheet.antenna && model.antenna)
        return antenna_sheet_sections(*model.antenna, options, sheet, units);
    const auto length = [units](double metres) { return length_text(metres, units); };
    QList<SheetSection> sections;
    sections << SheetSection{
        QStringLiteral("Model"),
        {{QStringLiteral("Frequency"), general_text(model.design.frequency) + QStringLiteral(" MHz")},
         {QStringLiteral("Wavelength"), length(sheet.wavelength)}}};
    // The title follows the role stored in the cut, so the second loop's heading changes with its
    // size relative to the driven one.
    sections << SheetSection{loop_title(sheet.driven.role), loop_rows(sheet.driven, options, units)};
    sections << SheetSection{loop_title(sheet.second.role), loop_rows(sheet.second, options, units)};
    sections << SheetSection{QStringLiteral("Boom"),
                             {{QStringLiteral("Hub to hub"), length(sheet.boom)},
                              {QStringLiteral("Spacing in wavelengths"), fixed_text(sheet.spacing_wl, 3)}}};
    sections << wire_section(sheet, options);
    sections << SheetSection{QStringLiteral("Feed"), feed_rows(model, options, sheet, units)};
    return sections;
}

SheetSection wire_section(const BuildSheet& sheet, const SheetOptions& options)
{
    // The note on the approximation is shown with any factor, 1.00 included.
    const QString vf_note = QStringLiteral("%1 (usual approximation: NEC-2 does not model insulation)")
                                .arg(fixed_text(options.wire_velocity_factor, 2));
    return SheetSection{QStringLiteral("Wire"),
                        {{QStringLiteral("Diameter"), fixed_text(sheet.wire_diameter_mm, 2) + QStringLiteral(" mm")},
                         {QStringLiteral("Nearest AWG"), gauge_text(sheet.gauge)},
                         {QStringLiteral("Velocity factor, loops scaled by it"), vf_note}}};
}

QString sheet_plain_text(const QString& title, const QList<SheetSection>& sections)
{
    // The widest label is sought over all sections, not per section, so the values form one column
    // down the whole text.
    qsizetype width = 0;
    for (const SheetSection& section : sections)
        for (const SheetRow& row : section.rows)
            width = qMax(width, row.label.size());
    QString text = title + QLatin1Char('\n');
    for (const SheetSection& section : sections) {
        text += QLatin1Char('\n') + section.title + QLatin1Char('\n');
        // Each row is indented by two and its label padded to the width plus two. With a longest
        // label of 30 characters, each value starts after 34 characters.
        for (const SheetRow& row : section.rows)
            text += QStringLiteral("  ") + row.label.leftJustified(width + 2) + row.value + QLatin1Char('\n');
    }
    return text;
}

QString sheet_problem_text(const QStringList& problems)
{
    // The problems are whole sentences with their own full stops, so a space is enough to join
    // them.
    return QStringLiteral("No build sheet for these inputs. ") + problems.join(QLatin1Char(' '));
}
