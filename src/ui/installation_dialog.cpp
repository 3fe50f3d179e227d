/*
 * Lets the user choose the ground, its model, the boom's height and the wire's material, and hands
 * the choice on only once it reads without a problem. The constructor makes the fields, puts them
 * in a form, fills in the custom figures and only then connects the signals. After that a changed
 * combo box or height runs update_fields, which takes a trial design from chosen() and sets the
 * fields and the caution by it. OK goes through chosen() too, but there a problem is shown and
 * stops it. design_ keeps the values last accepted; trial designs are copies of it.
 */
#include "ui/installation_dialog.h"
#include "ui/error_style.h"

#include "base/number_forms.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kTextWidth = 340; // of the sentences under the fields, so that they wrap to a few lines

// The name must not be empty, as its first letter is replaced in place: "sea water" becomes "Sea
// water". A kind whose permittivity is not above zero is listed by its name alone.
QString ground_item(const GroundKind& kind)
{
    QString name = QString::fromUtf8(kind.name);
    name[0] = name[0].toUpper();
    if (kind.permittivity > 0)
        name +=
            QStringLiteral(" (εr %1, σ %2 S/m)").arg(general_text(kind.permittivity), general_text(kind.conductivity));
    return name;
}

QString material_item(const MaterialKind& kind)
{
    QString name = QString::fromUtf8(kind.name);
    name[0] = name[0].toUpper();
    if (kind.conductivity > 0)
        name += QStringLiteral(" (%1 S/m)").arg(general_text(kind.conductivity));
    return name;
}

// The name must start with "edit", because make_form cuts off four letters to name the error line.
QLineEdit* number_edit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(140);
    edit->setToolTip(decimal_point_rule());
    return edit;
}

} // namespace

// No signal is connected yet while these values are set, so update_fields cannot run before the
// fields it uses exist.
void InstallationDialog::make_fields(const Installation& i)
{
    ground_ = new QComboBox(this);
    ground_->setObjectName(QStringLiteral("comboGround"));
    for (const GroundKind& kind : ground_kinds())
        ground_->addItem(ground_item(kind), int(kind.ground));
    // Looked up by the enum value stored with the item, so the order of the list does not matter.
    // A value that is not in the list gives -1, which leaves nothing selected.
    ground_->setCurrentIndex(ground_->findData(int(i.ground)));
    permittivity_ = number_edit("editPermittivity", this);
    conductivity_ = number_edit("editConductivity", this);
    model_ = new QComboBox(this);
    model_->setObjectName(QStringLiteral("comboGroundModel"));
    model_->addItem(QStringLiteral("Reflection coefficient (GN 0, fast)"), int(GroundModel::ReflectionCoefficient));
    model_->addItem(QStringLiteral("Sommerfeld-Norton (GN 2, slower)"), int(GroundModel::Sommerfeld));
    model_->setCurrentIndex(model_->findData(int(i.model)));
    caution_ = new QLabel(this);
    caution_->setObjectName(QStringLiteral("labelGroundCaution"));
    caution_->setWordWrap(true);
    caution_->setMinimumWidth(kTextWidth);
    height_ = number_edit("editHeight", this);
    height_->setText(height_field_text(i.height, feet_));
    material_ = new QComboBox(this);
    material_->setObjectName(QStringLiteral("comboMaterial"));
    for (const MaterialKind& kind : material_kinds())
        material_->addItem(material_item(kind), int(kind.material));
    material_->setCurrentIndex(material_->findData(int(i.material)));
    wire_conductivity_ = number_edit("editWireConductivity", this);
}

// The fields in a form, each number with its error line under it.
QFormLayout* InstallationDialog::make_form()
{
    auto* form = new QFormLayout;
    const auto add_row = [&](const QString& caption, QWidget* field, InstallationField error_of) {
        auto* column = new QVBoxLayout;
        column->addWidget(field);
        auto* error = new QLabel(this);
        error->setObjectName(QStringLiteral("error%1").arg(field->objectName().mid(4))); // editHeight: errorHeight
        error->setStyleSheet(QString::fromLatin1(kErrorStyle));
        error->setWordWrap(true);
        error->setMinimumWidth(kTextWidth);
        error->hide();
        // Kept under the field's enum value, where show_problems looks it up. A field that a
        // problem can name therefore needs a row made by add_row.
        errors_[int(error_of)] = error;
        column->addWidget(error);
        auto* label = new QLabel(caption, this);
        label->setBuddy(field); // the mnemonic focuses the field, not its error line
        form->addRow(label, column);
    };
    form->addRow(QStringLiteral("&Ground"), ground_);
    add_row(QStringLiteral("Relative &permittivity εr"), permittivity_, InstallationField::Permittivity);
    add_row(QStringLiteral("&Conductivity σ (S/m)"), conductivity_, InstallationField::Conductivity);
    form->addRow(QStringLiteral("Ground &model"), model_);
    form->addRow(QString(), caution_);
    add_row(feet_ ? QStringLiteral("&Height of the boom (ft)") : QStringLiteral("&Height of the boom (m)"), height_,
            InstallationField::Height);
    form->addRow(QStringLiteral("&Wire"), material_);
    add_row(QStringLiteral("Wire c&onductivity (S/m)"), wire_conductivity_, InstallationField::WireConductivity);
    return form;
}

