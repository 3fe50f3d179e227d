#pragma once

#include "design/antenna.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The loops of an antenna file as its comment lines and wire cards give
// them (files/antenna_file.h describes the form).

// One loop's comment line: the line's number (from 1), its band's frequency
// and the loop's role.
struct LoopMark {
    int line = 0;
    double frequency = 0;
    LoopRole role = LoopRole::Driven;
};

// "reflector", "driven", "director", and back; nothing for another word.
QString role_word(LoopRole role);
std::optional<LoopRole> role_of_word(const QString& word);

// The loops the GW cards draw, one for each mark in its order, with the
// mark's role; the wire radius and the height of the loops' centres. Every
// loop is four wires, tags 4k+1 to 4k+4 in order: top, bottom, -y side and
// +y side of a square across the boom (within a micrometre), every loop
// centred at the first one's height and every wire of one radius.
struct LoopWires {
    QList<QuadLoop> loops;
    double radius = 0;
    double height = 0;
    QString problem; // why the wires are not those loops, as the end of a sentence; empty when they are
};
LoopWires loops_of_wires(const QStringList& lines, const QList<LoopMark>& marks);
