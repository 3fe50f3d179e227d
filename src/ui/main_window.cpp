/*
 * Ties the form, the menus, the session and the document together. A changed box goes first to the
 * session's own handler, then to the results note and, for an input box, to the document, whose
 * antennaChanged signal passes the design on. Commands from buttons and menu items go through
 * run(), and a successful one emits command_finished, which refreshes the solver line and the
 * installation. The installation lives in session_.installed; shown_installation_ is the copy that
 * tells whether it has changed since it was last shown and saved.
 */
#include "ui/main_window.h"

#include "analysis/analysis_decks.h"
#include "analysis/fed_band.h"
#include "design/band_view.h"
#include "model/current_feed.h"
#include "model/design_boxes.h"
#include "model/results_note.h"
#include "model/session_start.h"
#include "nec/segment_length.h"
#include "nec/solver_service.h"
#include "ui/about_window.h"
#include "ui/accessible_names.h"
#include "ui/build_sheet_window.h"
#include "ui/command_cancel.h"
#include "ui/control_tips.h"
#include "ui/failure_box.h"
#include "ui/file_chooser.h"
#include "ui/fitted_text.h"
#include "ui/installation_bar.h"
#include "ui/installation_dialog.h"
#include "ui/installation_settings.h"
#include "ui/main_form.h"
#include "ui/main_menu.h"
#include "ui/results_bar.h"
#include "ui/sheet_units.h"
#include "ui/shown_band_bar.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QSettings>
#include <QStatusBar>

