#include "ui/main_window.h"

#include "model/session_start.h"
#include "nec/segment_length.h"
#include "ui/about_window.h"
#include "ui/file_chooser.h"
#include "ui/main_form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      client_(build_main_form(this, logicalDpiX())),
      boxes_(*client_),
      session_(boxes_),
      runner_(session_)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Halvane"));
    setCentralWidget(client_);
    build_menu();
    // Progress shows below the form, so it never covers a control.
    statusBar()->setSizeGripEnabled(false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    start_session(session_); // scratch files and the file dialogs start in the current folder
    runner_.show_failure = [this](const QString& message) {
        QMessageBox::critical(this, windowTitle(), message);
    };
    runner_.show_status = [this](const QString& text) {
        if (text.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(text);
    };
    seams_.choose_open_file = open_file_dialog(this);
    seams_.choose_save_file = save_file_dialog(this);
    seams_.set_caption = [this](const QString& caption) { setWindowTitle(caption); };
    session_.on_evaluated = [this] { update_segment_warning(); };
    bind_commands();
}

bool MainWindow::run(const Command& command)
{
    const bool ran = runner_.run(command);
    update_segment_warning();
    return ran;
}

void MainWindow::update_segment_warning()
{
    const QString warning = segment_warning(session_.m);
    auto* label = findChild<QLabel*>(QStringLiteral("SegmentWarning"));
    label->setText(warning);
    label->setVisible(!warning.isEmpty());
}

MainWindow::~MainWindow()
{
    delete about_; // a separate window, but it goes with the program's main window
}

void MainWindow::build_menu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("menuFile"));
    file->addAction(QStringLiteral("Open File"))->setObjectName(QStringLiteral("actionOpenFile"));
    file->addAction(QStringLiteral("Save File"))->setObjectName(QStringLiteral("actionSaveFile"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    QAction* about = help->addAction(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("actionAbout"));
    connect(about, &QAction::triggered, this, &MainWindow::show_about);
}

void MainWindow::bind_commands()
{
    for (const ControlCommand& binding : window_commands(seams_)) {
        if (!binding.run)
            continue;
        const QString name = QString::fromLatin1(binding.control);
        const Command command = binding.run;
        const auto start = [this, command] { run(command); };
        if (auto* button = findChild<QAbstractButton*>(name))
            connect(button, &QAbstractButton::clicked, this, start);
        else if (auto* action = findChild<QAction*>(name))
            connect(action, &QAction::triggered, this, start);
    }
}

void MainWindow::show_about()
{
    if (!about_)
        about_ = new AboutWindow(this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A command's files and boxes are half-way while it runs.
    if (runner_.busy())
        event->ignore();
    else
        QMainWindow::closeEvent(event);
}
