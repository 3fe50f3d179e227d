#include "analysis/analysis_csv.h"

#include <QStringList>

namespace {

QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 12);
}

QByteArray row(std::initializer_list<QByteArray> fields)
{
    QByteArray line;
    for (const QByteArray& field : fields) {
        if (!line.isEmpty())
            line += ',';
        line += field;
    }
    return line + '\n';
}

} // namespace

QByteArray sweep_csv(const AnalysisResult& result)
{
    QByteArray csv = row({"frequency_Hz", "resistance_ohm", "reactance_ohm", "swr_z0", "swr_quarter_wave",
                          "forward_gain_dBi", "back_gain_dBi", "front_to_back_dB"});
    for (const SweepPoint& p : result.sweep)
        csv += row({number(p.frequency * 1e6), number(p.z.real()), number(p.z.imag()), number(p.swr),
                    number(p.swr_matched), number(p.forward_gain), number(p.back_gain), number(p.front_to_back)});
    return csv;
}

QByteArray pattern_csv(const AnalysisResult& result)
{
    QByteArray csv = row({"plane", "theta_deg", "phi_deg", "gain_dBi"});
    const struct {
        const char* plane;
        const PatternCutResult& cut;
    } cuts[] = {{"azimuth", result.azimuth}, {"vertical", result.vertical}};
    for (const auto& c : cuts)
        for (const PatternRow& r : c.cut.rows)
            csv += row({c.plane, number(r.theta), number(r.phi), number(r.gain)});
    return csv;
}
