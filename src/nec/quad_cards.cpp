#include "nec/quad_cards.h"

#include "nec/segment_length.h"

QStringList quad_cards(const QuadCardValues& v)
{
    const QString c = QStringLiteral(",");
    const QString wire_end = c + v.wire + c;
    // "GW tag,segments," before a wire's two ends.
    auto gw = [&c](int tag) { return "GW " + QString::number(tag) + c + QString::number(kSegmentsPerSide) + c; };
    QString frequency_card = "FR 0," + QString::number(v.f_count) + ",0,0," + v.f + c;
    if (v.f_count > 1)
        frequency_card += v.f_step + c;
    QStringList cards = {
        QStringLiteral("CM 2 el quad"),
        QStringLiteral("CE"),
        // Driven loop in the plane x = 0: top, bottom, -y side, +y side.
        gw(1) + "0," + v.l + c + v.l_up + ",0," + v.minus_l + c + v.l_up + wire_end,
        gw(2) + "0," + v.l + c + v.l_down + ",0," + v.minus_l + c + v.l_down + wire_end,
        gw(3) + "0," + v.minus_l + c + v.l_down + ",0," + v.minus_l + c + v.l_up + wire_end,
        gw(4) + "0," + v.l + c + v.l_down + ",0," + v.l + c + v.l_up + wire_end,
        // Second loop in the plane x = s.
        gw(5) + v.s + c + v.lp + c + v.lp_up + c + v.s + c + v.minus_lp + c + v.lp_up + wire_end,
        gw(6) + v.s + c + v.lp + c + v.lp_down + c + v.s + c + v.minus_lp + c + v.lp_down + wire_end,
        gw(7) + v.s + c + v.minus_lp + c + v.lp_down + c + v.s + c + v.minus_lp + c + v.lp_up + wire_end,
        gw(8) + v.s + c + v.lp + c + v.lp_down + c + v.s + c + v.lp + c + v.lp_up + wire_end,
        QStringLiteral("GE 0,"),
        QStringLiteral("PT -1,"),
        frequency_card,
        QStringLiteral("GN -1,"),
        // 1 V source on the middle segment of the driven loop's top side.
        "EX 0,1," + QString::number(kFeedSegment) + ",0,1.0,0.0,",
    };
    cards += v.pattern_cards;
    cards << QStringLiteral("EN");
    return cards;
}
