/*
 * Reads one-port Touchstone text into feed impedances and writes a modelled sweep as such a file.
 * Reading goes line by line: the option line fills Options, and each data line is scaled, turned
 * into a reflection coefficient and from that into ohms. The first line that cannot be taken ends
 * the reading with a sentence and no points. read_touchstone_file puts a size bound before the
 * parser and the path before its sentence; sweep_touchstone supplies the comment and reference for
 * touchstone_bytes.
 */
#include "analysis/touchstone.h"
#include "base/quoted.h"

#include "base/number_forms.h"
#include "base/plain_file.h"
#include "base/text_file.h"

#include <QRegularExpression>

#include <cmath>
#include <variant>

namespace {

enum class Parameter { S, Z, Y };
enum class Format { RI, MA, DB };

// What the option line says, with the format's defaults.
struct Options {
    // These defaults also serve a file with no option line at all: 0.0142 is then read as 14.2
    // MHz.
    double unit = 1e3; // MHz per file unit: GHz
    Parameter parameter = Parameter::S;
    Format format = Format::MA;
    double reference = 50;
};

QString at_line(int line, const QString& sentence)
{
    return QStringLiteral("Line %1: %2").arg(line).arg(sentence);
}

// Reads the option line's words into options; the sentence of what is wrong otherwise.
QString read_options(const QStringList& words, Options& options)
{
    static const struct {
        const char* word;
        double mhz;
    } units[] = {{"HZ", 1e-6}, {"KHZ", 1e-3}, {"MHZ", 1}, {"GHZ", 1e3}};
    // Word 0 is the # itself. Upper and lower case read alike, and when two words of a kind appear
    // the last one holds.
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString word = words[i].toUpper();
        bool known = false;
        for (const auto& unit : units)
            if (word == QLatin1String(unit.word)) {
                options.unit = unit.mhz;
                known = true;
            }
        if (known)
            continue;
        if (word == u"S" || word == u"Z" || word == u"Y") {
            options.parameter = word == u"S" ? Parameter::S : word == u"Z" ? Parameter::Z : Parameter::Y;
        } else if (word == u"H" || word == u"G") {
            return QStringLiteral("%1 parameters belong to two-port files; only one-port (.s1p) files can be read.")
                .arg(words[i]);
        } else if (word == u"RI" || word == u"MA" || word == u"DB") {
            options.format = word == u"RI" ? Format::RI : word == u"MA" ? Format::MA : Format::DB;
        } else if (word == u"R") {
            const std::optional<double> r = i + 1 < words.size() ? strict_number(words[i + 1]) : std::nullopt;
            if (!r || !std::isfinite(*r) || *r <= 0)
                return QStringLiteral("the reference resistance after R must be a number above 0.");
            options.reference = *r;
            // Steps over the resistance; the next turn would otherwise refuse it as an unknown
            // option.
            ++i;
        } else {
            return QStringLiteral("%1 is not a Touchstone 1 option (a unit, S, Z or Y, RI, MA or DB, or R with a "
                                  "resistance).")
                .arg(quoted(words[i]));
        }
    }
    return {};
}

// The reflection coefficient that one pair of values stands for.
std::complex<double> reflection(double a, double b, const Options& options)
{
    // In the MA and DB formats b is an angle in degrees, and in DB a is 20 log10 of the magnitude:
    // -20 gives 0.1. RI takes a and b as they are.
    const double radians = b * M_PI / 180;
    std::complex<double> value;
    switch (options.format) {
    case Format::RI: value = {a, b}; break;
    case Format::MA: value = std::polar(a, radians); break;
    case Format::DB: value = std::polar(std::pow(10.0, a / 20), radians); break;
    }
    // Z and Y are normalised to R in Touchstone 1.
    if (options.parameter == Parameter::Y)
        value = 1.0 / value;
    // Admittance has become impedance by here, so one formula serves both: a normalised Z of 2, or
    // a Y of 0.5, gives (2 - 1) / (2 + 1) = 1/3.
    if (options.parameter != Parameter::S)
        value = (value - 1.0) / (value + 1.0);
    return value;
}

// The text's lines, without a UTF-8 byte order mark (some programs begin
// their text files with one), at any line end: CR LF, LF, or a lone CR.
QList<QByteArray> text_lines(const QByteArray& bytes)
{
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    // The pairs go first: replacing lone CRs before them would make two line ends of each CR LF
    // and throw the line numbers out.
    text.replace("\r\n", "\n").replace('\r', '\n');
    return text.split('\n');
}

// A line without its comment and the blanks at either end.
QString content_of(const QByteArray& raw)
{
    QString line = QString::fromLatin1(raw);
    const qsizetype comment = line.indexOf(QLatin1Char('!'));
    if (comment >= 0)
        line.truncate(comment);
    return line.trimmed();
}

