#include "ui/control_tips.h"

#include "base/number_forms.h"

#include <QAbstractButton>
#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {

struct Tip {
    const char* control;
    const char* text;
    bool input; // an input box, whose text a command reads as a number
};

constexpr Tip kTips[] = {
    {"Text9", "Operating frequency, MHz", true},
    {"Text12", "Radius of the wire (half its diameter), metres; at most 0.2", true},
    {"Text5", "Half the side of the driven loop, metres", true},
    {"Text6",
     "Half the side of the second loop, metres: a reflector when larger than the driven "
     "loop, a director when smaller",
     true},
    {"Text7", "Spacing of the two loops along the boom, metres", true},
    {"Text1", "Forward gain: along the boom, away from the second loop, dBi", false},
    {"Text2", "Reverse gain: along the boom, towards the second loop, dBi", false},
    {"Text3", "Feed resistance of the driven loop, ohms", false},
    {"Text4", "Feed reactance of the driven loop, ohms (0 when the loop is tuned)", false},
    {"Text8", "Front-to-back ratio: the difference of the two gains along the boom, dB", false},
    {"Text11", "Spacing of the loops in wavelengths at the frequency", false},
    {"Command1", "Starting half sides and spacing (metres) from the frequency", false},
    {"Command4", "One solver run on the model as the boxes hold it; fills the results", false},
    {"Command7", "Tunes the driven loop's half side until the feed reactance is 0 ohms", false},
    {"Command2", "Sizes the second loop as a reflector for the best front-to-back ratio (dB)", false},
    {"Command3", "Sizes the second loop as a director for the best front-to-back ratio (dB)", false},
    {"Command5", "Sizes the second loop as a reflector for the best forward gain (dBi)", false},
    {"Command6", "Optimize X, then Opt F/B, then Optimize X again", false},
    {"Command8", "Optimize X, then Opt Gain, then Optimize X again", false},
    {"Command9", "Optimize X, then Opt F/B (dir), then Optimize X again", false},
};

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
    for (const Tip& tip : kTips)
        if (control == QLatin1String(tip.control))
            return QString::fromLatin1(tip.text);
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
    for (const Tip& tip : kTips) {
        QWidget* widget = form.findChild<QWidget*>(QString::fromLatin1(tip.control));
        if (!widget)
            continue;
        const QString meaning = QString::fromLatin1(tip.text);
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (!tip.input || !edit) {
            widget->setToolTip(meaning);
            continue;
        }
        show_reading(edit, meaning);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, meaning] { show_reading(edit, meaning); });
    }
}
