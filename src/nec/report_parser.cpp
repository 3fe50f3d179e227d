#include "nec/report_parser.h"

#include "base/number_forms.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.14159265358979323846;

// Second header line of the antenna input parameters table; the next line is
// the feed segment's row.
constexpr char kImpedanceHeaderNec2pp[] =
    "  NO.   NO.     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY";
constexpr char kImpedanceHeaderNec2c[] =
    "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY";

// Heads the geometry of every structure of a report.
constexpr char kStructureHeading[] = "STRUCTURE SPECIFICATION";

// Walks the report's lines, whatever their line ends.
class Lines {
public:
    explicit Lines(const QByteArray& text) : text_(text) {}

    bool next(QByteArrayView& line)
    {
        if (pos_ >= text_.size())
            return false;
        qsizetype end = pos_;
        while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r')
            ++end;
        line = QByteArrayView(text_).sliced(pos_, end - pos_);
        if (end < text_.size() && text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n')
            ++end;
        pos_ = end + 1;
        return true;
    }

private:
    const QByteArray& text_;
    qsizetype pos_ = 0;
};

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// A right-aligned angle with two decimals filling the field, as the pattern
// tables print theta (8 columns) and phi (10 columns).
bool is_angle_field(QByteArrayView field)
{
    qsizetype i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    if (i < field.size() && field[i] == '-')
        ++i;
    const qsizetype digits_start = i;
    while (i < field.size() && is_digit(field[i]))
        ++i;
    return i > digits_start && field.size() - i == 3 && field[i] == '.' && is_digit(field[i + 1])
        && is_digit(field[i + 2]);
}

bool is_pattern_row(QByteArrayView line)
{
    return line.size() >= 18 && is_angle_field(line.first(8)) && is_angle_field(line.sliced(8, 10));
}

// The frequency of a "FREQUENCY : ..." or "FREQUENCY= ..." line.
bool frequency_line(QByteArrayView line, double& mhz)
{
    const QByteArrayView trimmed = line.trimmed();
    if (!trimmed.startsWith("FREQUENCY"))
        return false;
    QByteArrayView rest = trimmed.sliced(9).trimmed();
    if (rest.isEmpty() || (rest[0] != ':' && rest[0] != '='))
        return false;
    rest = rest.sliced(1).trimmed();
    const qsizetype space = rest.indexOf(' ');
    mhz = report_number(space < 0 ? rest : rest.first(space));
    return true;
}

// Columns, counted from 0; a range past the end of the line takes what is there.
QByteArrayView columns(QByteArrayView line, qsizetype first, qsizetype count)
{
    if (first >= line.size())
        return {};
    return line.sliced(first, std::min(count, line.size() - first));
}

// The number of a field, NaN when the field is missing.
double field_number(const QList<QByteArray>& fields, qsizetype i)
{
    return i >= 0 && i < fields.size() ? report_number(fields[i]) : kNaN;
}

// A source row: tag, segment, voltage re/im, current re/im, impedance re/im, ...
// (fields, not fixed columns, as the two solvers place them differently).
SourceRow source_row(const QList<QByteArray>& fields)
{
    SourceRow row;
    row.tag = int(field_number(fields, 0));
    row.segment = int(field_number(fields, 1));
    row.current = {field_number(fields, 4), field_number(fields, 5)};
    row.impedance = {field_number(fields, 6), field_number(fields, 7)};
    return row;
}

bool is_source_row(const QList<QByteArray>& fields)
{
    return fields.size() >= 8 && !fields[0].isEmpty() && std::all_of(fields[0].begin(), fields[0].end(), is_digit);
}

// The far field of a pattern row: its last four fields.
void read_fields(QByteArrayView line, PatternRow& row)
{
    const QList<QByteArray> fields = line.toByteArray().simplified().split(' ');
    const qsizetype n = fields.size();
    const auto phasor = [](double magnitude, double degrees) {
        const double radians = degrees * kPi / 180;
        return std::complex<double>(magnitude * std::cos(radians), magnitude * std::sin(radians));
    };
    if (n < 9) {
        row.e_theta = row.e_phi = {kNaN, kNaN};
        return;
    }
    row.e_theta = phasor(field_number(fields, n - 4), field_number(fields, n - 3));
    row.e_phi = phasor(field_number(fields, n - 2), field_number(fields, n - 1));
}

} // namespace

