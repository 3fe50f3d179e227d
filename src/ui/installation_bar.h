#pragma once

#include <QToolBar>

class QCheckBox;
class QLabel;
class QPushButton;

// The line under the main window's form: the installation in one sentence,
// the button that opens its dialog, and "Optimize as installed". Passive: it
// shows what it is given and signals what the user asks for.
class InstallationBar : public QToolBar {
    Q_OBJECT
public:
    explicit InstallationBar(QWidget* parent = nullptr);

    void show_summary(const QString& summary);
    void show_as_installed(bool on);

signals:
    void edit_requested();
    void as_installed_toggled(bool on);

private:
    QLabel* summary_;
    QPushButton* edit_;
    QCheckBox* as_installed_;
};
