#pragma once

#include "band/band_input.h"
#include "tolerance/tolerance_texts.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The inputs of a tolerance study: the band (a preset or typed edges) and
// its points, the feed and its limit, the builds (how many, their seed, how
// far off a builder may be and how the errors fall) and the F/B to keep;
// the Run and Cancel buttons, the problems and the progress line. It shows
// what it is given and asks, through its signals, for what the user wants.
class ToleranceForm : public QWidget {
    Q_OBJECT
public:
    explicit ToleranceForm(QWidget* parent = nullptr);

    ToleranceTexts texts() const;
    // The choices (feed, distribution) set into the input.
    void set_choices(ToleranceInput& input) const;

    // The builder's units (the build sheet's): the tolerances are typed in
    // mm or in inches, and what is typed is converted.
    void set_units(LengthUnits units);
    LengthUnits units() const { return units_; }

    // Picks the preset holding the frequency; edges the user typed stay.
    void follow_frequency(double mhz);

    // The sentences, one a line; none hides them.
    void show_problems(const QStringList& problems);
    void show_progress(const QString& text, bool failure = false);
    void set_running(bool running);

signals:
    void run_requested();
    void cancel_requested();

private:
    QWidget* build_band();
    QWidget* build_builds();
    QWidget* build_buttons();
    void preset_chosen(int index);

    QComboBox* band_;
    QLineEdit* low_;
    QLineEdit* high_;
    QLineEdit* points_;
    QComboBox* feed_;
    QLineEdit* z0_;
    QLineEdit* zq_;
    QLineEdit* swr_;
    QLineEdit* samples_;
    QLineEdit* seed_;
    QLineEdit* side_;
    QLineEdit* position_;
    QComboBox* distribution_;
    QLineEdit* target_;
    QLabel* problems_;
    QPushButton* run_;
    QPushButton* cancel_;
    QLabel* progress_;
    bool typed_edges_ = false; // the band's edges are the user's, not a preset's
    LengthUnits units_ = LengthUnits::Metres;
    QLabel* side_label_;
    QLabel* position_label_;
};