FrequencyBlock::FrequencyBlock() : frequency(kNaN), resistance(kNaN), reactance(kNaN) {}

double report_number(QByteArrayView text)
{
    const QByteArray word = text.trimmed().toByteArray().toLower();
    const bool negative = word.startsWith('-');
    const QByteArray bare = (negative || word.startsWith('+')) ? word.mid(1) : word;
    if (bare.startsWith("nan"))
        return kNaN;
    if (bare.startsWith("inf"))
        return negative ? -HUGE_VAL : HUGE_VAL;
    const std::optional<double> whole = strict_number(QString::fromLatin1(word));
    if (whole)
        return *whole;
    // Digits followed by something else: the number they start, as the rest
    // of the program reads numbers; no digits at all is no number.
    if (word.isEmpty() || !std::any_of(word.begin(), word.end(), is_digit))
        return kNaN;
    return number_from_text(QString::fromLatin1(word));
}

QList<QByteArray> split_structures(const QByteArray& report)
{
    QList<QByteArray> parts;
    if (report.isEmpty())
        return parts;
    QList<qsizetype> starts;
    Lines lines(report);
    QByteArrayView line;
    while (lines.next(line))
        if (line.contains(kStructureHeading))
            starts << line.data() - report.constData();
    if (starts.isEmpty())
        return {report};
    starts[0] = 0;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : report.size();
        parts << report.mid(starts[i], end - starts[i]);
    }
    return parts;
}

QList<FrequencyBlock> parse_report(const QByteArray& report)
{
    QList<FrequencyBlock> blocks;
    auto empty_block = [&] {
        const FrequencyBlock& b = blocks.back();
        return !b.has_feed && b.tables.isEmpty();
    };

    Lines lines(report);
    QByteArrayView line;
    // The line after an input parameters table's header is its feed row,
    // whatever it holds; the rows after it are further sources.
    bool feed_row = false, in_sources = false;
    while (lines.next(line)) {
        if (feed_row || in_sources) {
            const QList<QByteArray> fields = line.toByteArray().simplified().split(' ');
            FrequencyBlock& b = blocks.back();
            if (feed_row) {
                // Resistance and reactance are the 7th and 8th fields of the feed row.
                b.has_feed = true;
                b.resistance = field_number(fields, 6);
                b.reactance = field_number(fields, 7);
                feed_row = false;
                in_sources = is_source_row(fields);
                if (in_sources)
                    b.sources.append(source_row(fields));
                continue;
            }
            if (is_source_row(fields)) {
                b.sources.append(source_row(fields));
                continue;
            }
            in_sources = false;
        }
        double mhz = 0;
        if (frequency_line(line, mhz)) {
            blocks.append(FrequencyBlock());
            blocks.back().frequency = mhz;
        } else if (line.startsWith(kImpedanceHeaderNec2pp) || line.startsWith(kImpedanceHeaderNec2c)) {
            // An impedance table without its own frequency line starts a block too.
            if (blocks.isEmpty() || !empty_block())
                blocks.append(FrequencyBlock());
            feed_row = true;
        } else if (line.contains("RADIATION PATTERNS")) {
            if (blocks.isEmpty())
                blocks.append(FrequencyBlock());
            blocks.back().tables.append(QList<PatternRow>());
        } else if (is_pattern_row(line)) {
            if (blocks.isEmpty())
                blocks.append(FrequencyBlock());
            FrequencyBlock& b = blocks.back();
            if (b.tables.isEmpty())
                b.tables.append(QList<PatternRow>());
            // The total gain is in columns 38 to 46 in both solvers' tables.
            PatternRow pattern{report_number(line.first(8)),
                               report_number(line.sliced(8, 10)),
                               report_number(columns(line, 37, 9)),
                               {},
                               {}};
            read_fields(line, pattern);
            b.tables.back().append(pattern);
        }
    }
    return blocks;
}
