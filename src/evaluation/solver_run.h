#pragma once

struct Session;

// Runs the solver on "i.txt" in the working directory and reads its report.
// Returns with ff = 1 and the results in the model and the boxes, or throws
// CommandError naming the cause (no solver, solver failed or ran too long,
// report incomplete, old report in the way).
void get_output_data(Session& session);

// One evaluation: write_input_file, then get_output_data.
void evaluate(Session& session);
