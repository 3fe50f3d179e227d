#pragma once

// The rules on which options a command takes, each with the sentence that
// refuses an option given where it has no use; and the reading of the
// options every command on one model shares. A subcommand lists the rules
// it follows, in order: the first broken one is the error.
#include "cli/batch_options.h"
#include "cli/batch_parser.h"

#include <QStringList>
#include <initializer_list>
#include <optional>
#include <variant>

using OptionRule = std::optional<UsageError> (*)(const BatchParser&);

std::optional<UsageError> first_broken(const BatchParser& p, std::initializer_list<OptionRule> rules);

std::optional<UsageError> no_band_design_options(const BatchParser& p); // --low, --feed... : design-band only
std::optional<UsageError> no_sweep_files(const BatchParser& p);         // --touchstone, --measured
std::optional<UsageError> no_sweep_range(const BatchParser& p);         // --start, --stop, --points
std::optional<UsageError> no_z0(const BatchParser& p);                  // sweep, pattern and design-band only
std::optional<UsageError> no_zq(const BatchParser& p);                  // ... and sheet
std::optional<UsageError> no_sheet_options(const BatchParser& p);       // --allowance ... --pdf
std::optional<UsageError> no_units(const BatchParser& p);               // sheet and sweep only

// The request of a command on one model, positional.first(), to be run by
// `subcommand` (the command's own rules already followed): `command` (which
// may hold what the command read itself) with the model, installation,
// files and folder; or the first option that cannot be taken.
std::variant<BatchRequest, UsageError> command_request(const BatchParser& p, const QStringList& positional,
                                                       OutputFormat format, const Subcommand* subcommand,
                                                       CommandRequest command = CommandRequest());
