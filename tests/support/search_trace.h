#pragma once

#include "model/session.h"
#include "scoped_env.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

// What the model held after each evaluation of a command.
struct Step {
    double l, lp, vv, react, fb, fbd, fgain;
    int dir;
};

// Records every evaluation of the session.
struct SearchTrace {
    explicit SearchTrace(Session& session)
    {
        session.runs.on_evaluated = [this, &session] {
            const ModelState& m = session.m;
            steps.append({m.l, m.lp, m.vv, m.react, m.fb, m.fbd, m.fgain, m.dir});
        };
    }
    QList<Step> steps;
};
