#pragma once

#include "design/installation.h"

class QSettings;

// The installation and "Optimize as installed" as the window keeps them from
// one run to the next. A value that is missing or cannot be read falls back
// to the default (free space, lossless wire, off).
Installation load_installation(const QSettings& settings);
void save_installation(QSettings& settings, const Installation& installation);

bool load_as_installed(const QSettings& settings);
void save_as_installed(QSettings& settings, bool on);
