#pragma once

#include "model/session.h"
#include "ui/about_window.h"
#include "ui/command_runner.h"
#include "ui/widget_boxes.h"
#include "ui/window_commands.h"

#include <QMainWindow>
#include <QPointer>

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

    // Runs a command as if its control had been used.
    bool run(const Command& command);

    // Shows the About window, or brings the open one to the front.
    void show_about();
    AboutWindow* about_window() const { return about_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_menu();
    void bind_commands();
    // Shows or hides the warning about segments too long for the frequency.
    void update_segment_warning();

    QWidget* client_;  // built first: the boxes live in it
    WidgetBoxes boxes_;
    Session session_;
    CommandRunner runner_;
    WindowSeams seams_;
    QPointer<AboutWindow> about_;
};
