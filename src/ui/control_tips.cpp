/*
 * Gives the form's boxes and buttons their tooltips out of the box table and the command table,
 * finding each widget by its objectName. An input box also gets a live reading: at setup and after
 * each text change its text goes through read_as_hint, and a hint adds a line to the tooltip and
 * tints the box. The text itself is left alone.
 */
#include "ui/control_tips.h"

#include "base/number_forms.h"
#include "commands/command_table.h"
#include "model/box_table.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {

void show_reading(QLineEdit* edit, const QString& meaning)
{
    const std::optional<QString> hint = read_as_hint(edit->text());
    if (!hint) {
        edit->setToolTip(meaning);
        edit->setPalette(QPalette()); // back to the form's own colours
        return;
    }
    edit->setToolTip(meaning + QStringLiteral("\n") + *hint
                     + QStringLiteral(" (a command uses only the number at the start of the text)"));
    QPalette tinted = edit->palette();
    tinted.setColor(QPalette::Base, QColor(QRgb(kReadAsTint)));
    edit->setPalette(tinted);
}

} // namespace

QString control_tip(const QString& control)
{
    // Boxes are searched before commands, so a name in both tables would give the box's tip.
    for (const BoxInfo& info : box_table())
        if (control == box_name(info.box))
            return QString::fromUtf8(info.tip);
    for (const ModelCommand& command : model_commands())
        if (control == QLatin1String(command.control))
            return QString::fromUtf8(command.tip);
    return {};
}

std::optional<QString> read_as_hint(QStringView text)
{
    if (strict_number(text))
        return std::nullopt;
    return QStringLiteral("read as ") + general_text(number_from_text(text));
}

void explain_controls(QWidget& form)
{
    for (const BoxInfo& info : box_table()) {
        auto* edit = form.findChild<QLineEdit*>(box_name(info.box));
        if (!edit)
            continue;
        const QString meaning = QString::fromUtf8(info.tip);
        // A box that is not an input gets its plain meaning, without the decimal point rule or a
        // tint.
        if (!info.input) {
            edit->setToolTip(meaning);
            continue;
        }
        const QString tip = meaning + QStringLiteral("\n") + decimal_point_rule();
        // textChanged does not fire for text already in the box, so the first reading is made
        // here.
        show_reading(edit, tip);
        // textChanged fires for text set by the program as well as typed text, so the tint follows
        // both. The tip is copied because the lambda outlives this loop.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, tip] { show_reading(edit, tip); });
    }
    for (const ModelCommand& command : model_commands())
        if (QWidget* button = form.findChild<QWidget*>(QString::fromLatin1(command.control)))
            button->setToolTip(QString::fromUtf8(command.tip));
}
