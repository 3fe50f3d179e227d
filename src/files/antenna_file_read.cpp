/*
 * Turns the lines of a marked model file into an Antenna, or throws CommandError naming the file.
 * antenna_file_lines_in is the gate: it splits a bounded read into lines and hands them on only
 * when one starts as a loop comment. antenna_from_lines then goes from marks to wires to bands to
 * installation and checks the whole last. That order matters: loops pair with marks by position,
 * and the feed loads are recognised by tags taken from the finished bands.
 */
#include "files/antenna_file_read.h"

#include "base/command_error.h"
#include "base/number_forms.h"
#include "base/plain_file.h"
#include "design/antenna_check.h"
#include "design/band_view.h"
#include "files/antenna_file.h"
#include "files/antenna_wires.h"
#include "files/line_reader.h"
#include "files/load_file_lines.h"
#include "files/model_file_errors.h"
#include "nec/antenna_deck.h"
#include "nec/card_fields.h"
#include "nec/installation_cards.h"
#include "nec/segment_length.h"
#include "nec/unmodelled_cards.h"

#include <QBuffer>

namespace {

[[noreturn]] void refuse(const QString& path, const QString& cause)
{
    throw CommandError(open_failure(path, cause));
}

// Every loop's comment line: its band's frequency and its role.
QList<LoopMark> read_marks(const QStringList& lines, const QString& path)
{
    QList<LoopMark> marks;
    bool comments = true;
    for (int i = 0; i < int(lines.size()); ++i) {
        // The flag stays false from the first CE line on, so a mark found later is refused instead
        // of being taken as a loop.
        if (lines[i].startsWith(QLatin1String("CE")))
            comments = false;
        if (!lines[i].startsWith(QLatin1String("CM halvane loop")))
            continue;
        const QString where = QStringLiteral("its line %1 (%2)").arg(i + 1).arg(lines[i].trimmed());
        if (!comments)
            refuse(path, where + QStringLiteral(" describes a loop after the CE card that ends the comments"));
        const QStringList words = lines[i].mid(qsizetype(qstrlen(kLoopMark))).split(u' ', Qt::SkipEmptyParts);
        // Both values need exactly two words after the mark, so a missing or a third word leaves
        // them empty and the test below refuses the line.
        const std::optional<double> frequency = words.size() == 2 ? strict_number(words[0]) : std::nullopt;
        const std::optional<LoopRole> role = words.size() == 2 ? role_of_word(words[1]) : std::nullopt;
        // kLoopMark is tested again in full because the test at the top of the loop takes a fixed,
        // looser beginning: a line that only resembles a mark is refused, not skipped as an
        // ordinary comment.
        if (!lines[i].startsWith(QLatin1String(kLoopMark)) || !frequency || !role)
            refuse(path,
                   where
                       + QStringLiteral(" is not of the form \"%1<MHz> <reflector, driven or director>\"")
                             .arg(QLatin1String(kLoopMark)));
        // value_or: refuse() has ended the reading where either is missing.
        const double mhz = frequency.value_or(0);
        // Infinity would pass the test against 0 alone, hence isfinite as well.
        if (!(std::isfinite(mhz) && mhz > 0))
            refuse(path, where + QStringLiteral(" gives a band frequency that is not a finite number above 0"));
        marks << LoopMark{i + 1, mhz, role.value_or(LoopRole::Driven)};
    }
    return marks;
}

// The bands in the order of the marks: consecutive marks of one frequency
// are one band.
QList<AntennaBand> bands_of(const QList<LoopMark>& marks, const QList<QuadLoop>& loops)
{
    QList<AntennaBand> bands;
    for (qsizetype k = 0; k < marks.size(); ++k) {
        // Only the last band is compared: marks of 14.15, 14.15 and 21.2 give two bands of two and
        // one loops, while 14.15, 21.2, 14.15 give three. loops[k] relies on loops_of_wires having
        // returned one loop for each mark.
        if (bands.isEmpty() || bands.last().frequency != marks[k].frequency)
            bands.append(AntennaBand{marks[k].frequency, {}});
        bands.last().loops << loops[k];
    }
    return bands;
}

// The cards the installation is read from: all but the LD 4 cards on the
// driven loops' feed segments, which end the feeds of the bands not fed.
QStringList installation_lines(const QStringList& lines, const Antenna& antenna)
{
    QList<int> feed_tags;
    for (int b = 0; b < int(antenna.bands.size()); ++b)
        feed_tags << loop_tag(antenna, b, antenna.bands[b].driven());
    QStringList kept;
    for (const QString& line : lines) {
        const QStringList fields = card_fields(line);
        // A load is a feed's only if its type is 4, its tag is a driven loop's and its first and
        // last segment are both kFeedSegment. An LD 4 card over a longer run of segments stays in
        // and is judged with the other cards.
        const bool feed_load = line.startsWith(QLatin1String("LD")) && field_number(fields, 0) == 4.0
            && feed_tags.contains(int(field_number(fields, 1).value_or(-1)))
            && field_number(fields, 2) == double(kFeedSegment) && field_number(fields, 3) == double(kFeedSegment);
        kept << (feed_load ? QStringLiteral("CM") : line); // a blank comment keeps the line numbers
    }
    return kept;
}

Installation installation_of(const QStringList& lines, const Antenna& antenna, double height, const QString& path)
{
    const QStringList cards = installation_lines(lines, antenna);
    const QString unmodelled = unmodelled_card(cards);
    // Asked before the cards are read for their values, so that a card the model cannot hold is
    // reported as such.
    if (!unmodelled.isEmpty())
        refuse(path, unmodelled);
    std::optional<Installation> installation = installation_from_cards(cards);
    if (!installation)
        refuse(path, QStringLiteral("one of its GN or LD cards holds no number where it needs one"));
    // The height comes from the wires already checked as squares; in free space the installation
    // keeps the height it was read with.
    if (installation->over_ground())
        installation->height = height;
    return *installation;
}

} // namespace

