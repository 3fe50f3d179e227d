/*
 * Lays a study out as four rows of text for the build sheet. The answer's kind decides the first
 * row: a length, a length with "or more", or the reason there is none. The other rows restate what
 * was asked, with the target F/B as the study settled it.
 */
#include "tolerance/tolerance_sheet.h"

#include "base/number_forms.h"
#include "tolerance/tolerance_text.h"

#include <cmath>

SheetSection tolerance_sheet_section(const ToleranceResult& result, LengthUnits units)
{
    const ToleranceInput& in = result.input;
    SheetSection section{QStringLiteral("How exactly to build"), {}};
    QString side;
    switch (result.answer.kind) {
    case ToleranceAnswer::Kind::Found: side = tolerance_length_text(result.answer.side, units); break;
    case ToleranceAnswer::Kind::AtLeast:
        side = tolerance_length_text(result.answer.side, units) + QStringLiteral(" or more");
        break;
    case ToleranceAnswer::Kind::None: side = QStringLiteral("no tolerance: place the loops more exactly"); break;
    case ToleranceAnswer::Kind::DesignFails: side = QStringLiteral("no tolerance: the design misses the limits"); break;
    }
    // The share in the last row is the one asked for, not the one reached, in whole percent: 0.95
    // gives 95.
    section.rows = {
        {QStringLiteral("Each loop's side"), side},
        {QStringLiteral("Each loop's place on the boom"), tolerance_length_text(in.errors.position, units)},
        {QStringLiteral("To keep"), QStringLiteral("%1 across %2").arg(limits_words(result), band_edges_text(in.band))},
        {QStringLiteral("In"),
         QStringLiteral("%1 % of %2 random builds (seed %3)")
             .arg(QString::number(std::lround(in.share * 100)))
             .arg(in.samples)
             .arg(in.seed)},
    };
    return section;
}
