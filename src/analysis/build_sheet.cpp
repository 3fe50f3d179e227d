/*
 * Turns a model and the builder's choices into cutting lengths, a wire gauge and feed figures. For
 * a two-loop model the inputs are checked first, each check adding its sentence to one list, and
 * lengths are computed only when that list stays empty. Both loops then pass through loop_cut(),
 * and the feed figures are added if the model brings an impedance. A model with a larger antenna
 * is handed to antenna_build_sheet() before any of this.
 */
#include "analysis/build_sheet.h"

#include "analysis/antenna_sheet.h"
#include "analysis/swr.h"
#include "base/number_forms.h"

#include <cmath>

namespace {

// Appends a sentence when the value is not a finite number above zero.
void require_positive(QStringList& problems, double value, const QString& what, const QString& unit)
{
    // The finite test comes first because NaN compares false with 0 and would slip through the
    // range test.
    if (!std::isfinite(value))
        problems << QStringLiteral("The %1 is not a finite number.").arg(what);
    else if (value <= 0)
        problems << QStringLiteral("The %1 must be above 0 %2.").arg(what, unit);
}

void require_not_negative(QStringList& problems, double value, const QString& what)
{
    if (!std::isfinite(value))
        problems << QStringLiteral("The %1 is not a finite number.").arg(what);
    else if (value < 0)
        problems << QStringLiteral("The %1 cannot be below 0 m.").arg(what);
}

void require_velocity_factor(QStringList& problems, double value, const QString& what)
{
    if (!std::isfinite(value))
        problems << QStringLiteral("The %1 is not a finite number.").arg(what);
    else if (value <= 0 || value > 1)
        problems << QStringLiteral("The %1 must be above 0 and at most 1.").arg(what);
}

QStringList problems_of(const SheetModel& model, const SheetOptions& options)
{
    QStringList problems;
    require_positive(problems, model.design.frequency, QStringLiteral("frequency"), QStringLiteral("MHz"));
    require_positive(problems, model.design.radius, QStringLiteral("wire radius"), QStringLiteral("m"));
    require_positive(problems, model.design.driven, QStringLiteral("driven loop's half side"), QStringLiteral("m"));
    require_positive(problems, model.design.second, QStringLiteral("second loop's half side"), QStringLiteral("m"));
    require_positive(problems, model.design.spacing, QStringLiteral("spacing"), QStringLiteral("m"));
    // The impedance is optional, so a missing one is no problem; a present one needs both parts
    // finite.
    if (model.feed_impedance
        && !(std::isfinite(model.feed_impedance->real()) && std::isfinite(model.feed_impedance->imag())))
        problems << QStringLiteral("The last feed impedance is not a finite number.");
    return problems + sheet_option_problems(options);
}

// The half sides are compared exactly, so any difference makes the second loop a reflector or a
// director. NaN would end up as SameSize, which is why problems_of() has to run first.
CutRole second_loop_role(double l, double lp)
{
    if (lp > l)
        return CutRole::Reflector;
    if (lp < l)
        return CutRole::Director;
    return CutRole::SameSize;
}

FeedMatch feed_match(std::complex<double> z, double zq)
{
    FeedMatch feed;
    feed.impedance = z;
    feed.swr_50 = swr(z, 50);
    feed.swr_75 = swr(z, 75);
    // Zq^2 / Z has no value at Z = 0: through_section then stays empty and its SWR keeps the
    // initial 0, so test through_section before reading it. With Zq 75 and Z 100 ohms the result
    // is 5625 / 100 = 56.25 ohms.
    if (z != std::complex<double>(0, 0)) {
        feed.through_section = zq * zq / z;
        feed.through_section_swr_50 = swr(*feed.through_section, 50);
    }
    return feed;
}

} // namespace

QStringList sheet_option_problems(const SheetOptions& options)
{
    QStringList problems;
    require_not_negative(problems, options.joining_allowance, QStringLiteral("joining allowance"));
    require_not_negative(problems, options.spreader_overhang, QStringLiteral("spreader overhang"));
    require_positive(problems, options.zq, QStringLiteral("matching section's impedance Zq"), QStringLiteral("ohms"));
    require_velocity_factor(problems, options.cable_velocity_factor, QStringLiteral("cable velocity factor"));
    require_velocity_factor(problems, options.wire_velocity_factor, QStringLiteral("wire velocity factor"));
    return problems;
}

LoopCut loop_cut(CutRole role, double half_side, const SheetOptions& options)
{
    // Scaling before the allowance and the overhang are added leaves those two at the length the
    // builder chose. A half side of 2.7 m at factor 1, with a 0.10 m joint and no overhang, gives
    // side 5.4, perimeter 21.6, wire 21.7 and arm 3.818 m.
    const double half = half_side * options.wire_velocity_factor;
    LoopCut loop;
    loop.role = role;
    loop.side = 2 * half;
    loop.perimeter = 8 * half;
    loop.wire_to_cut = loop.perimeter + options.joining_allowance;
    loop.spreader_arm = half * std::sqrt(2.0) + options.spreader_overhang;
    return loop;
}

bool lists_antenna(const SheetModel& model)
{
    // True implies that model.antenna holds a value, and callers dereference it on that ground.
    return model.antenna && (model.antenna->bands.size() > 1 || model.antenna->loop_count() > 2);
}

QString feed_position_text()
{
    return QStringLiteral("Middle of the driven loop's top side (horizontal polarisation)");
}

BuildSheetResult compute_build_sheet(const SheetModel& model, const SheetOptions& options)
{
    // Comes before problems_of(), which judges the two-loop design that this path does not use.
    if (lists_antenna(model))
        return antenna_build_sheet(*model.antenna, options);
    BuildSheetResult result;
    // These checks also keep a zero frequency out of the divisions below.
    result.problems = problems_of(model, options);
    if (!result.problems.isEmpty())
        return result;

    BuildSheet sheet;
    sheet.wavelength = 300 / model.design.frequency;
    sheet.driven = loop_cut(CutRole::Driven, model.design.driven, options);
    sheet.second = loop_cut(second_loop_role(model.design.driven, model.design.second), model.design.second, options);
    sheet.boom = model.design.spacing;
    sheet.spacing_wl = model.design.spacing / sheet.wavelength;
    // The side already carries the wire velocity factor, so the offset fits the loop as cut; the
    // boom above is left unscaled.
    sheet.feed_offset = sheet.driven.side / 2;
    sheet.wire_diameter_mm = 2 * model.design.radius * 1000;
    sheet.gauge = nearest_awg(sheet.wire_diameter_mm);
    if (model.feed_impedance)
        sheet.feed = feed_match(*model.feed_impedance, options.zq);
    // At 14.175 MHz and a cable factor of 0.66 this is 0.66 * 299.792458 / 14.175 / 4, about 3.490
    // m.
    sheet.quarter_wave_section = options.cable_velocity_factor * kSpeedOfLight / model.design.frequency / 4;
    result.sheet = sheet;
    return result;
}
