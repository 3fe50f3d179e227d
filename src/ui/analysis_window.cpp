#include "ui/analysis_window.h"
#include "model/design_boxes.h"

#include "analysis/analysis_csv.h"
#include "analysis/analysis_text.h"
#include "base/number_forms.h"
#include "files/replace_file.h"
#include "model/session.h"
#include "ui/pattern_chart.h"
#include "ui/sweep_chart.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

namespace {

constexpr char kErrorStyle[] = "color: #b00020;";

QString field_name(AnalysisField field)
{
    switch (field) {
    case AnalysisField::Model: return QStringLiteral("errorModel");
    case AnalysisField::Start: return QStringLiteral("errorStart");
    case AnalysisField::Stop: return QStringLiteral("errorStop");
    case AnalysisField::Points: return QStringLiteral("errorPoints");
    case AnalysisField::Z0: return QStringLiteral("errorZ0");
    case AnalysisField::Zq: return QStringLiteral("errorZq");
    }
    return {};
}

QLabel* error_label(AnalysisField field, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(field_name(field));
    label->setStyleSheet(QString::fromLatin1(kErrorStyle));
    label->setWordWrap(true);
    label->hide();
    return label;
}

QLineEdit* line_edit(const char* name, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(110);
    return edit;
}

QString mhz_text(double f)
{
    return QString::number(f, 'g', 10) + QStringLiteral(" MHz");
}

// An SWR the plot can draw: a load that reflects everything goes off the top.
double drawable(double swr)
{
    return std::isfinite(swr) ? std::min(swr, 1e3) : 1e3;
}

} // namespace

AnalysisWindow::AnalysisWindow(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), session_(session)
{
    setObjectName(QStringLiteral("AnalysisWindow"));
    setWindowTitle(QStringLiteral("Sweep and Pattern - Halvane"));
    resize(1280, 960);

    auto* layout = new QVBoxLayout(this);
    model_ = new QLabel(this);
    model_->setObjectName(QStringLiteral("labelModel"));
    layout->addWidget(model_);
    errors_[int(AnalysisField::Model)] = error_label(AnalysisField::Model, this);
    layout->addWidget(errors_[int(AnalysisField::Model)]);
    layout->addWidget(build_inputs());

    swr_chart_ = new SweepChart(QStringLiteral("SWR"), QStringLiteral("SWR"), "%.0f", QString(), this);
    swr_chart_->setObjectName(QStringLiteral("chartSwr"));
    impedance_chart_ = new SweepChart(QStringLiteral("Feed impedance R + jX"), QStringLiteral("Impedance (Ω)"), "%.0f",
                                      QString(), this);
    impedance_chart_->setObjectName(QStringLiteral("chartImpedance"));
    gain_chart_ = new SweepChart(QStringLiteral("Forward gain and F/B"), QStringLiteral("Forward gain (dBi)"), "%.1f",
                                 QStringLiteral("F/B (dB)"), this);
    gain_chart_->setObjectName(QStringLiteral("chartGain"));
    azimuth_chart_ = new PatternChart(QStringLiteral("Azimuth, plane of the boom (dBi); forward at 0°"), this);
    azimuth_chart_->setObjectName(QStringLiteral("chartAzimuth"));
    elevation_chart_ =
        new PatternChart(QStringLiteral("Vertical plane through the boom (dBi); forward at 0°, up at 90°"), this);
    elevation_chart_->setObjectName(QStringLiteral("chartElevation"));

    auto* sweeps = new QHBoxLayout;
    sweeps->addWidget(swr_chart_);
    sweeps->addWidget(impedance_chart_);
    sweeps->addWidget(gain_chart_);
    auto* patterns = new QHBoxLayout;
    patterns->addWidget(azimuth_chart_);
    patterns->addWidget(elevation_chart_);
    layout->addLayout(sweeps, 1);
    layout->addLayout(patterns, 1);

    figures_ = new QLabel(this);
    figures_->setObjectName(QStringLiteral("labelFigures"));
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(figures_);

    connect(&engine_, &AnalysisEngine::progress, this, [this](int ended, int runs) {
        progress_->setMaximum(runs);
        progress_->setValue(ended);
    });
    connect(&engine_, &AnalysisEngine::finished, this, &AnalysisWindow::analysis_ended);

    choose_export_file = [this](const FileDialogRequest& request) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Export"), dialog_start_path(request),
                                            qt_name_filters(request.filter));
    };
    show_failure = [this](const QString& message) { QMessageBox::critical(this, windowTitle(), message); };
    set_running(false);
    clear_plots();
}

