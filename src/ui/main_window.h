#pragma once

#include "model/session.h"
#include "ui/about_window.h"
#include "ui/analysis_window.h"
#include "ui/build_sheet_window.h"
#include "ui/command_runner.h"
#include "ui/widget_boxes.h"
#include "ui/window_commands.h"

#include <QMainWindow>
#include <QPointer>
#include <complex>
#include <optional>

class QLabel;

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

    // The design that the input boxes hold now.
    QuadDesign design() const;

signals:
    // A box took a different text, typed or written by a command.
    void boxes_changed();
    // An input box took a different text: the design it now holds.
    void designChanged(const QuadDesign& design);
    // A result box of the feed impedance or an input box took a different
    // text: the impedance of the model the input boxes hold now, or none (no
    // number in either box, or figures of an earlier model).
    void feedChanged(const std::optional<std::complex<double>>& feed);
    // A command ran to its end (or stopped on a failure).
    void command_finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_menu();
    void bind_commands();
    void show_solver();
    // Shows or hides the warning about segments too long for the frequency.
    void update_segment_warning();

    QWidget* client_; // built first: the boxes live in it
    WidgetBoxes boxes_;
    Session session_;
    CommandRunner runner_;
    WindowSeams seams_;
    QPointer<AboutWindow> about_;
    QPointer<BuildSheetWindow> build_sheet_;
    QPointer<AnalysisWindow> analysis_;
    QLabel* solver_label_;
};
