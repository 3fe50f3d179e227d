#pragma once

#include <QString>

// A count with its noun in the right number: "1 candidate", "41 points".
QString counted(qint64 count, const char* singular, const char* plural);
