#pragma once

#include "nest/nest_result.h"

#include <QByteArray>

// A design of several bands printed: plain text (the input, then per band
// its feed, its worst values before and after and its loops, the loops near
// resonance at another band with that band's figures for each choice of the
// unused feeds, the counts), or one JSON object: radius, unused, spreaders,
// elements, installation, bands[] (frequency, low, high, feed {kind, zq},
// loops[] {role, half_side, position}, lowest_fb, lowest_gain, highest_swr,
// meets_limits, points[], before {the same figures, feed}), resonances[],
// candidates, solver_runs. Lengths in metres; positions along the boom,
// forward positive. An infinite SWR is null in JSON.
QByteArray format_nest_text(const NestResult& result);
QByteArray format_nest_json(const NestResult& result);
