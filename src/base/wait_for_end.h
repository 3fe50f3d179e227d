#pragma once

#include <QEventLoop>
#include <QObject>

// The one way a program without a window waits for started solver work: an
// event loop of its own until the engine (a QObject with running() and a
// finished() signal, such as the evaluator or a design engine) says it has
// finished. Returns at once when it is not running: it never started, or it
// finished while starting.
template <class Engine>
void wait_for_end(Engine& engine)
{
    if (!engine.running())
        return;
    QEventLoop loop;
    QObject::connect(&engine, &Engine::finished, &loop, &QEventLoop::quit);
    loop.exec();
}