// The initialisers build on one another: the boxes need the form, the session the boxes, the
// runner the session. C++ runs them in the order the class declares the members, so that order has
// to fit as well.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      client_(build_main_form(this, logicalDpiX())),
      boxes_(*client_),
      session_(boxes_),
      runner_(session_),
      settings_(new QSettings(this)),
      installation_bar_(new InstallationBar(this)),
      results_bar_(new ResultsBar(client_, this)),
      shown_band_bar_(new ShownBandBar(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Halvane"));
    setCentralWidget(client_);
    build_main_menu(*this);
    install_accessible_names();
    explain_controls(*client_);
    // Progress shows below the form, so it never covers a control.
    statusBar()->setSizeGripEnabled(false);
    solver_label_ = new QLabel(statusBar());
    solver_label_->setObjectName(QStringLiteral("SolverLabel"));
    statusBar()->addPermanentWidget(solver_label_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The line added last lies nearest the form: the results note right under the result boxes.
    addToolBar(Qt::BottomToolBarArea, installation_bar_);
    addToolBarBreak(Qt::BottomToolBarArea);
    addToolBar(Qt::BottomToolBarArea, results_bar_);
    addToolBarBreak(Qt::BottomToolBarArea);
    addToolBar(Qt::BottomToolBarArea, shown_band_bar_);
    add_command_cancel(this, runner_, [this](const QString& sentence) { results_bar_->show_ending(sentence); });

    start_session(session_); // scratch files and the file dialogs start in the current folder
    session_.installed.installation = load_installation(*settings_);
    session_.installed.as_installed = load_as_installed(*settings_);
    // Set to what was just loaded, so that the first call of installation_changed does not save
    // the same values again.
    shown_installation_ = session_.installed.installation;
    installation_bar_->show_summary(
        installation_summary(session_.installed.installation, saved_sheet_units() == LengthUnits::FeetInches));
    // The stored state goes into the bar before follow_installation_bar connects it, so restoring
    // it is not taken for a click by the user and saved again.
    installation_bar_->show_as_installed(session_.installed.as_installed);
    follow_installation_bar();
    follow_boxes();
    make_seams();
    // Has to come after make_seams, as the commands are made from seams_, and after the menus are
    // built, as their actions are found by name.
    bind_commands();
    connect(this, &MainWindow::command_finished, this, &MainWindow::show_solver);
    connect(this, &MainWindow::command_finished, this, &MainWindow::installation_changed); // Open reads one
    // Connected before the first set_shown_design below, so that a change announced there already
    // reaches the band's line.
    connect(&document_, &Document::antennaChanged, this, [this] {
        shown_band_bar_->show_words(band_view_words(document_.antenna(), document_.shown_band()));
        if (const std::optional<QuadDesign> shown = document_.shown_design())
            emit designChanged(*shown);
    });
    document_.set_shown_design(design());
    show_figures();
    show_solver();
    update_segment_warning();
}

void MainWindow::follow_installation_bar()
{
    connect(installation_bar_, &InstallationBar::edit_requested, this, &MainWindow::show_installation_dialog);
    connect(installation_bar_, &InstallationBar::as_installed_toggled, this, [this](bool on) {
        // The session changes before the note is redrawn and the signal goes out, so that both go
        // by the new state.
        session_.installed.as_installed = on;
        save_as_installed(*settings_, on);
        show_results();
        emit asInstalledChanged(on);
    });
}

// Every change of a box: the results' mark and note, the document (the
// boxes' values are its shown band) and the feed that the tool windows follow.
void MainWindow::follow_boxes()
{
    // The handler already in place is kept and called first. Replacing it outright would cut the
    // session off from changes to the boxes, and the steps after it read the session.
    const auto session_handlers = boxes_.on_changed;
    boxes_.on_changed = [this, session_handlers](Box box) {
        session_handlers(box);
        show_results();
        emit boxes_changed();
        switch (box) {
        case Box::Text5:
        case Box::Text6:
        case Box::Text7:
        case Box::Text9:
        case Box::Text12:
            document_.set_shown_design(design());
            update_segment_warning(); // as the boxes read now, not at the last run
            // Typed inputs leave the result boxes with an earlier model's figures.
            show_figures();
            break;
        // Result boxes change no input, so only the figures are renewed and the document keeps its
        // design.
        case Box::Text3:
        case Box::Text4: show_figures(); break;
        default: break;
        }
    };
}

// What the commands ask of the window: failures, progress, file dialogs (the
// progress line stays empty while one is open), the caption, the sweep.
void MainWindow::make_seams()
{
    runner_.show_failure = [this](const QString& message) { show_failure_box(this, message); };
    runner_.show_status = [this](const QString& text) {
        if (text.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(text);
    };
    // Each dialog is made once here and copied into its seam, which can then be called as often as
    // a command needs it.
    const ChooseFile open_dialog = open_file_dialog(this);
    const ChooseFile save_dialog = save_file_dialog(this);
    seams_.choose_open_file = [this, open_dialog](const FileDialogRequest& request) {
        return runner_.without_progress([&] { return open_dialog(request); });
    };
    seams_.choose_save_file = [this, save_dialog](const FileDialogRequest& request) {
        return runner_.without_progress([&] { return save_dialog(request); });
    };
    const ChooseFile export_dialog = export_file_dialog(this, QStringLiteral("Export for Other NEC-2 Programs"));
    seams_.choose_export_file = [this, export_dialog](const FileDialogRequest& request) {
        return runner_.without_progress([&] { return export_dialog(request); });
    };
    seams_.set_caption = [this](const QString& caption) { setWindowTitle(caption); };
    seams_.whole_antenna = [this] { return document_.antenna(); };
    seams_.take_opened_antenna = [this](const Antenna& antenna) { document_.set_antenna(antenna); };
    seams_.shown_band = [this] { return document_.shown_band(); };
    // Gives no sweep while there is no analysis window. If either the present antenna or the
    // analysed one counts as whole, the band shown decides which frequencies are returned;
    // otherwise the frequency passed in does.
    seams_.analysed_sweep = [this](double frequency) {
        if (!analysis_)
            return std::optional<FrequencySteps>();
        const AnalysisResult& result = analysis_->result();
        if (analysed_whole(document_.antenna()) || analysed_whole(result.antenna))
            return swept_frequencies(result, document_.antenna(), document_.shown_band());
        return swept_frequencies(result, frequency);
    };
}

void MainWindow::update_segment_warning()
{
    const QString warning = segment_warning(design());
    // The name must match the warning label in the main form's table, since the result is used
    // without a null check.
    auto* label = findChild<QLabel*>(QStringLiteral("SegmentWarning"));
    label->setText(warning);
    label->setVisible(!warning.isEmpty());
}

MainWindow::~MainWindow()
{
    delete about_; // a separate window, but it goes with the program's main window
}

void MainWindow::bind_commands()
{
    for (const ControlCommand& binding : window_commands(seams_)) {
        // An entry without a function has nothing to connect and is passed over.
        if (!binding.run)
            continue;
        // A button with this name is tried before a menu action. If neither exists, the entry is
        // left unconnected.
        const QString name = QString::fromLatin1(binding.control);
        // Copied because the lambdas outlive this loop. The caption, by contrast, is read at each
        // click, so a changed text shows up in the progress line.
        const Command command = binding.run;
        // The progress line names the command by its control's caption.
        if (auto* button = findChild<QAbstractButton*>(name))
            connect(button, &QAbstractButton::clicked, this,
                    [this, command, button] { run(without_mnemonic(button->text()), command); });
        else if (auto* action = findChild<QAction*>(name))
            connect(action, &QAction::triggered, this,
                    [this, command, action] { run(without_mnemonic(action->text()), command); });
    }
}

// command_finished goes out only when the runner reports success. After a false result neither the
// solver line nor the installation is refreshed from here.
bool MainWindow::run(const QString& caption, const Command& command)
{
    if (!runner_.run(command, caption))
        return false;
    emit command_finished();
    return true;
}

void MainWindow::show_solver()
{
    // Elided in the middle when long, so the status bar never widens the window.
    const QString line = solver_status_line(session_.solver);
    // Half the form's width: a form 617 pixels wide leaves 308 for the text. The tooltip keeps the
    // whole line for when it is cut.
    const int room = client_->width() / 2;
    solver_label_->setText(fitted_text(solver_label_->fontMetrics(), line, room));
    solver_label_->setToolTip(line);
}

void MainWindow::show_figures()
{
    // The three values are replaced together, so the document never holds a feed from one state
    // beside an installation from another.
    document_.set_figures({current_feed(session_), results_of_earlier_model(session_), results_installation(session_)});
}

// The installation is not among the boxes, so it is added from the session. Callers get a fresh
// copy that reflects both as they stand now.
QuadDesign MainWindow::design() const
{
    QuadDesign design = design_from_boxes(boxes_);
    design.installation = session_.installed.installation;
    return design;
}

InstallationDialog* MainWindow::show_installation_dialog()
{
    // Read once for each dialog, so the unit of the height stays the same while it is open.
    const bool feet = saved_sheet_units() == LengthUnits::FeetInches;
    auto* dialog = new InstallationDialog(design(), feet, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        session_.installed.installation = dialog->installation();
        installation_changed();
    });
    // open() returns at once, so the choice arrives later through accepted. The dialog deletes
    // itself on closing, and the pointer returned is good only until then.
    dialog->open();
    return dialog;
}

void MainWindow::show_results()
{
    if (!runner_.busy()) // mid-step a new length stands beside the last step's figures: judged at the end
        results_bar_->show_results(session_, saved_sheet_units() == LengthUnits::FeetInches);
}

// Runs after each successful command and after OK in the dialog. The note and the summary are
// refreshed even when the installation is the same; saving it and setting the design again are
// left for a real change.
void MainWindow::installation_changed()
{
    show_results();
    installation_bar_->show_summary(
        installation_summary(session_.installed.installation, saved_sheet_units() == LengthUnits::FeetInches));
    // Compared with the copy last shown, because the session already holds the new values when
    // this is called.
    if (session_.installed.installation == shown_installation_)
        return;
    shown_installation_ = session_.installed.installation;
    save_installation(*settings_, session_.installed.installation);
    document_.set_shown_design(design());
}

// The menu's Quit ends up here as well, since it calls close(). An ignored event leaves the window
// open, and the user has to close it again once the command is done.
void MainWindow::closeEvent(QCloseEvent* event)
{
    // A command's files and boxes are half-way while it runs.
    if (runner_.busy())
        event->ignore();
    else
        QMainWindow::closeEvent(event);
}
