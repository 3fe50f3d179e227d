#pragma once

#include "cli/usage_error.h"

#include <QCommandLineParser>
#include <QString>
#include <optional>

// The value of --name when it is set: nothing when it is not, the finite
// number it holds into `out`, or the usage error "The value "x" of --name is
// not a number.". The text as given goes into `text`, when asked for.
std::optional<UsageError> finite_number_option(const QCommandLineParser& parser, const QString& name, double& out,
                                               QString* text = nullptr);
