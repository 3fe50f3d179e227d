/*
 * Turns the numbers of an AnalysisResult into the sentences a reader sees. figure_lines() decides
 * which lines appear from what the result holds: the valid flags of its parts, a sweep with
 * points, and whether the antenna stands over a ground. The smaller functions word the single
 * figures and have a form for values that are infinite or edges that were not reached. Little is
 * computed here beyond changes of unit and angles counted from the back horizon.
 */
#include "analysis/analysis_text.h"

#include "base/number_forms.h"

#include <cmath>

namespace {

QString ohms(double z)
{
    return general_text(z) + QStringLiteral(" Ω");
}

} // namespace

QString impedance_text(std::complex<double> z)
{
    // The sign is written apart from the number, and fabs() keeps it from appearing twice:
    // -0.53342 gives " - j0.53342". Negative zero is not below 0 and takes the plus sign.
    const QString sign = z.imag() < 0 ? QStringLiteral(" - j") : QStringLiteral(" + j");
    return general_text(z.real()) + sign + general_text(std::fabs(z.imag())) + QStringLiteral(" Ω");
}

QString swr_text(double swr)
{
    // NaN reads as ∞ too, since only finite values are written in digits.
    return std::isfinite(swr) ? fixed_text(swr, 2) : QStringLiteral("∞");
}

QString band_text(const Band& band, const QString& best_name, const QString& best_unit)
{
    if (!band.found) {
        // The name chooses the format: one that contains SWR goes through swr_text(), where an
        // infinite best reads ∞, so rewording the name can change the number's form. The unit
        // follows the number directly and must bring its own space, as " dB" does.
        const QString best = best_name.contains(QLatin1String("SWR")) ? swr_text(band.best) : fixed_text(band.best, 2);
        return QStringLiteral("none (%1 %2%3 at %4)").arg(best_name, best, best_unit, mhz_text(band.best_frequency));
    }
    // An edge the sweep does not reach is given as the sweep's end, once:
    // "below 14.000 MHz to 14.229 MHz (at least 229 kHz, beyond the sweep)".
    const QString low = band.low_beyond ? QStringLiteral("below ") + mhz_text(band.low) : mhz_text(band.low);
    const QString high = band.high_beyond ? QStringLiteral("above ") + mhz_text(band.high) : mhz_text(band.high);
    QString text = low + QStringLiteral(" to ") + high;
    // Band edges are in MHz, so the width times 1000 is in kHz: 14.021 to 14.312 gives 291. With
    // an edge beyond the sweep the width covers only the swept part, hence "at least".
    if (!band.low_beyond && !band.high_beyond)
        text += QStringLiteral(" (%1 kHz)").arg(fixed_text(band.width() * 1000, 0));
    else
        text += QStringLiteral(" (at least %1 kHz, beyond the sweep)").arg(fixed_text(band.width() * 1000, 0));
    return text;
}

QString pattern_figures_text(const PatternFigures& figures)
{
    if (!figures.valid)
        return QString();
    return QStringLiteral("F/B %1 dB, worst front-to-rear %2 dB")
        .arg(fixed_text(figures.front_to_back, 2), fixed_text(figures.front_to_rear, 2));
}

QString elevation_text(double along_plane)
{
    // The angle runs from the forward horizon through straight up (90) to the back horizon (180),
    // so 101.3 is written as 78.7° behind.
    if (along_plane <= 90)
        return fixed_text(along_plane, 1) + QStringLiteral("°");
    return QStringLiteral("%1° behind").arg(fixed_text(180 - along_plane, 1));
}

QString takeoff_text(const ElevationFigures& f)
{
    QString text = QStringLiteral("Take-off angle %1°: gain %2 dBi, F/B %3 dB at that elevation, ")
                       .arg(general_text(f.takeoff), fixed_text(f.gain, 2), fixed_text(f.front_to_back, 2));
    // The two edges are written only beside a finite beamwidth; otherwise the sentence says why
    // there is none.
    if (std::isfinite(f.beamwidth))
        return text
            + QStringLiteral("vertical beamwidth %1° (-3 dB at %2 and %3)")
                  .arg(fixed_text(f.beamwidth, 1), elevation_text(f.low_edge), elevation_text(f.high_edge));
    return text + QStringLiteral("no vertical beamwidth (the lobe does not fall by 3 dB before the horizon)");
}

QStringList figure_lines(const AnalysisResult& result)
{
    QStringList lines;
    const AnalysisOptions& o = result.options;
    const QString z0 = ohms(o.z0);
    const Installation& installation = result.model.installation;
    // In free space the elevation is 0, along the boom, and the lines leave it out. Over a ground
    // the gains and F/B belong to the take-off angle, so the lines name it.
    const bool over_ground = installation.over_ground();
    if (!installation.plain())
        lines << QStringLiteral("Installed: %1").arg(installation_summary(installation));
    if (result.design.valid) {
        const DesignPoint& d = result.design;
        // Forward is towards a director, whose gain the main window shows
        // as its Reverse Gain (towards the second loop).
        const QString gain = result.model.second_is_reflector()
            ? QStringLiteral("gain %1 dBi").arg(fixed_text(d.forward_gain, 2))
            : QStringLiteral("gain %1 dBi towards the director (the main window's Reverse Gain)")
                  .arg(fixed_text(d.forward_gain, 2));
        QString line = QStringLiteral("At %1: Z = %2, SWR %3 at %4, %5, F/B %6 dB")
                           .arg(mhz_text(result.model.frequency), impedance_text(d.z), swr_text(d.swr), z0, gain,
                                fixed_text(d.front_to_back, 2));
        if (over_ground)
            line += QStringLiteral(" at the take-off angle (%1°)").arg(general_text(result.elevation));
        lines << line;
    }
    if (over_ground && result.takeoff.valid)
        lines << takeoff_text(result.takeoff);
    // With no points the three bands mean nothing, so their lines are left out together.
    if (!result.sweep.isEmpty()) {
        lines << QStringLiteral("2:1 SWR bandwidth at %1: %2")
                     .arg(z0, band_text(result.swr_band, QStringLiteral("lowest SWR"), QString()));
        const QString at =
            over_ground ? QStringLiteral(" at %1° elevation").arg(general_text(result.elevation)) : QString();
        lines << QStringLiteral("F/B ≥ 20 dB%1: %2")
                     .arg(at, band_text(result.fb_band, QStringLiteral("highest F/B"), QStringLiteral(" dB")));
        QString matched = QStringLiteral("Through a %1 quarter-wave section cut for %2: ")
                              .arg(ohms(o.zq), mhz_text(result.model.frequency));
        // The design point comes from the pattern run. After a sweep alone this part is missing
        // and the line goes straight on to the bandwidth.
        if (result.design.valid)
            matched += QStringLiteral("SWR %1 at the design frequency, ").arg(swr_text(result.design.swr_matched));
        matched += QStringLiteral("2:1 bandwidth %1")
                       .arg(band_text(result.matched_band, QStringLiteral("lowest SWR"), QString()));
        lines << matched;
    }
    if (result.azimuth.figures.valid && over_ground)
        lines << QStringLiteral("Azimuth pattern at %1° elevation: %2")
                     .arg(general_text(result.elevation), pattern_figures_text(result.azimuth.figures));
    else if (result.azimuth.figures.valid)
        lines << QStringLiteral("Azimuth pattern: %1").arg(pattern_figures_text(result.azimuth.figures));
    // Left out over a ground, where the vertical cut has no figures.
    if (result.vertical.figures.valid)
        lines << QStringLiteral("Vertical pattern: %1").arg(pattern_figures_text(result.vertical.figures));
    return lines;
}
