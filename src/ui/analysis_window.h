#pragma once

#include "analysis/analysis_engine.h"
#include "files/file_dialog.h"

#include <QElapsedTimer>
#include <QHash>
#include <QWidget>
#include <functional>

class PatternChart;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class SweepChart;
struct Session;

// "Sweep and Pattern": the model in the main window's boxes across a band
// and its pattern at the design frequency, plotted. The window only reads
// the boxes; the engine runs the solver in a folder of its own, so the main
// window's commands and scratch files are untouched and it stays usable.
class AnalysisWindow : public QWidget {
    Q_OBJECT
public:
    explicit AnalysisWindow(Session& session, QWidget* parent = nullptr);

    // Checks the inputs and starts the analysis of the boxes' model; a
    // problem is shown next to its field and nothing runs.
    void update_analysis();
    void cancel_analysis();

    AnalysisEngine& engine() { return engine_; }
    // The result on show; empty before the first successful run.
    const AnalysisResult& result() const { return result_; }

    // Seams the window fills in and tests replace.
    ChooseFile choose_export_file;                    // the save dialog for exports
    std::function<void(const QString&)> show_failure; // an export that could not be written

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* build_inputs();
    QWidget* build_export_button();
    void analysis_ended();
    void show_result();
    void clear_plots();
    void show_model();
    void follow_design_frequency();
    void set_running(bool running);
    void show_problems(const QList<InputProblem>& problems);
    void export_file(const QString& what, const QString& suffix, const std::function<QByteArray()>& bytes);

    Session& session_;
    AnalysisEngine engine_;
    AnalysisResult result_;
    QElapsedTimer clock_;
    bool range_typed_ = false; // start and stop follow the design frequency until typed

    QLabel* model_;
    QLineEdit* start_;
    QLineEdit* stop_;
    QLineEdit* points_;
    QComboBox* z0_;
    QLineEdit* zq_;
    QHash<int, QLabel*> errors_; // by AnalysisField
    QPushButton* update_;
    QPushButton* cancel_;
    QPushButton* export_;
    QProgressBar* progress_;
    QLabel* status_;
    SweepChart* swr_chart_;
    SweepChart* impedance_chart_;
    SweepChart* gain_chart_;
    PatternChart* azimuth_chart_;
    PatternChart* elevation_chart_;
    QLabel* figures_;
    QString export_folder_;
};
