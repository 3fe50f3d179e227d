#pragma once

#include "ui/nest_texts.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The inputs of the design for several bands on one spider: the band set (a
// preset or typed design frequencies), the elements a band, the spreaders,
// the unused feeds, the feed offered, the goal and the SWR limit; the
// problems with them, the line saying what the designs are evaluated as, the
// Design and Cancel buttons and the progress line. It shows what it is given
// and asks, through its signals, for what the user wants.
class NestDesignForm : public QWidget {
    Q_OBJECT
public:
    explicit NestDesignForm(QWidget* parent = nullptr);

    // Sets into the input the bands read from the texts and every choice;
    // the problems with the texts, one sentence each.
    QStringList read_input(NestInput& input) const;

    // One sentence a line; none hides the line.
    void show_problems(const QStringList& problems);
    void show_installation(const QString& text);
    void show_progress(const QString& text, bool failure = false);
    void set_running(bool running);

signals:
    void design_requested();
    void cancel_requested();

private:
    QWidget* build_bands();
    QWidget* build_feed_and_goal();
    QWidget* build_buttons();
    void preset_chosen(int index);

    QComboBox* set_;
    QLineEdit* frequencies_;
    QComboBox* elements_;
    QComboBox* spreaders_;
    QComboBox* feed_;
    QComboBox* unused_;
    QComboBox* goal_;
    QLineEdit* swr_;
    QLineEdit* min_fb_; // the gain goal's F/B floor
    QLabel* problems_;
    QLabel* installation_;
    QPushButton* design_;
    QPushButton* cancel_;
    QLabel* progress_;
};
