/*
 * Carries a design of several bands from parsed options to printed output and exit status.
 * run_nest_command wraps run_nest_request with signal handling and the progress line; the latter
 * sets up the model, builds the input, checks it and only then starts the design. Failures travel
 * back in NestRunOutcome instead of being printed on the way, and bad_options decides between exit
 * status 2 and 1.
 */
#include "cli/nest_run.h"

#include "base/step_failure.h"
#include "cli/batch_output.h"
#include "cli/model_setup.h"
#include "cli/nest_output.h"
#include "cli/terminal_progress.h"
#include "model/design_boxes.h"
#include "model/session_start.h"
#include "nest/nest_check.h"
#include "nest/nest_design_engine.h"

#include <algorithm>

NestInput nest_input_of(const NestOptions& options, double radius, const Installation& installation)
{
    NestInput input;
    input.bands = options.bands;
    for (NestBand& band : input.bands) {
        band.input.points = options.points;
        band.input.goal = options.goal;
        band.input.swr_limit = options.swr_limit;
        band.input.min_fb = options.min_fb;
        // A fixed feed replaces the whole offer with a list of one.
        band.feeds = options.fixed_feed ? QList<FeedChoice>{*options.fixed_feed} : offered_feeds(options.feed);
    }
    input.elements = options.elements;
    input.spreaders = options.spreaders;
    input.unused.kind = options.unused;
    input.radius = radius;
    input.installation = installation;
    if (options.budget > 0) {
        input.alone_budget = options.budget;
        // Integer division, kept between 1 and the default number of steps: a budget of 45 gives 4
        // steps, and one of 5 gives 0, raised to 1. A budget of 0 skips this block and keeps both
        // defaults.
        input.steps = std::clamp(options.budget / kCandidatesAStep, 1, NestInput().steps);
    }
    return input;
}

NestRunOutcome run_nest_request(const CommandRequest& request, const std::function<void(const QString&)>& progress)
{
    NestRunOutcome outcome;
    HeadlessSession host(request.workdir);
    if (const std::optional<Failure> failure = step_failure([&] { set_up_model(host.session, request); })) {
        outcome.failure = failure;
        return outcome;
    }
    // A reference into the session, so host has to outlive its use.
    const InstalledEvaluation& installed = host.session.installed;
    // As the design commands: the installation counts with --as-installed only.
    const NestInput input = nest_input_of(request.nest, design_from_boxes(host.session.boxes).radius,
                                          installed.as_installed ? installed.installation : Installation());
    const QStringList problems = nest_problems(input);
    if (!problems.isEmpty()) {
        outcome.failure = Failure(problems.join(u'\n'));
        outcome.bad_options = true;
        return outcome;
    }
    const NestDesignOutcome ran = run_nest_design(input, SolverSettings(), [&](const NestProgress& p) {
        // The design gets a callback in any case, and calling an empty std::function would throw,
        // hence the test.
        if (progress)
            progress(QStringLiteral("%1, %2 candidates").arg(p.step).arg(p.candidates));
    });
    // A run can end neither done nor with a failure of its own; it then gets the sentence about
    // being stopped.
    if (ran.state == RunState::Done)
        outcome.result = ran.result;
    else
        outcome.failure = ran.failure ? ran.failure : Failure(QStringLiteral("The design was stopped."));
    return outcome;
}

int run_nest_command(const BatchRequest& request, const QString& title)
{
    SolversStopOnSignal stop;
    NestRunOutcome outcome;
    {
        // The inner block destroys the progress display before a result or failure is written.
        TerminalProgress progress;
        outcome = run_nest_request(std::get<CommandRequest>(request.what),
                                   [&progress, &title](const QString& line) { progress.show(title + line); });
    }
    // A stop signal outranks both result and failure: nothing more is written, and SIGINT, signal
    // 2, gives 130.
    if (const int status = stop.exit_status())
        return status;
    if (!outcome.result) {
        write_failure(outcome.failure);
        return outcome.bad_options ? 2 : 1;
    }
    write_out(request.format == OutputFormat::Json ? format_nest_json(*outcome.result)
                                                   : format_nest_text(*outcome.result));
    return 0;
}
