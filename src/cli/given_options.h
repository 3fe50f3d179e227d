#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>

// The names of the options, of those a command may take, that were given:
// for a command that takes none of them, or only some.
QStringList given_options(const QCommandLineParser& parser, const QList<QCommandLineOption>& options);
