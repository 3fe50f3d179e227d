#pragma once

#include <QString>

// The program's version, as the build's project() gives it, e.g. "1.1".
QString program_version();
