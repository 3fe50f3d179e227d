/*
 * Carries one band design from the command line's request to its outcome. The model is set up in a
 * headless session and read from the boxes; its radius goes into the band's input, which is
 * checked before the solver starts. A failure at one step returns at once, so later steps can rely
 * on the earlier ones.
 */
#include "cli/band_design_run.h"

#include "band/band_check.h"
#include "band/band_text.h"
#include "base/number_forms.h"
#include "base/step_failure.h"
#include "cli/model_setup.h"
#include "model/design_boxes.h"
#include "model/session_start.h"

#include <algorithm>

BandDesignRunOutcome run_design_band_request(const CommandRequest& request,
                                             const std::function<void(const QString&)>& progress)
{
    BandDesignRunOutcome outcome;
    HeadlessSession host(request.workdir);
    if (const std::optional<Failure> failure = step_failure([&] { set_up_model(host.session, request); })) {
        outcome.failure = failure;
        return outcome;
    }
    const QuadDesign before = design_from_boxes(host.session.boxes);
    const BandOptionTexts& texts = request.band;
    // An edge that is missing or does not read as a number becomes 0 and is left to the check
    // below.
    BandInput input = band_input_of(texts, strict_number(texts.low.value_or(QString())).value_or(0),
                                    strict_number(texts.high.value_or(QString())).value_or(0), before.radius);
    // As the design commands: the installation counts with --as-installed only.
    if (host.session.installed.as_installed)
        input.installation = host.session.installed.installation;
    // A setting out of its range is the command line's fault, as sweep's are;
    // a model that does not fit (its radius, its installation) is the model's.
    const QList<BandProblem> problems = check_band_input(input);
    if (!problems.isEmpty()) {
        outcome.failure = Failure(problem_lines(problems));
        // One problem outside the radius and the installation is enough: a bad z0 together with a
        // bad radius counts as bad options.
        outcome.bad_options = std::any_of(problems.begin(), problems.end(), [](const BandProblem& problem) {
            return problem.field != BandField::Radius && problem.field != BandField::Installation;
        });
        return outcome;
    }
    // A budget of 0 or less means the default one. The progress function is tested before the call
    // because calling an empty std::function throws.
    const BandDesignOutcome ran = run_band_design(
        input, before, SolverSettings(), texts.budget > 0 ? texts.budget : kBandBudget, [&](const BandProgress& p) {
            if (progress)
                progress(band_progress_text(p));
        });
    // Exactly one of result and failure is set; a run that ended without a cause of its own gets
    // the general sentence.
    if (ran.state == BandDesignOutcome::State::Done)
        outcome.result = ran.result;
    else
        outcome.failure = ran.failure ? ran.failure : Failure(QStringLiteral("The design for the band was stopped."));
    return outcome;
}
