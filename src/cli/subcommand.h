#pragma once

// One command of the command line, found by its name: the names it answers
// to, how it reads the options into its request, and how it runs that.
#include "cli/batch_options.h"

#include <QStringList>
#include <QStringView>
#include <variant>

struct BatchParser;

class Subcommand {
public:
    virtual ~Subcommand() = default;
    virtual bool answers_to(QStringView name) const = 0;
    // The request for the command positional.first(), from the parsed
    // options; `format` is the output the options asked for.
    virtual std::variant<BatchRequest, UsageError> parse(const BatchParser& p, const QStringList& positional,
                                                         OutputFormat format) const = 0;
    // Runs a request it parsed and gives the program's exit status: 0 done,
    // 1 failed, 2 bad options, 128 + the signal that stopped it.
    virtual int run(const BatchRequest& request) const = 0;
};

// The subcommand that answers to the name, or none.
const Subcommand* find_subcommand(QStringView name);

// The subcommands, each in a file of its own.
const Subcommand& model_subcommand();       // Run once and the optimising commands
const Subcommand& analysis_subcommand();    // sweep, pattern
const Subcommand& design_band_subcommand(); // design-band
const Subcommand& sheet_subcommand();       // sheet
const Subcommand& bands_subcommand();       // bands MHZ...
const Subcommand& tolerance_subcommand();   // tolerance
const Subcommand& design_nest_subcommand(); // design-nest
