#pragma once

#include "analysis/analysis_input.h"
#include "design/antenna.h"
#include "design/quad_design.h"

#include <QHash>
#include <QWidget>

class FedBandBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;

// The inputs of the analysis window: the model it analyses (as the main
// window holds it), the sweep's range, Z0 and Zq, the buttons, the progress
// and the status line. It only shows what it is given and asks, through its
// signals, for what the user wants.
class AnalysisForm : public QWidget {
    Q_OBJECT
public:
    explicit AnalysisForm(QWidget* parent = nullptr);

    // Names the model; start and stop follow its frequency until typed.
    void show_design(const QuadDesign& design);
    // Names an antenna analysed whole (fed_band.h) and lists its bands to
    // feed; start and stop follow the chosen band's frequency until typed,
    // and choosing a band sets them to that band's again.
    void show_antenna(const Antenna& antenna);
    // The band chosen to feed; 0 for the two-element model.
    int chosen_band() const;
    AnalysisTexts texts() const;

    // Each sentence next to its field; none clears them all.
    void show_problems(const QList<InputProblem>& problems);
    void show_status(const QString& text, bool failure = false);
    void show_progress(int ended, int runs);
    void set_running(bool running, bool can_export);
    void set_export_menu(QMenu* menu);

signals:
    void update_requested();
    void cancel_requested();
    void load_measured_requested();
    void band_chosen();

private:
    QWidget* build_inputs();
    int add_fields(QGridLayout* grid, QWidget* box);
    QHBoxLayout* make_buttons(QWidget* box);

    void show_default_range(double f);

    bool range_typed_ = false; // start and stop follow the design frequency until typed
    Antenna antenna_;          // when analysed whole
    QLabel* model_;
    FedBandBox* band_;
    QLineEdit* start_;
    QLineEdit* stop_;
    QLineEdit* points_;
    QComboBox* z0_;
    QLineEdit* zq_;
    QHash<int, QLabel*> errors_; // by AnalysisField
    QPushButton* update_;
    QPushButton* cancel_;
    QPushButton* export_;
    QPushButton* load_measured_;
    QProgressBar* progress_;
    QLabel* progress_text_;
    QLabel* status_;
};
