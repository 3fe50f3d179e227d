/*
 * Finds the elevation at which a command reads its gains, and adds it to the command's caption.
 * The search writes its own deck over the scratch deck and runs the solver once, so it has to be
 * finished before an evaluation writes its deck there.
 */
#include "evaluation/takeoff_run.h"

#include "base/command_error.h"
#include "base/number_forms.h"
#include "evaluation/deck_values.h"
#include "evaluation/input_deck.h"
#include "evaluation/scratch_lock.h"
#include "evaluation/solver_run.h"
#include "model/design_boxes.h"
#include "model/session.h"
#include "nec/takeoff.h"

#include <cmath>

void find_takeoff(Session& session)
{
    // Cleared before anything can return or throw, so that no angle from an earlier command stays
    // in use.
    session.installed.takeoff.reset();
    if (!session.installed.as_installed || !session.installed.installation.over_ground())
        return;

    QuadDesign design = design_from_boxes(session.boxes);
    design.installation = session.installed.installation;
    // The second test catches a NaN frequency, and one so small that 300 / f overflows.
    if (design.frequency == 0 || !std::isfinite(design.wavelength()))
        throw CommandError(QStringLiteral("The frequency (box \"Frequency Mhz\") reads as %1, so the take-off "
                                          "angle cannot be found.")
                               .arg(general_text(design.frequency)));
    require_buildable(design);

    // The lock comes before the first write, as the deck and the report are shared by all who work
    // in the folder.
    hold_scratch_folder(session.folder);
    write_scratch_deck(session, takeoff_deck(design));
    const ScratchRun run = run_scratch_solver(session);
    const std::optional<double> angle = takeoff_from_report(parse_report(run.report), forward_phi(design));
    if (!angle)
        throw CommandError(QStringLiteral("The solver %1 gave no finite gains in the vertical plane through the "
                                          "boom, so the take-off angle could not be found.")
                               .arg(run.solver.name())
                           + SolverService::said(run.outcome, run.report));
    // Stored and counted only once an angle was found; a failed run leaves takeoff empty.
    session.installed.takeoff = angle;
    session.runs.count_one();
}

QString with_takeoff(const QString& caption, const InstalledEvaluation& installed)
{
    if (!installed.takeoff)
        return caption;
    return QStringLiteral("%1 at %2° elevation").arg(caption, general_text(*installed.takeoff));
}
