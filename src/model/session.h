#pragma once

#include "model/boxes.h"
#include "model/model_state.h"
#include "nec/solver_service.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;

// Everything a command works on: the model state, the boxes it shares with
// the window, and the folder where the scratch deck and report live.
struct Session {
    explicit Session(Boxes& b);
    ~Session();

    ModelState m;
    Boxes& boxes;
    QString workdir; // the working directory; empty means the process's
    SolverSettings solver;
    int max_walk_steps = 300; // a search walk longer than this stops the command

    // The working directory's scratch-file lock while a command holds it.
    std::unique_ptr<QLockFile> scratch_lock;

    // The model whose figures the result boxes show: set when a solver run's
    // impedance reaches them, gone when they are emptied. Inputs typed since
    // make it differ from the boxes.
    std::optional<QuadDesign> results_design;

    int evaluations = 0;                // solver runs so far, for progress
    std::function<void()> on_evaluated; // after every completed evaluation

    QString box(Box b) const { return boxes.text(b); }
    void set_box(Box b, const QString& text) { boxes.set_text(b, text); }
    QString path_in_workdir(const QString& name) const;
};
