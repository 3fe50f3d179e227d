/*
 * Defines the columns of the sweep and the pattern tables, each with its name, unit and a reader
 * for the value, in the order a writer puts them out.
 */
#include "analysis/analysis_fields.h"

const std::vector<ResultColumn<SweepPoint>>& sweep_fields()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. The lambdas capture nothing, which lets them convert to the plain function pointer in
    // ResultColumn.
    static const std::vector<ResultColumn<SweepPoint>> fields = {
        {"frequency", "MHz", [](const SweepPoint& p) { return p.frequency; }},
        {"resistance", "ohm", [](const SweepPoint& p) { return p.z.real(); }},
        {"reactance", "ohm", [](const SweepPoint& p) { return p.z.imag(); }},
        {"swr_z0", "", [](const SweepPoint& p) { return p.swr; }},
        {"swr_quarter_wave", "", [](const SweepPoint& p) { return p.swr_matched; }},
        {"forward_gain", "dBi", [](const SweepPoint& p) { return p.forward_gain; }},
        {"back_gain", "dBi", [](const SweepPoint& p) { return p.back_gain; }},
        {"front_to_back", "dB", [](const SweepPoint& p) { return p.front_to_back; }},
    };
    return fields;
}

const std::vector<ResultColumn<PatternRow>>& pattern_fields()
{
    static const std::vector<ResultColumn<PatternRow>> fields = {
        {"theta", "deg", [](const PatternRow& r) { return r.theta; }},
        {"phi", "deg", [](const PatternRow& r) { return r.phi; }},
        {"gain", "dBi", [](const PatternRow& r) { return r.gain; }},
    };
    return fields;
}
