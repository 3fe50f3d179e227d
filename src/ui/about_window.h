#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The label text: a line feed, then each line followed by a line feed.
QString about_text();

// "About Halvane": the splash at start-up and Help -> About, with the solver
// in use on a line of its own below the label and a Close button under them.
// A click on the label, the button, Escape or Ctrl+W closes it; it deletes
// itself when closed.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr, const QString& solver_line = QString());
    QLabel* label() const { return label_; }
    QLabel* solver_label() const { return solver_label_; }
    QPushButton* close_button() const { return close_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label_;
    QLabel* solver_label_;
    QPushButton* close_;
};
