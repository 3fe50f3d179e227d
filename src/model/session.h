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

// The folder a command's scratch deck and report live in, and its lock
// while a command holds it.
struct WorkFolder {
    WorkFolder();
    ~WorkFolder();
    QString path; // empty means the process's working directory
    std::unique_ptr<QLockFile> lock;
    // The file's absolute path in the folder.
    QString path_of(const QString& name) const;
};

// How the commands evaluate the antenna: as installed (its ground, height
// and wire, the gains read at the take-off angle) or in free space with
// lossless wire, along the boom.
struct InstalledEvaluation {
    // Where the antenna stands and its wire; the window keeps it in its settings.
    Installation installation;
    bool as_installed = false;
    // While a command runs as installed over a ground: the take-off angle
    // (degrees above the horizon) found at its start, where its evaluations
    // read the gains. Otherwise nothing, and they read them along the boom.
    std::optional<double> takeoff;
    double reading_elevation() const { return takeoff.value_or(0.0); }
};

// What the result boxes stand for.
struct ShownResults {
    // The model whose figures the result boxes show: set when a solver run's
    // impedance reaches them, gone when they are emptied. Inputs typed since
    // make it differ from the boxes. Its installation is the one the run
    // evaluated: free space with lossless wire unless as installed.
    std::optional<QuadDesign> design;
    // The elevation that run read the gains at (the take-off angle); none
    // along the boom.
    std::optional<double> elevation;
    // What a command says beside its results (a search held at the edge of
    // what the installation allows); emptied as an evaluating command starts.
    QStringList notes;
};

// The solver runs of the commands, for their progress.
struct RunCount {
    int evaluations = 0;                // solver runs so far
    std::function<void()> on_evaluated; // after every completed evaluation

    // One more evaluation completed: counted, and told.
    void count_one()
    {
        ++evaluations;
        if (on_evaluated)
            on_evaluated();
    }
};

// Everything a command works on, by concern: the model state and the boxes
// it shares with the window, the working folder, the solver, how the
// antenna is evaluated, what the results show and the runs so far.
struct Session {
    explicit Session(Boxes& b) : boxes(b) {}

    ModelState m;
    Boxes& boxes;
    WorkFolder folder;
    SolverSettings solver;
    int max_walk_steps = 300; // a search walk longer than this stops the command
    InstalledEvaluation installed;
    ShownResults results;
    RunCount runs;

    QString box(Box b) const { return boxes.text(b); }
    void set_box(Box b, const QString& text) { boxes.set_text(b, text); }
};
