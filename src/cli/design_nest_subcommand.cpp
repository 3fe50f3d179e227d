// design-nest: every band's loops on one spider designed together; it prints
// the design and changes no box.
#include "cli/nest_run.h"
#include "cli/option_rules.h"
#include "cli/subcommand.h"
#include "nest/nest_check.h"

namespace {

// parse() does all the checking that needs no solver, and run() hands the finished request to the
// nest run that design-band also uses for 3 or more elements.
class DesignNestSubcommand : public Subcommand {
public:
    bool answers_to(QStringView name) const override { return name == QLatin1String(kDesignNestCommand); }

    std::variant<BatchRequest, UsageError> parse(const BatchParser& p, const QStringList& positional,
                                                 OutputFormat format) const override
    {
        CommandRequest command;
        // --csv is refused here whatever the other options are, while design-band refuses it only
        // for 3 or more elements.
        if (auto e = reject_options(p, {&p.start, &p.stop, &p.save, &p.exporting, &p.csv},
                                    QStringLiteral("cannot be used with design-nest: it prints a design and "
                                                   "changes no box.")))
            return *e;
        // The parser knows these options because other commands take them, so it accepts them
        // without complaint; they have to be turned away by name here.
        for (const char* name : {"low", "high", "z0", "zq", "director"})
            if (p.parser.isSet(QString::fromLatin1(name)))
                return UsageError{QStringLiteral("--%1 is not an option of design-nest: --bands gives the bands, "
                                                 "and each band's feed is chosen with --feed.")
                                      .arg(QString::fromLatin1(name))};
        // Fills command.nest, which the check below turns into a nest input; the bands must
        // therefore be read before it.
        if (auto e = read_nest_options(p.parser, command.nest))
            return *e;
        // What the options alone get wrong (overlapping bands, say) is said before anything runs.
        if (const QStringList problems = nest_problems(nest_input_of(command.nest, 0.001, Installation()));
            !problems.isEmpty())
            return UsageError{problems.first()};
        if (auto e = reject_installation_without_as_installed(p))
            return *e;
        // The first rule broken is the one reported, so the user sees one error at a time.
        if (auto e = first_broken(p, {no_sweep_files, no_sheet_options, no_units}))
            return *e;
        return command_request(p, positional, format, this, command);
    }

    int run(const BatchRequest& request) const override
    {
        return run_nest_command(request, QStringLiteral("Design for Bands: "));
    }
};

} // namespace

const Subcommand& design_nest_subcommand()
{
    // One instance for the whole program, so the pointer given to command_request in parse() does
    // not dangle.
    static const DesignNestSubcommand subcommand;
    return subcommand;
}