QWidget* AnalysisWindow::build_inputs()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    start_ = line_edit("editStart", QString(), box);
    stop_ = line_edit("editStop", QString(), box);
    points_ = line_edit("editPoints", QStringLiteral("41"), box);
    z0_ = new QComboBox(box);
    z0_->setObjectName(QStringLiteral("comboZ0"));
    z0_->setEditable(true);
    z0_->addItems({QStringLiteral("50"), QStringLiteral("75")});
    z0_->setMaximumWidth(110);
    zq_ = line_edit("editZq", QStringLiteral("75"), box);
    for (QLineEdit* edit : {start_, stop_})
        connect(edit, &QLineEdit::textEdited, this, [this] { range_typed_ = true; });

    const struct {
        const char* label;
        QWidget* input;
        AnalysisField field;
    } fields[] = {{"Start (MHz)", start_, AnalysisField::Start},
                  {"Stop (MHz)", stop_, AnalysisField::Stop},
                  {"Points", points_, AnalysisField::Points},
                  {"Z0 (Ω)", z0_, AnalysisField::Z0},
                  {"Zq (Ω), λ/4 section", zq_, AnalysisField::Zq}};
    int column = 0;
    for (const auto& f : fields) {
        auto* label = new QLabel(QString::fromUtf8(f.label), box);
        label->setBuddy(f.input);
        grid->addWidget(label, 0, column);
        grid->addWidget(f.input, 0, column + 1);
        QLabel* error = error_label(f.field, box);
        error->setMaximumWidth(260);
        errors_[int(f.field)] = error;
        grid->addWidget(error, 1, column, 1, 2);
        column += 2;
    }

    update_ = new QPushButton(QStringLiteral("Update"), box);
    update_->setObjectName(QStringLiteral("buttonUpdate"));
    update_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), box);
    cancel_->setObjectName(QStringLiteral("buttonCancel"));
    connect(update_, &QPushButton::clicked, this, &AnalysisWindow::update_analysis);
    connect(cancel_, &QPushButton::clicked, this, &AnalysisWindow::cancel_analysis);
    progress_ = new QProgressBar(box);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setFormat(QStringLiteral("%v of %m solver runs"));
    progress_->setMinimumWidth(170);
    status_ = new QLabel(box);
    status_->setObjectName(QStringLiteral("labelStatus"));
    status_->setWordWrap(true);

    grid->addWidget(update_, 0, column++);
    grid->addWidget(cancel_, 0, column++);
    grid->addWidget(build_export_button(), 0, column++);
    grid->addWidget(progress_, 0, column++);
    grid->setColumnStretch(column, 1);
    grid->addWidget(status_, 2, 0, 1, column + 1);
    return box;
}

QWidget* AnalysisWindow::build_export_button()
{
    export_ = new QPushButton(QStringLiteral("Export"), this);
    export_->setObjectName(QStringLiteral("buttonExport"));
    auto* menu = new QMenu(export_);
    auto add = [&](const char* name, const QString& text, const std::function<void()>& run) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, run);
    };
    add("actionExportSweepCsv", QStringLiteral("Sweep as CSV…"), [this] {
        export_file(QStringLiteral("sweep"), QStringLiteral(".csv"), [this] { return sweep_csv(result_); });
    });
    add("actionExportPatternCsv", QStringLiteral("Pattern as CSV…"), [this] {
        export_file(QStringLiteral("pattern"), QStringLiteral(".csv"), [this] { return pattern_csv(result_); });
    });
    menu->addSeparator();
    const struct {
        const char* action;
        const char* text;
        const char* file;
    } plots[] = {{"actionExportSwrPng", "SWR plot as PNG…", "swr"},
                 {"actionExportImpedancePng", "Impedance plot as PNG…", "impedance"},
                 {"actionExportGainPng", "Gain plot as PNG…", "gain"},
                 {"actionExportAzimuthPng", "Azimuth pattern as PNG…", "azimuth"},
                 {"actionExportElevationPng", "Vertical pattern as PNG…", "elevation"}};
    // The charts are built after the button: found by name when used.
    for (const auto& plot : plots) {
        const QString file = QString::fromLatin1(plot.file);
        const QString view_name = QStringLiteral("chart") + file.left(1).toUpper() + file.mid(1);
        add(plot.action, QString::fromUtf8(plot.text), [this, file, view_name] {
            export_file(file, QStringLiteral(".png"), [this, view_name] {
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                if (auto* view = findChild<QChartView*>(view_name))
                    view->grab().save(&buffer, "PNG");
                return bytes;
            });
        });
    }
    export_->setMenu(menu);
    return export_;
}

