#pragma once

#include "model/boxes.h"

#include <QString>
#include <vector>

// Everything the program says about one box, written once: the window's form,
// its tooltips, the command line's options and its JSON and CSV fields, and
// the sentences that name a box all come from here.
struct BoxInfo {
    Box box;
    const char* caption; // the window's label beside it
    const char* initial; // its text when the window opens; empty for a result
    const char* unit;    // "MHz", "m", "dBi", "dB", "ohms", or empty
    const char* tip;     // its meaning and unit, as the tooltip says them
    const char* key;     // its name in JSON and CSV, and the command-line option of an input
    const char* label;   // how a sentence names its value: "The frequency"
    bool input;          // an input box, whose text a command reads as a number
};

// The eleven boxes: the five inputs, then the six results, in the window's order.
const std::vector<BoxInfo>& box_table();

const BoxInfo& box_info(Box box);

// A box's value as a sentence names it: The frequency (box "Frequency Mhz").
QString box_in_sentence(Box box);
