/*
 * Builds the inputs and labels of a form, setting on each input the objectName by which findChild
 * can look it up. The inputs are made first, then add_field places them in the grid.
 */
#include "ui/form_fields.h"

#include "base/number_forms.h"
#include "ui/accessible_names.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

QLineEdit* number_edit(const char* name, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(90);
    edit->setToolTip(decimal_point_rule());
    return edit;
}

QComboBox* choice_box(const char* name, const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

QLabel* add_field(QGridLayout* grid, int row, int column, const QString& text, QWidget* input)
{
    // A field takes two columns, label then input: one added at column 0 leaves column 2 as the
    // next free one in its row.
    auto* label = new QLabel(text, input->parentWidget());
    name_by_label(label, input);
    grid->addWidget(label, row, column);
    grid->addWidget(input, row, column + 1);
    return label;
}