void AnalysisWindow::showEvent(QShowEvent* event)
{
    show_model();
    follow_design_frequency();
    QWidget::showEvent(event);
}

void AnalysisWindow::closeEvent(QCloseEvent* event)
{
    // Nobody is left to look at a run that goes on.
    cancel_analysis();
    QWidget::closeEvent(event);
}

void AnalysisWindow::show_model()
{
    const QuadDesign m = design_from_boxes(session_.boxes);
    model_->setText(QStringLiteral("Model from the main window: %1, wire radius %2 m, half sides %3 m (driven) and "
                                   "%4 m (%5), spacing %6 m.")
                        .arg(mhz_text(m.frequency), general_text(m.radius), general_text(m.driven),
                             general_text(m.second),
                             m.second >= m.driven ? QStringLiteral("reflector") : QStringLiteral("director"),
                             general_text(m.spacing)));
}

void AnalysisWindow::follow_design_frequency()
{
    if (range_typed_)
        return;
    const double f = design_from_boxes(session_.boxes).frequency;
    if (!(f > 0) || !std::isfinite(f))
        return;
    const AnalysisOptions defaults = default_options(f);
    start_->setText(general_text(defaults.start));
    stop_->setText(general_text(defaults.stop));
}

void AnalysisWindow::show_problems(const QList<InputProblem>& problems)
{
    for (QLabel* label : std::as_const(errors_)) {
        label->clear();
        label->hide();
    }
    for (const InputProblem& problem : problems) {
        QLabel* label = errors_.value(int(problem.field));
        label->setText(label->text().isEmpty() ? problem.sentence
                                               : label->text() + QLatin1Char('\n') + problem.sentence);
        label->show();
    }
}

void AnalysisWindow::update_analysis()
{
    if (engine_.running())
        return;
    show_model();
    follow_design_frequency();
    const QuadDesign model = design_from_boxes(session_.boxes);
    AnalysisOptions options;
    QList<InputProblem> problems = read_analysis_input(
        AnalysisTexts{start_->text(), stop_->text(), points_->text(), z0_->currentText(), zq_->text()}, model, options);
    if (problems.isEmpty()) {
        problems = engine_.start(model, options, session_.solver);
    }
    show_problems(problems);
    if (!problems.isEmpty()) {
        status_->setStyleSheet(QString::fromLatin1(kErrorStyle));
        status_->setText(QStringLiteral("Nothing was run: the input marked in red needs correcting."));
        return;
    }
    clock_.start();
    status_->setStyleSheet(QString());
    status_->setText(QStringLiteral("The solver is running on the sweep and the pattern…"));
    set_running(true);
}

void AnalysisWindow::cancel_analysis()
{
    engine_.cancel();
}

void AnalysisWindow::set_running(bool running)
{
    update_->setEnabled(!running);
    cancel_->setEnabled(running);
    export_->setEnabled(!running && !result_.sweep.isEmpty());
    progress_->setTextVisible(running);
    if (!running)
        progress_->setValue(progress_->minimum());
}

void AnalysisWindow::analysis_ended()
{
    const AnalysisOutcome& outcome = engine_.outcome();
    switch (outcome.state) {
    case AnalysisOutcome::State::Done:
        result_ = outcome.result;
        show_result();
        status_->setStyleSheet(QString());
        status_->setText(QStringLiteral("Done in %1 s.").arg(QString::number(clock_.elapsed() / 1000.0, 'f', 2)));
        break;
    case AnalysisOutcome::State::Failed:
        // Plots of an earlier model would pass for this one's.
        result_ = AnalysisResult();
        clear_plots();
        status_->setStyleSheet(QString::fromLatin1(kErrorStyle));
        status_->setText(outcome.error);
        break;
    case AnalysisOutcome::State::Cancelled:
        status_->setStyleSheet(QString());
        status_->setText(result_.sweep.isEmpty() ? QStringLiteral("Cancelled.")
                                                 : QStringLiteral("Cancelled; the plots show the previous result."));
        break;
    }
    set_running(false);
}

