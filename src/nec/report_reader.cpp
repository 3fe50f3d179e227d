#include "nec/report_reader.h"

#include "model/basic_commands.h"
#include "model/number_forms.h"
#include "model/session.h"

#include <QFile>
#include <QList>
#include <cmath>
#include <optional>

namespace {

// Second header line of the antenna input parameters table, as nec2++ and
// nec2c write it; the next line is the feed segment's row.
constexpr char kImpedanceHeaderNec2pp[] =
    "  NO.   NO.     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY";
constexpr char kImpedanceHeaderNec2c[] =
    "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY";
constexpr char kPhi0Row[] = "   90.00      0.00";
constexpr char kPhi180Row[] = "   90.00    180.00";

// A number of the report; nothing where the solver wrote NAN, -NAN, nan, INF
// or a number beyond double range in its place.
std::optional<double> report_number(const QByteArray& text)
{
    const QByteArray lower = text.toLower();
    if (lower.contains("nan") || lower.contains("inf"))
        return std::nullopt;
    const double value = number_from_text(QString::fromLatin1(text));
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// Gain in dB in columns 38 to 46 of a pattern row.
QByteArray gain_text(const QByteArray& row)
{
    return row.mid(37, 9);
}

ReportReading not_finite(Session& session, const QString& what, const QByteArray& text)
{
    clear_results(session);
    ReportReading reading;
    reading.status = ReportReading::NotFinite;
    reading.not_finite = QStringLiteral("%1 (the report says %2)")
                             .arg(what, QString::fromLatin1(text.simplified()));
    return reading;
}

// Walks the report's lines, whatever their line ends.
class Lines {
public:
    explicit Lines(const QByteArray& text) : text_(text) {}

    bool next(QByteArray& line)
    {
        if (pos_ >= text_.size())
            return false;
        qsizetype end = pos_;
        while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r')
            ++end;
        line = text_.mid(pos_, end - pos_);
        if (end < text_.size() && text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n')
            ++end;
        pos_ = end + 1;
        return true;
    }

    bool find(QByteArray& line, std::initializer_list<const char*> markers)
    {
        while (next(line))
            for (const char* marker : markers)
                if (line.startsWith(marker))
                    return true;
        return false;
    }

private:
    const QByteArray& text_;
    qsizetype pos_ = 0;
};

} // namespace

ReportReading readvalues(Session& session, const QByteArray& report)
{
    ModelState& m = session.m;
    Lines lines(report);
    QByteArray line;
    const ReportReading incomplete;

    if (!lines.find(line, {kImpedanceHeaderNec2pp, kImpedanceHeaderNec2c}) || !lines.next(line))
        return incomplete;
    // Resistance and reactance are the 7th and 8th fields of the feed row
    // (tag, segment, voltage re/im, current re/im, impedance re/im). Fields,
    // not fixed columns: nec2++ 2.3.4 prints the row one column further left.
    const QList<QByteArray> fields = line.simplified().split(' ');
    const auto field = [&](int i) { return fields.size() > i ? fields[i] : QByteArray(); };
    const std::optional<double> resist = report_number(field(6));
    const std::optional<double> react = report_number(field(7));
    if (!resist || !react)
        return not_finite(session, QStringLiteral("the feed impedance"), field(6) + ' ' + field(7));
    m.resist = *resist;
    m.react = *react;
    session.set_box(Box::Text3, general_text(m.resist));
    session.set_box(Box::Text4, general_text(m.react));

    if (!lines.find(line, {kPhi0Row}))
        return incomplete;
    const std::optional<double> rgain = report_number(gain_text(line));
    if (!rgain)
        return not_finite(session, QStringLiteral("the gain at phi 0"), gain_text(line));
    m.rgain = *rgain;
    session.set_box(Box::Text2, general_text(m.rgain));

    if (!lines.find(line, {kPhi180Row}))
        return incomplete;
    const std::optional<double> fgain = report_number(gain_text(line));
    if (!fgain)
        return not_finite(session, QStringLiteral("the gain at phi 180"), gain_text(line));
    m.fgain = *fgain;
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
    QFile file(session.path_in_workdir(QString::fromLatin1(kReportFile)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readvalues(session, file.readAll());
}
