/*
 * Gives out the HALVANE_VERSION macro, which must be a string literal for QStringLiteral.
 */
#include "base/version.h"

QString program_version()
{
    return QStringLiteral(HALVANE_VERSION);
}
