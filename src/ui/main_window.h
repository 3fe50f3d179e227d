#pragma once

#include "document/document.h"
#include "model/session.h"
#include "ui/about_window.h"
#include "ui/analysis_window.h"
#include "ui/band_design_window.h"
#include "ui/build_sheet_window.h"
#include "ui/command_runner.h"
#include "ui/nest_design_window.h"
#include "ui/tolerance_window.h"
#include "ui/widget_boxes.h"
#include "ui/window_commands.h"

#include <QMainWindow>
#include <QPointer>
#include <complex>
#include <optional>

class InstallationBar;
class InstallationDialog;
class QLabel;
class QSettings;
class ResultsBar;
class ShownBandBar;

// The working surface: the form, the menu, the status bar for progress, and
// the session that the commands work on.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() { return session_; }
    CommandRunner& runner() { return runner_; }
    WindowSeams& seams() { return seams_; }

    // Runs a command as if its control (of that caption) had been used.
    bool run(const Command& command) { return run(QString(), command); }
    bool run(const QString& caption, const Command& command);

    // Shows the About window, or brings the open one to the front.
    void show_about();
    AboutWindow* about_window() const { return about_; }

    // Shows the build sheet, or brings the open one to the front.
    void show_build_sheet();
    BuildSheetWindow* build_sheet_window() const { return build_sheet_; }

    // Shows the Sweep and Pattern window, or brings the open one to the front.
    AnalysisWindow* show_analysis();
    AnalysisWindow* analysis_window() const { return analysis_; }

    // Shows the Design for Band window, or brings the open one to the front.
    BandDesignWindow* show_band_design();
    BandDesignWindow* band_design_window() const { return band_design_; }

    // Shows the Design for Bands window, or brings the open one to the front.
    NestDesignWindow* show_nest_design();
    NestDesignWindow* nest_design_window() const { return nest_design_; }

    // Shows the Tolerance window, or brings the open one to the front.
    ToleranceWindow* show_tolerance();
    ToleranceWindow* tolerance_window() const { return tolerance_; }
    // Once both are open, the build sheet follows the tolerance study of its design.
    void link_tolerance_to_sheet();
    // Puts a design into the document and so into the input boxes, unless a
    // command is running.
    void apply_design(const QuadDesign& design);
    // Puts a whole antenna into the document and the boxes' band into the
    // boxes, unless a command is running.
    void apply_antenna(const Antenna& antenna);

    // The design that the input boxes hold now, over the session's installation.
    QuadDesign design() const;

    // The antenna the windows show: the boxes are its view.
    const Document& document() const { return document_; }

    // Opens the installation dialog (window-modal) and returns it; OK sets
    // the session's installation and keeps it in the settings.
    InstallationDialog* show_installation_dialog();

signals:
    // A box took a different text, typed or written by a command.
    void boxes_changed();
    // The document's antenna changed (an input box took another value, the
    // installation changed, a design was applied): the design the boxes hold.
    void designChanged(const QuadDesign& design);
    // A command ran to its end (or stopped on a failure).
    void command_finished();
    // "Optimize as installed" was ticked or cleared.
    void asInstalledChanged(bool on);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void follow_installation_bar();
    void follow_boxes();
    void make_seams();
    void bind_commands();
    void show_solver();
    // Shows or hides the warning about segments too long for the frequency.
    void update_segment_warning();
    // Shows the session's installation, keeps it in the settings and hands
    // the design on when it differs from the one shown (set by a dialog or a
    // model file).
    void installation_changed();
    // Hands the result boxes' figures to the document.
    void show_figures();
    // Says beside the result boxes what their figures were computed for, and
    // greys them while they are of an earlier model.
    void show_results();

    QWidget* client_; // built first: the boxes live in it
    WidgetBoxes boxes_;
    Session session_;
    Document document_;
    CommandRunner runner_;
    WindowSeams seams_;
    QPointer<AboutWindow> about_;
    QPointer<BuildSheetWindow> build_sheet_;
    QPointer<AnalysisWindow> analysis_;
    QPointer<BandDesignWindow> band_design_;
    QPointer<NestDesignWindow> nest_design_;
    QPointer<ToleranceWindow> tolerance_;
    QLabel* solver_label_;
    QSettings* settings_;
    InstallationBar* installation_bar_;
    ResultsBar* results_bar_;
    ShownBandBar* shown_band_bar_;
    Installation shown_installation_;
};
