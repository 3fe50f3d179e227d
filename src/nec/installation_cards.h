#pragma once

#include "design/installation.h"

#include <QStringList>
#include <optional>

// The installation's cards in a deck or model file of the two loops: the
// geometry's end says whether a ground lies under the structure (GE 1) or
// not (GE 0), the ground card gives it (GN -1 free space, GN 1 perfect,
// GN 0 or GN 2 a real ground with its relative permittivity and
// conductivity), and one LD 5 card gives every segment of every wire the
// material's conductivity. A plain installation (free space, lossless wire)
// changes nothing, so its cards are byte for byte those of today.
void place_installation(QStringList& cards, const Installation& installation);

// The installation that a deck or model file describes: the ground of its
// GN card (none, or GN -1: free space), the material of its LD 5 card (none:
// lossless), and over a ground the height of the driven loop's centre (the
// middle of its first two GW cards, top and bottom side, to 0.1 mm).
// Nothing when one of those cards cannot be read.
std::optional<Installation> installation_from_cards(const QStringList& cards);
