/*
 * Runs a tolerance study for one command request. The model is set up in a headless session, and
 * tolerance_input combines its design with the band and tolerance options. The input is checked
 * before the solver starts, and bad options are marked apart from other failures. The engine then
 * runs the study and reports its progress through the caller's function.
 */
#include "cli/tolerance_run.h"

#include "band/band_presets.h"
#include "base/number_forms.h"
#include "base/step_failure.h"
#include "cli/model_setup.h"
#include "model/design_boxes.h"
#include "model/session_start.h"
#include "tolerance/tolerance_engine.h"

std::variant<ToleranceInput, Failure> tolerance_input(const CommandRequest& request, const QuadDesign& model,
                                                      const InstalledEvaluation& installed)
{
    const BandOptionTexts& texts = request.band;
    // A missing or unreadable edge becomes 0 here, and tolerance_problems sees the input before
    // any solver run.
    double low = strict_number(texts.low.value_or(QString())).value_or(0);
    double high = strict_number(texts.high.value_or(QString())).value_or(0);
    // The preset is used only when neither edge was given. With --low alone, the high edge stays 0
    // and is not filled in from the preset.
    if (!texts.low && !texts.high) {
        const BandPreset* preset = preset_holding(model.frequency);
        if (!preset)
            return Failure(QStringLiteral("No amateur band holds the design frequency %1 MHz: give the band's "
                                          "edges with --low and --high.")
                               .arg(general_text(model.frequency)));
        low = preset->low;
        high = preset->high;
    }
    ToleranceInput input;
    input.band = band_input_of(texts, low, high, model.radius);
    // Replaces whatever band_input_of chose for the points, so a study without --points uses 3
    // frequencies over the band.
    if (!texts.points)
        input.band.points = 3;
    // A copy, because the installation is replaced before the antenna is made from it and the
    // caller's model is const.
    QuadDesign built = model;
    // As the design commands: the installation counts with --as-installed only.
    built.installation = installed.as_installed ? installed.installation : Installation();
    input.antenna = antenna_of(built);
    const ToleranceOptions& options = request.tolerance;
    input.samples = options.samples;
    input.seed = options.seed;
    // The options are in millimetres and the study works in metres: 5 becomes 0.005.
    input.errors.side = options.side_mm / 1000;
    input.errors.position = options.position_mm / 1000;
    input.errors.distribution = options.distribution;
    input.target_fb = options.target_fb;
    return input;
}

ToleranceRunOutcome run_tolerance_request(const CommandRequest& request,
                                          const std::function<void(const QString&)>& progress)
{
    ToleranceRunOutcome outcome;
    HeadlessSession host(request.workdir);
    // A failure here leaves bad_options false, so the caller can tell it from the unusable options
    // below.
    if (const std::optional<Failure> failure = step_failure([&] { set_up_model(host.session, request); })) {
        outcome.failure = failure;
        return outcome;
    }
    const auto input = tolerance_input(request, design_from_boxes(host.session.boxes), host.session.installed);
    // The only failure tolerance_input returns is a missing band, which the user mends with --low
    // and --high, so it counts as bad options.
    if (const Failure* failure = std::get_if<Failure>(&input)) {
        outcome.failure = *failure;
        outcome.bad_options = true;
        return outcome;
    }
    // All problems are reported together, one to a line.
    const QStringList problems = tolerance_problems(std::get<ToleranceInput>(input));
    if (!problems.isEmpty()) {
        outcome.failure = Failure(problems.join(u'\n'));
        outcome.bad_options = true;
        return outcome;
    }
    const ToleranceOutcome ran =
        run_tolerance(std::get<ToleranceInput>(input), SolverSettings(), [&](const ToleranceProgress& p) {
            // The caller may pass an empty function, and calling that would throw. A step with no
            // runs to count shows its name alone, which also avoids "0 of 0".
            if (progress)
                progress(p.runs > 0
                             ? QStringLiteral("%1: %2 of %3 solver runs").arg(p.step).arg(p.finished_runs).arg(p.runs)
                             : p.step);
        });
    // Every state other than Done gives a failure. When the engine supplies no sentence of its
    // own, the study is reported as stopped, so the outcome never lacks both a result and a
    // failure.
    if (ran.state == RunState::Done)
        outcome.result = ran.result;
    else
        outcome.failure = ran.failure ? ran.failure : Failure(QStringLiteral("The tolerance study was stopped."));
    return outcome;
}
