#include "evaluation/report_reader.h"

#include "base/number_forms.h"
#include "model/result_boxes.h"
#include "model/session.h"
#include "nec/report_parser.h"
#include "nec/takeoff.h"

#include <QFile>
#include <cmath>
#include <utility>

namespace {

// How a value the solver gave no number for is named to the user.
QString unusable_text(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-infinity") : QStringLiteral("infinity");
}

// Stops the reading at a value that is not a finite number: no result box
// may show a number the solver did not compute.
ReportReading not_finite(Session& session, const QString& what, std::initializer_list<double> values)
{
    clear_results(session);
    QStringList texts;
    for (double value : values)
        texts << (std::isfinite(value) ? general_text(value) : unusable_text(value));
    ReportReading reading;
    reading.status = ReportReading::NotFinite;
    reading.not_finite = QStringLiteral("%1 (the report gives %2)").arg(what, texts.join(QStringLiteral(", ")));
    return reading;
}

// The first phi 0 row at the elevation, from the block `first` on, and the
// first phi 180 row after it; null where there is none.
std::pair<const PatternRow*, const PatternRow*> boom_rows(const QList<FrequencyBlock>& blocks, qsizetype first,
                                                          double elevation)
{
    const PatternRow* phi0 = nullptr;
    const PatternRow* phi180 = nullptr;
    for (qsizetype i = first; i < blocks.size() && !phi180; ++i)
        for (const QList<PatternRow>& table : blocks[i].tables)
            for (const PatternRow& row : table) {
                if (!phi0 && is_row_at(row, elevation, 0))
                    phi0 = &row;
                else if (phi0 && !phi180 && is_row_at(row, elevation, 180))
                    phi180 = &row;
            }
    return {phi0, phi180};
}

} // namespace

ReportReading readvalues(Session& session, const QByteArray& report)
{
    ModelState& m = session.m;
    const QList<FrequencyBlock> blocks = parse_report(report);
    // Nothing is shown until the whole reading holds: a cut report must not
    // leave an impedance beside the sentence that says it was cut.
    auto incomplete = [&] {
        clear_results(session);
        return ReportReading();
    };

    // The first feed row of the report, then the first phi 0 row after it at
    // the session's elevation (theta 90 along the boom), then the first phi
    // 180 row after that.
    qsizetype first = 0;
    while (first < blocks.size() && !blocks[first].has_feed)
        ++first;
    if (first == blocks.size())
        return incomplete();
    const FrequencyBlock& feed = blocks[first];
    if (!std::isfinite(feed.resistance) || !std::isfinite(feed.reactance))
        return not_finite(session, QStringLiteral("the feed impedance"), {feed.resistance, feed.reactance});

    const auto [phi0, phi180] = boom_rows(blocks, first, session.installed.reading_elevation());
    if (!phi0)
        return incomplete();
    if (!std::isfinite(phi0->gain))
        return not_finite(session, QStringLiteral("the gain at phi 0"), {phi0->gain});
    if (!phi180)
        return incomplete();
    if (!std::isfinite(phi180->gain))
        return not_finite(session, QStringLiteral("the gain at phi 180"), {phi180->gain});

    m.resist = feed.resistance;
    m.react = feed.reactance;
    // Set first: whoever the boxes tell of the change may ask whose figures they are.
    session.results.design = design_of(m);
    if (session.installed.as_installed)
        session.results.design->installation = session.installed.installation;
    session.results.elevation = session.installed.takeoff;
    session.set_box(Box::Text3, general_text(m.resist));
    session.set_box(Box::Text4, general_text(m.react));
    m.rgain = phi0->gain;
    session.set_box(Box::Text2, general_text(m.rgain));
    m.fgain = phi180->gain;
    session.set_box(Box::Text1, general_text(m.fgain));

    m.fb = m.fgain - m.rgain;
    m.fbd = m.rgain - m.fgain;
    session.set_box(Box::Text8, general_text(std::fabs(m.fb)));
    m.ff = 1;
    ReportReading complete;
    complete.status = ReportReading::Complete;
    return complete;
}

ReportReading readvalues(Session& session)
{
    QFile file(session.folder.path_of(QString::fromLatin1(kReportFile)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readvalues(session, file.readAll());
}
