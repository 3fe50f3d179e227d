#pragma once

#include "design/antenna.h"
#include "files/file_dialog.h"

#include <QString>
#include <QStringList>
#include <optional>

struct Session;

// The model file of an antenna of several bands or more than two loops: the
// NEC-2 deck of nec/antenna_deck.h, which any solver reads, with one comment
// line for each loop between the deck's first CM line and its CE, in the
// order of the loops' wires (the k-th line for the wires of tags 4k+1 to
// 4k+4):
//
//   CM halvane loop band 14.175 reflector
//   CM halvane loop band 14.175 driven
//   CM halvane loop band 21.225 director
//
// the band's design frequency in MHz, then the loop's role (reflector,
// driven or director). Consecutive lines of one frequency are one band. The
// first band's driven loop is fed at its frequency; the other bands' driven
// loops end in 50 ohms (an LD 4 card on their feed segment), as the
// evaluator models them; the pattern card asks for the two directions along
// the boom, over a ground for the vertical plane through it above the ground.
inline constexpr char kLoopMark[] = "CM halvane loop band ";

// Whether the antenna is more than the two-element model file holds: several
// bands, or more than two loops.
bool needs_antenna_file(const Antenna& antenna);

// The file's lines, for an antenna without problems (antenna_problems).
QStringList antenna_file_lines(const Antenna& antenna);

// Save File for such an antenna: the antenna with the session's installation
// is checked before the dialog (its first problem throws CommandError), then
// written whole or not at all; a failure throws CommandError saying why and
// changes nothing. Once written, the working directory moves to the file's
// folder. Returns the new caption, or nothing when the user cancelled.
std::optional<QString> save_antenna_file(Session& session, const ChooseFile& choose, const Antenna& antenna);
