#include "analysis/analysis_text.h"

#include "base/number_forms.h"

#include <cmath>

namespace {

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString mhz(double f)
{
    return fixed(f, 3) + QStringLiteral(" MHz");
}

QString ohms(double z)
{
    return general_text(z) + QStringLiteral(" Ω");
}

} // namespace

QString impedance_text(std::complex<double> z)
{
    const QString sign = z.imag() < 0 ? QStringLiteral(" - j") : QStringLiteral(" + j");
    return general_text(z.real()) + sign + general_text(std::fabs(z.imag())) + QStringLiteral(" Ω");
}

QString swr_text(double swr)
{
    return std::isfinite(swr) ? fixed(swr, 2) : QStringLiteral("∞");
}

QString band_text(const Band& band, const QString& best_name, const QString& best_unit)
{
    if (!band.found) {
        const QString best = best_name.contains(QLatin1String("SWR")) ? swr_text(band.best) : fixed(band.best, 2);
        return QStringLiteral("none (%1 %2%3 at %4)").arg(best_name, best, best_unit, mhz(band.best_frequency));
    }
    const QString low =
        band.low_beyond ? QStringLiteral("below %1 (beyond the sweep)").arg(mhz(band.low)) : mhz(band.low);
    const QString high =
        band.high_beyond ? QStringLiteral("above %1 (beyond the sweep)").arg(mhz(band.high)) : mhz(band.high);
    QString text = low + QStringLiteral(" to ") + high;
    if (!band.low_beyond && !band.high_beyond)
        text += QStringLiteral(" (%1 kHz)").arg(fixed(band.width() * 1000, 0));
    else
        text += QStringLiteral(" (at least %1 kHz)").arg(fixed(band.width() * 1000, 0));
    return text;
}

QString pattern_figures_text(const PatternFigures& figures)
{
    if (!figures.valid)
        return QString();
    return QStringLiteral("F/B %1 dB, worst front-to-rear %2 dB")
        .arg(fixed(figures.front_to_back, 2), fixed(figures.front_to_rear, 2));
}

QString elevation_text(double along_plane)
{
    if (along_plane <= 90)
        return fixed(along_plane, 1) + QStringLiteral("°");
    return QStringLiteral("%1° behind").arg(fixed(180 - along_plane, 1));
}

QString takeoff_text(const ElevationFigures& f)
{
    QString text = QStringLiteral("Take-off angle %1°: gain %2 dBi, F/B %3 dB at that elevation, ")
                       .arg(general_text(f.takeoff), fixed(f.gain, 2), fixed(f.front_to_back, 2));
    if (std::isfinite(f.beamwidth))
        return text
            + QStringLiteral("vertical beamwidth %1° (-3 dB at %2 and %3)")
                  .arg(fixed(f.beamwidth, 1), elevation_text(f.low_edge), elevation_text(f.high_edge));
    return text + QStringLiteral("no vertical beamwidth (the lobe does not fall by 3 dB before the horizon)");
}

QStringList figure_lines(const AnalysisResult& result)
{
    QStringList lines;
    const AnalysisOptions& o = result.options;
    const QString z0 = ohms(o.z0);
    const Installation& installation = result.model.installation;
    const bool over_ground = installation.over_ground();
    if (!installation.plain())
        lines << QStringLiteral("Installed: %1").arg(installation_summary(installation));
    if (result.design.valid) {
        const DesignPoint& d = result.design;
        QString line = QStringLiteral("At %1: Z = %2, SWR %3 at %4, gain %5 dBi, F/B %6 dB")
                           .arg(mhz(result.model.frequency), impedance_text(d.z), swr_text(d.swr), z0,
                                fixed(d.forward_gain, 2), fixed(d.front_to_back, 2));
        if (over_ground)
            line += QStringLiteral(" at the take-off angle (%1°)").arg(general_text(result.elevation));
        lines << line;
    }
    if (over_ground && result.takeoff.valid)
        lines << takeoff_text(result.takeoff);
    if (!result.sweep.isEmpty()) {
        lines << QStringLiteral("2:1 SWR bandwidth at %1: %2")
                     .arg(z0, band_text(result.swr_band, QStringLiteral("lowest SWR"), QString()));
        const QString at = over_ground ? QStringLiteral(" at %1° elevation").arg(general_text(result.elevation))
                                       : QString();
        lines << QStringLiteral("F/B ≥ 20 dB%1: %2")
                     .arg(at, band_text(result.fb_band, QStringLiteral("highest F/B"), QStringLiteral(" dB")));
        QString matched = QStringLiteral("Through a %1 quarter-wave section cut for %2: ")
                              .arg(ohms(o.zq), mhz(result.model.frequency));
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
    if (result.vertical.figures.valid)
        lines << QStringLiteral("Vertical pattern: %1").arg(pattern_figures_text(result.vertical.figures));
    return lines;
}
