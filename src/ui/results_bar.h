#pragma once

#include <QToolBar>

class QLabel;
struct Session;

// The line under the main window's form that says what the result boxes'
// figures were computed for (where the antenna stood, the gains' elevation),
// whether they are of an earlier model than the boxes and settings hold now
// (the boxes are then greyed, their texts kept), and how a cancelled command
// left them. Passive: it shows what the session says when told to.
class ResultsBar : public QToolBar {
    Q_OBJECT
public:
    // client: the form holding the result boxes.
    ResultsBar(QWidget* client, QWidget* parent = nullptr);

    // Shows the note for the session's result boxes as they are now.
    void show_results(const Session& session, bool feet);
    // How the last command ended when cancelled; empty when a command starts.
    void show_ending(const QString& sentence);

private:
    void show_text();

    QWidget* client_;
    QLabel* note_;
    QString ending_;
    QString results_;
};
