#pragma once

#include <QString>
#include <QtTest>

#include <cmath>

// Whether got lies within tolerance of expected (a NaN never does); a failure
// names the expression and both values to 17 digits.
inline bool verify_close(double got, double expected, double tolerance, const char* expression, const char* file,
                         int line)
{
    if (std::fabs(got - expected) <= tolerance)
        return true;
    const QString message = QStringLiteral("%1 is %2, expected %3 within %4")
                                .arg(QString::fromLatin1(expression))
                                .arg(got, 0, 'g', 17)
                                .arg(expected, 0, 'g', 17)
                                .arg(tolerance, 0, 'g', 3);
    QTest::qFail(qPrintable(message), file, line);
    return false;
}

// As QVERIFY, for a number that may differ from the expected one by tolerance.
#define VERIFY_CLOSE(got, expected, tolerance)                                                                         \
    do {                                                                                                               \
        if (!verify_close((got), (expected), (tolerance), #got, __FILE__, __LINE__))                                   \
            return;                                                                                                    \
    } while (false)
