/*
 * Keeps one fixed table with a row for each box and answers lookups from it. box_info finds a row
 * by its Box value, and box_in_sentence builds its wording from the row found; initial_box_text
 * reads through the same lookup. The table is built on the first call and handed out by const
 * reference, so callers share one copy.
 */
#include "model/box_table.h"

const std::vector<BoxInfo>& box_table()
{
    // References that box_info returns point into this vector, so it must stay static and
    // unmodified.
    static const std::vector<BoxInfo> table = {
        {Box::Text9, "Frequency Mhz", "14.15", "MHz", "Operating frequency, MHz", "frequency", "The frequency", true},
        {Box::Text12, "Wire Radius m", ".001", "m", "Radius of the wire (half its diameter), metres; at most 0.2",
         "radius", "The wire radius", true},
        {Box::Text5, "DE Side (Half Length)", "2.668", "m", "Half the side of the driven loop, metres", "driven",
         "The driven loop's half side", true},
        {Box::Text6, "REF Side (Half Length)", "2.8154", "m",
         "Half the side of the second loop, metres: a reflector when larger than the driven loop, a director when "
         "smaller",
         "second", "The second loop's half side", true},
        {Box::Text7, "Spacing", "3", "m", "Spacing of the two loops along the boom, metres", "spacing", "The spacing",
         true},
        {Box::Text1, "Forward Gain", "", "dBi", "Forward gain: along the boom, away from the second loop, dBi",
         "forward_gain", "The forward gain", false},
        {Box::Text2, "Reverse Gain", "", "dBi", "Reverse gain: along the boom, towards the second loop, dBi",
         "reverse_gain", "The reverse gain", false},
        {Box::Text3, "Resistance", "", "ohms", "Feed resistance of the driven loop, ohms", "resistance",
         "The feed resistance", false},
        {Box::Text4, "Reactance", "", "ohms", "Feed reactance of the driven loop, ohms (0 when the loop is tuned)",
         "reactance", "The feed reactance", false},
        {Box::Text8, "Front to Back Ratio", "", "dB",
         "Front-to-back ratio: the difference of the two gains along the boom, dB", "front_to_back",
         "The front-to-back ratio", false},
        {Box::Text11, "Spacing WL", "", "", "Spacing of the loops in wavelengths at the frequency", "spacing_wl",
         "The spacing in wavelengths", false},
    };
    return table;
}

const BoxInfo& box_info(Box box)
{
    // Rows stand in window order, not enum order, so a Box value cannot serve as an index: Text5
    // has the value 4, but row 4 is Text7 and Text5 is row 2.
    for (const BoxInfo& info : box_table())
        if (info.box == box)
            return info;
    return box_table().front(); // every Box is in the table
}

QString box_in_sentence(Box box)
{
    const BoxInfo& info = box_info(box);
    // For Text7 this gives: The spacing (box "Spacing").
    return QStringLiteral("%1 (box \"%2\")").arg(QString::fromUtf8(info.label), QString::fromUtf8(info.caption));
}
