#pragma once

#include "design/installation.h"

#include <QString>
#include <optional>

// The installation a model file carries in its GN and LD cards and in the
// height of its loops (nec/installation_cards.h reads them): a file without
// them is free space with lossless wire. Throws CommandError naming the file
// and the cause when it cannot be read, when one of those cards holds no
// number where it needs one, or when a card asks for what the model cannot
// hold (nec/unmodelled_cards.h), so that the file is not opened as another
// antenna than it describes.
Installation installation_in_file(const QString& path);
