#include "ui/analysis_window.h"

#include "analysis/analysis_csv.h"
#include "base/number_forms.h"
#include "files/replace_file.h"
#include "model/session.h"
#include "ui/analysis_form.h"
#include "ui/analysis_plots.h"
#include "ui/failure_box.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QVBoxLayout>

AnalysisWindow::AnalysisWindow(const Session& session, const QuadDesign& design, QWidget* parent)
    : QWidget(parent, Qt::Window),
      session_(session),
      form_(new AnalysisForm(this)),
      plots_(new AnalysisPlots(this))
{
    setObjectName(QStringLiteral("AnalysisWindow"));
    setWindowTitle(QStringLiteral("Sweep and Pattern - Halvane"));
    resize(1280, 960);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(form_);
    layout->addWidget(plots_, 1);
    form_->set_export_menu(new AnalysisExportMenu(
        plots_->plots(), [this] { return sweep_csv(result_); }, [this] { return pattern_csv(result_); },
        [this](const ExportRequest& request) { export_file(request); }, this));

    connect(form_, &AnalysisForm::update_requested, this, &AnalysisWindow::update_analysis);
    connect(form_, &AnalysisForm::cancel_requested, this, &AnalysisWindow::cancel_analysis);
    connect(&engine_, &AnalysisEngine::progress, form_, &AnalysisForm::show_progress);
    connect(&engine_, &AnalysisEngine::finished, this, &AnalysisWindow::analysis_ended);

    choose_export_file = [this](const FileDialogRequest& request) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Export"), dialog_start_path(request),
                                            qt_name_filters(request.filter));
    };
    show_failure = [this](const QString& message) { show_failure_box(this, message); };
    set_design(design);
    set_running(false);
}

void AnalysisWindow::set_design(const QuadDesign& design)
{
    design_ = design;
    form_->show_design(design);
}

void AnalysisWindow::closeEvent(QCloseEvent* event)
{
    // Nobody is left to look at a run that goes on.
    cancel_analysis();
    QWidget::closeEvent(event);
}

void AnalysisWindow::update_analysis()
{
    if (engine_.running())
        return;
    AnalysisOptions options;
    QList<InputProblem> problems = read_analysis_input(form_->texts(), design_, options);
    if (problems.isEmpty())
        problems = engine_.start(design_, options, session_.solver);
    form_->show_problems(problems);
    if (!problems.isEmpty()) {
        form_->show_status(QStringLiteral("Nothing was run: the input marked in red needs correcting."), true);
        return;
    }
    clock_.start();
    form_->show_status(QStringLiteral("The solver is running on the sweep and the pattern…"));
    set_running(true);
}

void AnalysisWindow::cancel_analysis()
{
    engine_.cancel();
}

void AnalysisWindow::set_running(bool running)
{
    form_->set_running(running, !result_.sweep.isEmpty());
}

void AnalysisWindow::analysis_ended()
{
    const AnalysisOutcome& outcome = engine_.outcome();
    switch (outcome.state) {
    case AnalysisOutcome::State::Done:
        result_ = outcome.result;
        plots_->show_result(result_);
        form_->show_status(QStringLiteral("Done in %1 s.").arg(QString::number(clock_.elapsed() / 1000.0, 'f', 2)));
        break;
    case AnalysisOutcome::State::Failed:
        // Plots of an earlier model would pass for this one's.
        result_ = AnalysisResult();
        plots_->clear();
        form_->show_status(outcome.error, true);
        break;
    case AnalysisOutcome::State::Cancelled:
        form_->show_status(result_.sweep.isEmpty() ? QStringLiteral("Cancelled.")
                                                   : QStringLiteral("Cancelled; the plots show the previous result."));
        break;
    }
    set_running(false);
}

void AnalysisWindow::export_file(const ExportRequest& export_request)
{
    if (result_.sweep.isEmpty() || engine_.running())
        return;
    FileDialogRequest request;
    request.proposed_name = QStringLiteral("%1-%2MHz%3")
                                .arg(export_request.stem, general_text(result_.model.frequency), export_request.suffix);
    request.filter = export_request.suffix == QLatin1String(".csv") ? QStringLiteral("CSV file|*.csv|All Files|*.*")
                                                                    : QStringLiteral("PNG picture|*.png|All Files|*.*");
    request.initial_folder = export_folder_.isEmpty() ? session_.path_in_workdir(QString()) : export_folder_;
    const QString path = choose_export_file(request);
    if (path.isEmpty())
        return;
    export_folder_ = QFileInfo(path).absolutePath();
    const QByteArray content = export_request.bytes();
    if (content.isEmpty() || !replace_file(path, content))
        show_failure(QStringLiteral("The file %1 could not be written. Check that its folder exists and that "
                                    "you may write there.")
                         .arg(path));
}
