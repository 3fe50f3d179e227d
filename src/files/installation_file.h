#pragma once

#include "design/installation.h"

#include <QString>
#include <optional>

// The installation a model file carries in its GN and LD cards and in the
// height of its loops (nec/installation_cards.h reads them): a file without
// them is free space with lossless wire. Nothing when the file cannot be
// read or one of those cards holds no number where it needs one.
std::optional<Installation> installation_in_file(const QString& path);
