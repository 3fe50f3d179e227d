/*
 * Estimates a deck's solving time from its cards and derives the time limit from it. deck_work()
 * condenses the cards into a SolverWork, which solver_time_limit_ms() turns into milliseconds and
 * work_words() into text.
 */
#include "nec/solver_time_limit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A card's integer field (fields after the two-letter name, comma or blank
// separated); 0 when it is not there or not a number.
int card_integer(const QString& card, int index)
{
    const QString rest = card.mid(2);
    // Splitting on commas keeps empty fields, so later ones hold their position; runs of blanks
    // count as one separator. "GW 1 21 0" gives 21 for index 1.
    const QStringList fields = rest.contains(u',') ? rest.split(u',') : rest.split(u' ', Qt::SkipEmptyParts);
    return index < fields.size() ? fields[index].trimmed().toInt() : 0;
}

GroundCost ground_of(const QString& card)
{
    // A GN card without a readable first field counts as 0, the reflection ground; -1 falls to
    // free space.
    switch (card_integer(card, 0)) {
    case 1: return GroundCost::Perfect;
    case 0: return GroundCost::Reflection;
    case 2: return GroundCost::Sommerfeld;
    default: return GroundCost::FreeSpace;
    }
}

} // namespace

SolverWork deck_work(const QStringList& cards)
{
    SolverWork work;
    double segments = 0;
    int frequencies = 1;
    const auto end_structure = [&] {
        // 88 segments at 500 frequencies add 681472 x 500 = 340736000.
        work.segment_cubes += segments * segments * segments * frequencies;
        if (work.structures == 0)
            work.frequencies = frequencies;
        ++work.structures;
        segments = 0;
        frequencies = 1;
    };
    for (const QString& card : cards) {
        const QString name = card.left(2);
        if (name == u"GW")
            segments += std::max(0, card_integer(card, 1));
        else if (name == u"FR")
            frequencies = std::max(1, card_integer(card, 1));
        else if (name == u"GN")
            work.ground = ground_of(card);
        else if (name == u"NX" || name == u"EN")
            end_structure();
    }
    return work;
}

double ground_factor(GroundCost ground)
{
    switch (ground) {
    case GroundCost::FreeSpace: return 1;
    case GroundCost::Perfect:
    case GroundCost::Reflection: return 1.7;
    case GroundCost::Sommerfeld: return 9;
    }
    return 1;
}

int solver_time_limit_ms(const SolverWork& work, int floor_ms)
{
    // Those 340736000 take about 1465 ms in free space and 13186 ms over Sommerfeld ground; with
    // the margin of 8 the limits are about 11.7 s and 105 s.
    const double expected_ms = 1000 * kSecondsPerSegmentCube * work.segment_cubes * ground_factor(work.ground);
    const double limit = std::max(double(floor_ms), kTimeMargin * expected_ms);
    // Capped while still a double, because converting a value beyond int's range is undefined.
    return int(std::min(limit, double(std::numeric_limits<int>::max())));
}

QString work_words(const QString& what, const QString& name, const SolverWork& work)
{
    const QString frequencies =
        work.frequencies == 1 ? QStringLiteral("1 frequency") : QStringLiteral("%1 frequencies").arg(work.frequencies);
    QString ground;
    switch (work.ground) {
    case GroundCost::FreeSpace: ground = QStringLiteral("in free space"); break;
    case GroundCost::Perfect: ground = QStringLiteral("over perfect ground"); break;
    case GroundCost::Reflection: ground = QStringLiteral("over reflection-coefficient ground"); break;
    case GroundCost::Sommerfeld: ground = QStringLiteral("over Sommerfeld ground"); break;
    }
    if (what.isEmpty())
        return QStringLiteral("the %1 deck (%2 %3)").arg(name, frequencies, ground);
    // replace() accepts a text that lacks either marker, where arg() would print a warning.
    return QString(what).replace(QStringLiteral("%1"), frequencies).replace(QStringLiteral("%2"), ground);
}
