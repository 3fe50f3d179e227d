#pragma once

#include <QString>

struct ModelState;

// The likeliest reason why the solver computed no number for a model (it
// printed NAN or INF), as a phrase for the message that stops the command.
QString no_result_cause(const ModelState& m);
