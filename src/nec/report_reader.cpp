#include "nec/report_reader.h"

#include "model/number_forms.h"
#include "model/session.h"

#include <QFile>
#include <QList>
#include <cmath>

namespace {

// Second header line of the antenna input parameters table, as nec2++ and
// nec2c write it; the next line is the feed segment's row.
constexpr char kImpedanceHeaderNec2pp[] =
    "  NO.   NO.     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY";
constexpr char kImpedanceHeaderNec2c[] =
    "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY";
constexpr char kPhi0Row[] = "   90.00      0.00";
constexpr char kPhi180Row[] = "   90.00    180.00";

// Gain in dB in columns 38 to 46 of a pattern row.
double gain_of(const QByteArray& row)
{
    return number_from_text(QString::fromLatin1(row.mid(37, 9)));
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

void readvalues(Session& session, const QByteArray& report)
{
    ModelState& m = session.m;
    Lines lines(report);
    QByteArray line;

    if (!lines.find(line, {kImpedanceHeaderNec2pp, kImpedanceHeaderNec2c}) || !lines.next(line))
        return;
    // Resistance and reactance are the 7th and 8th fields of the feed row
    // (tag, segment, voltage re/im, current re/im, impedance re/im). Fields,
    // not fixed columns: nec2++ 2.3.4 prints the row one column further left.
    const QList<QByteArray> fields = line.simplified().split(' ');
    auto field = [&](int i) {
        return fields.size() > i ? number_from_text(QString::fromLatin1(fields[i])) : 0.0;
    };
    m.resist = field(6);
    m.react = field(7);
    session.set_box(Box::Text3, general_text(m.resist));
    session.set_box(Box::Text4, general_text(m.react));

    if (!lines.find(line, {kPhi0Row}))
        return;
    m.rgain = gain_of(line);
    session.set_box(Box::Text2, general_text(m.rgain));

    if (!lines.find(line, {kPhi180Row}))
        return;
    m.fgain = gain_of(line);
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
