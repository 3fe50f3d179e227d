#pragma once

#include <QToolBar>

class QLabel;

// The line under the main window's form that says which band, and which two
// of its loops, the boxes show when the antenna is more than they hold ("The
// boxes show the 14.175 MHz band of 5."). Hidden while the boxes show the
// whole antenna. Passive: it shows the words it is given.
class ShownBandBar : public QToolBar {
    Q_OBJECT
public:
    explicit ShownBandBar(QWidget* parent = nullptr);

    // The words of design/band_view.h; empty hides the line.
    void show_words(const QString& words);

private:
    QLabel* words_;
};
