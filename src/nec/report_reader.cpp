#include "nec/report_reader.h"

#include "model/number_forms.h"
#include "model/session.h"
#include "nec/report_parser.h"

#include <QFile>
#include <cmath>

namespace {

// What the reader has always made of a number that is not there or not
// finite: 0. parse_report keeps such values, for callers that reject them.
double as_read(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

bool is_boom_row(const PatternRow& row, double phi)
{
    return row.theta == 90 && row.phi == phi;
}

} // namespace

void readvalues(Session& session, const QByteArray& report)
{
    ModelState& m = session.m;
    const QList<FrequencyBlock> blocks = parse_report(report);

    // The first feed row of the report, then the first phi 0 row after it at
    // theta 90, then the first phi 180 row after that.
    qsizetype first = 0;
    while (first < blocks.size() && !blocks[first].has_feed)
        ++first;
    if (first == blocks.size())
        return;
    m.resist = as_read(blocks[first].resistance);
    m.react = as_read(blocks[first].reactance);
    session.set_box(Box::Text3, general_text(m.resist));
    session.set_box(Box::Text4, general_text(m.react));

    const PatternRow* phi0 = nullptr;
    const PatternRow* phi180 = nullptr;
    for (qsizetype i = first; i < blocks.size() && !phi180; ++i)
        for (const QList<PatternRow>& table : blocks[i].tables)
            for (const PatternRow& row : table) {
                if (!phi0 && is_boom_row(row, 0))
                    phi0 = &row;
                else if (phi0 && !phi180 && is_boom_row(row, 180))
                    phi180 = &row;
            }
    if (!phi0)
        return;
    m.rgain = as_read(phi0->gain);
    session.set_box(Box::Text2, general_text(m.rgain));
    if (!phi180)
        return;
    m.fgain = as_read(phi180->gain);
    session.set_box(Box::Text1, general_text(m.fgain));

    m.fb = m.fgain - m.rgain;
    m.fbd = m.rgain - m.fgain;
    session.set_box(Box::Text8, general_text(std::fabs(m.fb)));
    m.ff = 1;
}

void readvalues(Session& session)
{
    QFile file(session.path_in_workdir(QString::fromLatin1(kReportFile)));
    if (!file.open(QIODevice::ReadOnly))
        return;
    readvalues(session, file.readAll());
}