std::optional<QStringList> antenna_file_lines_in(const QString& path)
{
    PlainFileRead read = read_plain_file(path, kMaxModelFileBytes);
    if (!read.cause.isEmpty() || read.bytes.size() > kMaxModelFileBytes)
        return std::nullopt;
    // The buffer reads from read.bytes in place, so read has to outlive it.
    QBuffer buffer(&read.bytes);
    buffer.open(QIODevice::ReadOnly);
    QStringList lines;
    bool marked = false;
    LineReader reader(buffer);
    while (const std::optional<QString> line = reader.next()) {
        // Tested before the line is added: 2000 lines pass and one more throws, even if no mark
        // has been seen yet.
        if (lines.size() == kMaxAntennaFileLines)
            refuse(path, QStringLiteral("it has more than %1 lines").arg(kMaxAntennaFileLines));
        // The looser beginning is enough here, so a file with a malformed mark still comes this
        // way and read_marks can say what is wrong with it.
        marked = marked || line->startsWith(QLatin1String("CM halvane loop"));
        lines << *line;
    }
    return marked ? std::optional<QStringList>(lines) : std::nullopt;
}

Antenna antenna_from_lines(const QStringList& lines, const QString& path)
{
    const QList<LoopMark> marks = read_marks(lines, path);
    const LoopWires wires = loops_of_wires(lines, marks);
    if (!wires.problem.isEmpty())
        refuse(path, wires.problem);
    Antenna antenna;
    antenna.radius = wires.radius;
    antenna.bands = bands_of(marks, wires.loops);
    // Needs antenna.bands filled in, since installation_lines finds the feed tags through them.
    antenna.installation = installation_of(lines, antenna, wires.height, path);
    const QList<Problem> problems = antenna_problems(antenna);
    if (!problems.isEmpty())
        refuse(path,
               QStringLiteral("the antenna it describes cannot be modelled: %1")
                   .arg(sentence_as_cause(problems.front().sentence)));
    // open_antenna fills the boxes from this same band, so an antenna without a band to show has
    // to end here.
    if (!band_view(antenna.bands[first_viewable_band(antenna)]))
        refuse(path,
               QStringLiteral("none of its bands has a loop beside its driven loop, so the main window's "
                              "boxes cannot show one"));
    return antenna;
}
