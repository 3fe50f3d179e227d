#pragma once

#include "model/session.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// Sets an environment variable for the stand-in solver while in scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : name_(name) { qputenv(name, value); }
    ~ScopedEnv() { qunsetenv(name_); }

private:
    const char* name_;
};

// What the model held after each evaluation of a command.
struct Step {
    double l, lp, vv, react, fb, fbd, fgain;
    int dir;
};

// Records every evaluation of the session.
struct SearchTrace {
    explicit SearchTrace(Session& session)
    {
        session.on_evaluated = [this, &session] {
            const ModelState& m = session.m;
            steps.append({m.l, m.lp, m.vv, m.react, m.fb, m.fbd, m.fgain, m.dir});
        };
    }
    QList<Step> steps;
};
