#pragma once

#include "nec/solver_service.h"

#include <QByteArray>

struct Session;

// One solver run on the scratch deck: the solver found, how it ended, and
// the report it left (empty when there is none).
struct ScratchRun {
    SolverService solver;
    SolverOutcome outcome;
    QByteArray report;
};

// Runs the solver on "i.txt" in the working directory, after removing the
// old report. Throws CommandError when the old report is in the way, there
// is no solver, or the run was not let end on its own.
ScratchRun run_scratch_solver(Session& session);

// Runs the solver on "i.txt" in the working directory and reads its report.
// Returns with ff = 1 and the results in the model and the boxes, or throws
// CommandError naming the cause (no solver, solver failed or ran too long,
// report incomplete, old report in the way).
void get_output_data(Session& session);

// One evaluation: write_input_file, then get_output_data.
void evaluate(Session& session);
