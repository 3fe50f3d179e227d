#include "tolerance/tolerance_csv.h"

#include "base/number_forms.h"
#include "tolerance/dimensions.h"

namespace {

// One record: no field of this table holds a comma, a quote or a line break
// (keys and numbers only), so none is quoted.
QString record(const QStringList& fields)
{
    return fields.join(u',');
}

} // namespace

QByteArray tolerance_csv(const ToleranceResult& r)
{
    QStringList lines{record({"section", "dimension", "figure", "value"})};
    const Antenna& antenna = r.input.antenna;
    for (const Sensitivity& row : r.sensitivities)
        lines << record(
            {"per_cm", dimension_key(antenna, row.dimension), figure_key(row.figure), general_text(row.per_cm)});
    for (Figure figure : kFiguresByWeight) {
        const FigureSpread& s = r.spread[figure];
        lines << record({"design", "", figure_key(figure), general_text(r.design[figure])})
              << record({"p5", "", figure_key(figure), general_text(s.p5)})
              << record({"median", "", figure_key(figure), general_text(s.median)})
              << record({"p95", "", figure_key(figure), general_text(s.p95)});
    }
    lines << record({"share_within_limits", "", "", general_text(r.spread.share())})
          << record({"tolerance_mm", "", "", r.answer.has_side() ? general_text(r.answer.side * 1000) : ""});
    return (lines.join(u'\n') + u'\n').toUtf8();
}