void AnalysisWindow::clear_plots()
{
    for (SweepChart* chart : {swr_chart_, impedance_chart_, gain_chart_})
        chart->clear();
    azimuth_chart_->clear();
    elevation_chart_->clear();
    figures_->setText(QStringLiteral("Press Update to compute the sweep and the pattern of the model."));
}

void AnalysisWindow::show_result()
{
    const AnalysisResult& r = result_;
    const AnalysisOptions& o = r.options;
    QList<QPointF> swr, matched, limit, resistance, reactance, gain, fb;
    double highest = 0;
    for (const SweepPoint& p : r.sweep) {
        swr << QPointF(p.frequency, drawable(p.swr));
        matched << QPointF(p.frequency, drawable(p.swr_matched));
        highest = std::max({highest, drawable(p.swr), drawable(p.swr_matched)});
        resistance << QPointF(p.frequency, p.z.real());
        reactance << QPointF(p.frequency, p.z.imag());
        gain << QPointF(p.frequency, p.forward_gain);
        fb << QPointF(p.frequency, p.front_to_back);
    }
    limit << QPointF(o.start, kSwrLimit) << QPointF(o.stop, kSwrLimit);
    const QString z0 = general_text(o.z0) + QStringLiteral(" Ω");
    const QString marker = QStringLiteral("Design %1").arg(mhz_text(r.model.frequency));

    swr_chart_->clear();
    swr_chart_->chart()->setTitle(QStringLiteral("SWR at Z0 = %1").arg(z0));
    swr_chart_->add_series(QStringLiteral("seriesSwr"), QStringLiteral("Direct"), swr);
    swr_chart_->add_series(QStringLiteral("seriesSwrMatched"), QStringLiteral("%1 Ω λ/4").arg(general_text(o.zq)),
                           matched);
    QLineSeries* two = swr_chart_->add_series(QStringLiteral("seriesSwrLimit"), QStringLiteral("2:1"), limit);
    QPen dotted(Qt::gray);
    dotted.setStyle(Qt::DotLine);
    two->setPen(dotted);
    // From 1 to a whole number above the curves, at most 10: beyond that the
    // match is hopeless anyway and the interesting part would be squeezed.
    const double top = std::clamp(std::ceil(highest), 3.0, 10.0);
    swr_chart_->set_left_range(1, top, int(top));
    swr_chart_->finish(o.start, o.stop, r.model.frequency, marker);

    impedance_chart_->clear();
    impedance_chart_->add_series(QStringLiteral("seriesResistance"), QStringLiteral("R"), resistance);
    impedance_chart_->add_series(QStringLiteral("seriesReactance"), QStringLiteral("X"), reactance);
    impedance_chart_->finish(o.start, o.stop, r.model.frequency, marker);

    gain_chart_->clear();
    gain_chart_->add_series(QStringLiteral("seriesForwardGain"), QStringLiteral("Gain"), gain);
    gain_chart_->add_series(QStringLiteral("seriesFrontToBack"), QStringLiteral("F/B"), fb, true);
    gain_chart_->finish(o.start, o.stop, r.model.frequency, marker);

    azimuth_chart_->show_cut(r.azimuth);
    elevation_chart_->show_cut(r.vertical);
    figures_->setText(figure_lines(r).join(QLatin1Char('\n')));
}

void AnalysisWindow::export_file(const QString& what, const QString& suffix, const std::function<QByteArray()>& bytes)
{
    if (result_.sweep.isEmpty() || engine_.running())
        return;
    FileDialogRequest request;
    request.proposed_name = QStringLiteral("%1-%2MHz%3").arg(what, general_text(result_.model.frequency), suffix);
    request.filter = suffix == QLatin1String(".csv") ? QStringLiteral("CSV file|*.csv|All Files|*.*")
                                                     : QStringLiteral("PNG picture|*.png|All Files|*.*");
    request.initial_folder = export_folder_.isEmpty() ? session_.path_in_workdir(QString()) : export_folder_;
    const QString path = choose_export_file(request);
    if (path.isEmpty())
        return;
    export_folder_ = QFileInfo(path).absolutePath();
    const QByteArray content = bytes();
    if (content.isEmpty() || !replace_file(path, content))
        show_failure(QStringLiteral("The file %1 could not be written. Check that its folder exists and that "
                                    "you may write there.")
                         .arg(path));
}
