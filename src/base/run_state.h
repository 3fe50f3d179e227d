#pragma once

// How a run ended, for the solver's batch and every engine over it: the one
// set of ends they report (a failure with its sentence beside it).
enum class RunState { Done, Failed, Cancelled };
