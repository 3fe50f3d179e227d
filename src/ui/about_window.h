#pragma once

#include <QWidget>

class QLabel;

// The label text: a line feed, then each line followed by a line feed.
QString about_text();

// "About Halvane": the splash at start-up and Help -> About. A click on its
// label closes it; it deletes itself when closed.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
    QLabel* label() const { return label_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label_;
};
