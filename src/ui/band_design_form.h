#pragma once

#include "band/band_check.h"

#include <QHash>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The inputs of the design for a band: the band (a preset or typed edges) and
// its points, the feed, the SWR limit, the goal, the second loop's role; the
// Design and Cancel buttons, the line saying what the designs are evaluated
// as, and the progress line. It shows what it is given and asks, through its
// signals, for what the user wants.
class BandDesignForm : public QWidget {
    Q_OBJECT
public:
    explicit BandDesignForm(QWidget* parent = nullptr);

    // The typed numbers, and the choices set into `input` (feed, goal, role).
    BandTexts texts() const;
    void set_choices(BandInput& input) const;

    // Picks the preset that holds this frequency, if any (the edges follow).
    void select_band_holding(double mhz);
    // Picks the preset that holds this frequency when the preset shown does
    // not hold it; typed edges stay.
    void follow_frequency(double mhz);

    // Each sentence next to its field; none clears them all.
    void show_problems(const QList<BandProblem>& problems);
    void show_installation(const QString& text);
    void show_progress(const QString& text, bool failure = false);
    void set_running(bool running);

signals:
    void design_requested();
    void cancel_requested();

private:
    QWidget* build_band();
    QWidget* build_feed_and_goal();
    QWidget* build_buttons();
    void preset_chosen(int index);
    void choices_changed();

    QComboBox* band_;
    QLineEdit* low_;
    QLineEdit* high_;
    QLineEdit* points_;
    QComboBox* feed_;
    QComboBox* z0_;
    QLineEdit* zq_;
    QLineEdit* swr_;
    QComboBox* goal_;
    QLineEdit* min_fb_;
    QComboBox* second_;
    QHash<int, QLabel*> errors_; // by BandField
    QLabel* installation_;
    QPushButton* design_;
    QPushButton* cancel_;
    QLabel* progress_;
};
