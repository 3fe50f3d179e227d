#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets an environment variable for the stand-in solver while in scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : name_(name) { qputenv(name, value); }
    ~ScopedEnv() { qunsetenv(name_); }

private:
    const char* name_;
};