// A data line's point, after the points before it, or the sentence of what
// is wrong with the line.
std::variant<ImpedancePoint, QString> data_point(const QString& line, const Options& options,
                                                 const QList<ImpedancePoint>& before)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QList<double> values;
    for (const QString& field : line.split(blanks, Qt::SkipEmptyParts)) {
        const std::optional<double> value = strict_number(field);
        if (!value || !std::isfinite(*value))
            return QStringLiteral("%1 is not a number.").arg(quoted(field));
        values << *value;
    }
    if (values.size() == 9)
        return QStringLiteral("9 numbers: a two-port file; only one-port (.s1p) files can be read.");
    if (values.size() != 3)
        return QStringLiteral("%1 numbers where a one-port line holds 3 (the frequency and two "
                              "values); the line may be cut off.")
            .arg(values.size());
    const double frequency = values[0] * options.unit;
    if (!(frequency > 0))
        return QStringLiteral("the frequency must be above 0.");
    // Equal frequencies are refused as well, since find_resonances divides by the distance between
    // neighbours.
    if (!before.isEmpty() && frequency <= before.constLast().frequency)
        return QStringLiteral("the frequencies must rise from line to line.");
    const std::complex<double> gamma = reflection(values[1], values[2], options);
    // Undoes the normalising: a coefficient of 1/3 on 50 ohms gives 50 * (4/3) / (2/3) = 100 ohms.
    return ImpedancePoint{frequency, options.reference * (1.0 + gamma) / (1.0 - gamma)};
}

} // namespace

TouchstoneReading parse_touchstone(const QByteArray& bytes)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    TouchstoneReading reading;
    Options options;
    bool options_seen = false;
    // Drops the points already read, so a caller never gets part of a measurement; the reference
    // read so far stays.
    const auto fail = [&reading](int line, const QString& sentence) {
        reading.points.clear();
        reading.problem = at_line(line, sentence);
        return reading;
    };
    const QList<QByteArray> lines = text_lines(bytes);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // Blank and comment lines count too, so the number is the one a text editor shows.
        const int number = int(index) + 1;
        const QString line = content_of(lines[index]);
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const QString keyword = line.left(line.indexOf(QLatin1Char(']')) + 1);
            return fail(number,
                        QStringLiteral("%1 is a Touchstone 2 keyword; only Touchstone 1 files can be read.")
                            .arg(quoted(keyword.isEmpty() ? line : keyword)));
        }
        if (line.startsWith(QLatin1Char('#'))) {
            // Tested before options_seen, so a second option line is ignored only ahead of the
            // data; after data, the reading fails.
            if (!reading.points.isEmpty())
                return fail(number, QStringLiteral("the option line must come before the data."));
            if (options_seen)
                continue; // a later option line is ignored, as the format says
            options_seen = true;
            QStringList words = line.mid(1).split(blanks, Qt::SkipEmptyParts);
            // Splitting after the # lets "#MHz" and "# MHz" read alike; the # is put back because
            // read_options starts at the second word.
            words.prepend(QStringLiteral("#"));
            const QString problem = read_options(words, options);
            if (!problem.isEmpty())
                return fail(number, problem);
            reading.reference = options.reference;
            continue;
        }
        const auto point = data_point(line, options, reading.points);
        if (const auto* problem = std::get_if<QString>(&point))
            return fail(number, *problem);
        reading.points << std::get<ImpedancePoint>(point);
    }
    // No single line is to blame here, so the sentence carries no number; an empty file ends up
    // here too.
    if (reading.points.isEmpty())
        reading.problem = QStringLiteral("The file holds no data lines.");
    return reading;
}

TouchstoneReading read_touchstone_file(const QString& path)
{
    TouchstoneReading reading;
    const PlainFileRead read = read_plain_file(path, kMaxTouchstoneBytes);
    if (!read.cause.isEmpty()) {
        reading.problem = QStringLiteral("The file %1 could not be opened: %2.").arg(path, read.cause);
        return reading;
    }
    if (read.bytes.size() > kMaxTouchstoneBytes) {
        reading.problem =
            QStringLiteral("The file %1 is larger than 1 MiB; a one-port measurement is far smaller.").arg(path);
        return reading;
    }
    reading = parse_touchstone(read.bytes);
    if (!reading.problem.isEmpty())
        reading.problem = QStringLiteral("The file %1 could not be read. %2").arg(path, reading.problem);
    return reading;
}

QByteArray touchstone_bytes(const QList<SweepPoint>& sweep, double z0, const QString& comment)
{
    QStringList lines;
    // Each line of the comment needs its own mark, or its second line would be read back as data.
    for (const QString& line : comment.split(QLatin1Char('\n')))
        lines << QStringLiteral("! ") + line;
    // The same z0 must stand here and in the coefficients below; a reader multiplies by this R to
    // get back to ohms.
    lines << QStringLiteral("# MHz S RI R %1").arg(general_text(z0));
    for (const SweepPoint& point : sweep) {
        const std::complex<double> gamma = (point.z - z0) / (point.z + z0);
        lines << QStringLiteral("%1 %2 %3")
                     .arg(general_text(point.frequency), general_text(gamma.real()), general_text(gamma.imag()));
    }
    return crlf_lines(lines);
}

QByteArray sweep_touchstone(const AnalysisResult& result)
{
    const QuadDesign& m = result.model;
    const QString comment = QStringLiteral("Modelled S11 of a two-element quad designed for %1 MHz, from Halvane\n"
                                           "Half sides %2 m (driven) and %3 m (second), spacing %4 m, wire radius %5 m")
                                .arg(general_text(m.frequency), general_text(m.driven), general_text(m.second),
                                     general_text(m.spacing), general_text(m.radius));
    return touchstone_bytes(result.sweep, result.options.z0, comment);
}
