#pragma once

#include <QString>

// The text in double quotes, as a sentence names what the user gave. A NUL is
// written as \x00: shown as it is, it would end the sentence wherever a C
// string carries it (a terminal, a message box).
QString quoted(const QString& text);
