#pragma once

#include "design/quad_design.h"
#include "nest/nest_design_engine.h"

#include <QElapsedTimer>
#include <QWidget>

class NestDesignForm;
class NestResultView;
struct Session;

// How long the design for several bands searches (NestInput's budgets).
struct NestBudget {
    int alone = NestInput().alone_budget;
    int steps = NestInput().steps;
};

// "Design for Bands": designs 1 to 5 bands of 2 to 5 elements each on one
// spreader set. A thin layer over NestDesignEngine, which runs the solver in
// a private folder of its own, so the main window stays usable. The wire
// radius follows the main window's design (set_design); the session gives
// the solver settings and, when the commands evaluate as installed, the
// installation. Apply asks, through applyRequested, for the whole antenna to
// go into the main window.
class NestDesignWindow : public QWidget {
    Q_OBJECT
public:
    NestDesignWindow(const Session& session, const QuadDesign& design, QWidget* parent = nullptr);

    // Reads the inputs and starts the design; problems are shown, one
    // sentence each, and nothing runs.
    void start_design();
    void cancel_design();
    // Asks for the antenna on show to go into the main window.
    void apply_design();

    NestDesignEngine& engine() { return engine_; }
    NestBudget budget;
    // The radius and installation the designs are made with, from the
    // session and the main window's design as they are now.
    NestInput input_choices() const;

public slots:
    void set_design(const QuadDesign& design);
    // "Optimize as installed" or the installation changed in the main window.
    void settings_changed();

signals:
    void applyRequested(const Antenna& antenna);
    void designFinished(const NestDesignOutcome& outcome);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void design_ended();
    void show_installation();
    // Greys a design shown beside another wire radius or installation than
    // the main window's now, and says so.
    void show_standing();

    const Session& session_;
    QuadDesign design_;
    NestDesignEngine engine_;
    QElapsedTimer clock_;
    NestDesignForm* form_;
    NestResultView* view_;
    bool showing_result_ = false;
};
