#pragma once

#include "design/installation.h"
#include "model/boxes.h"
#include "model/model_state.h"
#include "nec/solver_service.h"

#include <QString>
#include <QStringList>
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

    // Where the antenna stands and its wire; the window keeps it in its settings.
    Installation installation;
    // Whether the commands evaluate the installed antenna (its ground, height
    // and wire) and read the gains at the elevation below; otherwise they
    // evaluate it in free space with lossless wire, along the boom.
    bool as_installed = false;
    // While a command runs as installed over a ground: the take-off angle
    // (degrees above the horizon) found at its start, where its evaluations
    // read the gains. Otherwise nothing, and they read them along the boom.
    std::optional<double> takeoff;
    double reading_elevation() const { return takeoff.value_or(0.0); }

    // The working directory's scratch-file lock while a command holds it.
    std::unique_ptr<QLockFile> scratch_lock;

    // The model whose figures the result boxes show: set when a solver run's
    // impedance reaches them, gone when they are emptied. Inputs typed since
    // make it differ from the boxes. Its installation is the one the run
    // evaluated: free space with lossless wire unless as installed.
    std::optional<QuadDesign> results_design;
    // The elevation that run read the gains at (the take-off angle); none
    // along the boom.
    std::optional<double> results_elevation;

    // What a command says beside its results (a search held at the edge of
    // what the installation allows); emptied as an evaluating command starts.
    QStringList notes;

    int evaluations = 0;                // solver runs so far, for progress
    std::function<void()> on_evaluated; // after every completed evaluation

    QString box(Box b) const { return boxes.text(b); }
    void set_box(Box b, const QString& text) { boxes.set_text(b, text); }
    QString path_in_workdir(const QString& name) const;
};
