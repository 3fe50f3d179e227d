#pragma once

#include "nest/nest_result.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

// The result of a design for several bands: how many bands meet the limits,
// the table of each band's feed and worst figures before and after the
// bands were tuned together, a line for each loop near resonance at another
// band, and Apply.
class NestResultView : public QWidget {
    Q_OBJECT
public:
    explicit NestResultView(QWidget* parent = nullptr);

    void show_result(const NestResult& result);
    // No result on show (before the first design, or while one runs).
    void clear();

signals:
    void apply_requested();

private:
    QLabel* verdict_;
    QTableWidget* table_;
    QLabel* resonances_;
    QPushButton* apply_;
};
