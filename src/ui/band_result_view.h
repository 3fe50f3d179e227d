#pragma once

#include "band/band_design_engine.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

// The result of a design for a band: whether it meets the limits (or that
// none did and this is the closest), the three lengths, the worst values of
// the design and of the model that was in the main window before, the table
// of the band's points side by side, and Apply.
class BandResultView : public QWidget {
    Q_OBJECT
public:
    explicit BandResultView(QWidget* parent = nullptr);

    void show_result(const BandDesignResult& result);
    // No result on show (before the first design, or while one runs).
    void clear();
    void set_can_apply(bool can_apply);

signals:
    void apply_requested();

private:
    QLabel* verdict_;
    QLabel* design_;
    QLabel* worst_;
    QLabel* before_;
    QTableWidget* table_;
    QPushButton* apply_;
    bool has_result_ = false;
};