InstallationDialog::InstallationDialog(const QuadDesign& design, bool feet, QWidget* parent)
    : QDialog(parent),
      design_(design),
      feet_(feet)
{
    setObjectName(QStringLiteral("InstallationDialog"));
    setWindowTitle(QStringLiteral("Installation - Halvane"));
    const Installation& i = design.installation;

    make_fields(i);
    QFormLayout* form = make_form();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &InstallationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &InstallationDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // grows and shrinks with the sentences shown
    layout->addLayout(form);
    layout->addWidget(buttons);

    // A custom ground or wire starts from its typed values.
    permittivity_->setText(general_text(i.permittivity));
    conductivity_->setText(general_text(i.conductivity));
    wire_conductivity_->setText(general_text(i.wire_conductivity));
    // update_fields writes to the other number fields itself; as their textChanged is not
    // connected, it does not set itself off again.
    for (QComboBox* combo : {ground_, model_, material_})
        connect(combo, &QComboBox::currentIndexChanged, this, &InstallationDialog::update_fields);
    connect(height_, &QLineEdit::textChanged, this, &InstallationDialog::update_fields);
    // No signal has fired for the starting values, so this first call sets which fields are
    // enabled and what the caution says. For a preset it also replaces the custom figures just
    // filled in.
    update_fields();
}

// Works on a copy of design_, so what the dialog does not edit stays as it was passed in, and
// trying out choices does not change what installation() returns. A caller that does not need the
// problems may pass null.
QuadDesign InstallationDialog::chosen(QList<InstallationProblem>* problems) const
{
    QuadDesign design = design_;
    Installation& i = design.installation;
    i.ground = Ground(ground_->currentData().toInt());
    i.model = GroundModel(model_->currentData().toInt());
    i.material = WireMaterial(material_->currentData().toInt());
    // The choices are already in the design at this point, so read_installation gets the ground,
    // model and material now selected, not those the dialog opened with.
    const InstallationTexts texts{permittivity_->text(), conductivity_->text(), height_->text(),
                                  wire_conductivity_->text()};
    const QList<InstallationProblem> found = read_installation(texts, design, feet_);
    if (problems)
        *problems = found;
    return design;
}

void InstallationDialog::update_fields()
{
    QList<InstallationProblem> problems;
    const QuadDesign design = chosen(&problems);
    // One problem with the height is enough to make this false; the caution below is then not
    // judged by a height that could not be taken.
    const bool height_read = std::none_of(problems.begin(), problems.end(), [](const InstallationProblem& p) {
        return p.field == InstallationField::Height;
    });
    const Installation& i = design.installation;
    const bool custom_ground = i.ground == Ground::Custom;
    permittivity_->setEnabled(custom_ground);
    conductivity_->setEnabled(custom_ground);
    // A ground that is neither custom nor real leaves both texts as they are. So does a change
    // from a preset to the custom ground, which makes the preset's figures the starting point for
    // typing.
    if (!custom_ground && i.real_ground()) {
        permittivity_->setText(general_text(i.ground_permittivity()));
        conductivity_->setText(general_text(i.ground_conductivity()));
    }
    model_->setEnabled(i.real_ground());
    height_->setEnabled(i.over_ground());
    const bool custom_wire = i.material == WireMaterial::Custom;
    wire_conductivity_->setEnabled(custom_wire);
    if (!custom_wire && i.lossy_wire())
        wire_conductivity_->setText(general_text(i.wire_sigma()));

    // Always in sight while the fast model is chosen; sharper once the height is too low for it.
    QString caution;
    if (i.real_ground() && i.model == GroundModel::ReflectionCoefficient) {
        if (height_read)
            caution = ground_model_caution(design);
        // Stands in when the height did not read or ground_model_caution had nothing to say. At a
        // wavelength of 20 m it names 4.0 m, or 13.1 ft when the dialog works in feet.
        if (caution.isEmpty())
            caution =
                QStringLiteral("The reflection-coefficient model is poor for wires closer than about "
                               "0.2 λ to the ground (%1 at the design frequency).")
                    .arg(feet_ ? QStringLiteral("%1 ft").arg(0.2 * design.wavelength() / kMetresPerFoot, 0, 'f', 1)
                               : QStringLiteral("%1 m").arg(0.2 * design.wavelength(), 0, 'f', 1));
    }
    caution_->setText(caution);
    caution_->setVisible(!caution.isEmpty());
}

void InstallationDialog::show_problems(const QList<InstallationProblem>& problems)
{
    // Emptied first because sentences are appended below: otherwise a second OK would repeat those
    // of the first, and a corrected field would keep its error.
    for (QLabel* label : std::as_const(errors_)) {
        label->clear();
        label->hide();
    }
    for (const InstallationProblem& problem : problems) {
        QLabel* label = errors_.value(int(problem.field));
        label->setText(label->text().isEmpty() ? problem.sentence
                                               : label->text() + QLatin1Char('\n') + problem.sentence);
        label->show();
    }
}

void InstallationDialog::accept()
{
    QList<InstallationProblem> problems;
    const QuadDesign design = chosen(&problems);
    show_problems(problems);
    if (!problems.isEmpty())
        return; // nothing is taken while a field is wrong
    // Stored before QDialog::accept, which emits accepted: MainWindow's handler reads
    // installation() at that moment and would otherwise get the old settings.
    design_ = design;
    QDialog::accept();
}
