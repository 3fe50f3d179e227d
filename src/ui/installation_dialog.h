#pragma once

#include "design/installation_check.h"
#include "design/quad_design.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

// "Installation": the ground under the antenna, its model, the boom's height
// and the wire's material. OK takes the settings only when every typed number
// reads and fits the antenna; otherwise each problem shows as a sentence
// next to its field and the dialog stays open. The height is typed in metres
// or, when feet is set (the build sheet's units), in feet.
class InstallationDialog : public QDialog {
    Q_OBJECT
public:
    InstallationDialog(const QuadDesign& design, bool feet, QWidget* parent = nullptr);

    // The settings taken by OK.
    const Installation& installation() const { return design_.installation; }

    void accept() override;

private:
    // The ground's, height's and wire's fields, set to the installation.
    void make_fields(const Installation& i);
    QFormLayout* make_form();
    // The choices as they stand, with the numbers typed so far read where
    // they can be.
    QuadDesign chosen(QList<InstallationProblem>* problems) const;
    // Enables the fields the choices use and shows a preset's numbers.
    void update_fields();
    void show_problems(const QList<InstallationProblem>& problems);

    QuadDesign design_;
    bool feet_;
    QComboBox* ground_;
    QComboBox* model_;
    QComboBox* material_;
    QLineEdit* permittivity_;
    QLineEdit* conductivity_;
    QLineEdit* height_;
    QLineEdit* wire_conductivity_;
    QLabel* caution_;
    QHash<int, QLabel*> errors_; // by InstallationField
};
