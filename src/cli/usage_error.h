#pragma once

#include <QString>

// Why the options could not be taken; the program prints it with the usage
// line and ends with status 2.
struct UsageError {
    QString message;
};
