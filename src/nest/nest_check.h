#pragma once

#include "nest/nest_input.h"

#include <QStringList>

// Every problem with the input, one sentence each, a band's naming the band;
// none means the design can run.
QStringList nest_problems(const NestInput& input);
