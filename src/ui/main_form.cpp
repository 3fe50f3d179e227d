#include "ui/main_form.h"

#include "commands/command_table.h"
#include "model/box_table.h"
#include "ui/twips.h"
#include "ui/wrapping_button.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>
#include <stdexcept>

namespace {

enum class Kind { Label, TextBox, Button, Warning };

// One control of a frame; x, y, width and height in twips from the frame's
// corner. A label shows the caption of the box it names, a button its
// command's caption, a text box starts with its initial text.
struct Control {
    Kind kind;
    const char* name;
    int x, y, width, height;
    const char* of = nullptr; // a label's box
};

struct Frame {
    const char* name;
    const char* title;
    int x, y, width, height;
    const Control* controls;
    int count;
};

constexpr Control kInputControls[] = {
    {Kind::Label, "Label1", 1680, 240, 1215, 255, "Text9"},  {Kind::TextBox, "Text9", 1680, 480, 1215, 375},
    {Kind::Label, "Label2", 3120, 240, 1215, 255, "Text12"}, {Kind::TextBox, "Text12", 3120, 480, 1095, 375},
    {Kind::Label, "Label3", 1680, 1200, 1815, 255, "Text5"}, {Kind::TextBox, "Text5", 1680, 1440, 1935, 375},
    {Kind::Label, "Label4", 1680, 1920, 1815, 255, "Text6"}, {Kind::TextBox, "Text6", 1680, 2160, 1935, 375},
    {Kind::Label, "Label5", 1680, 2640, 1815, 255, "Text7"}, {Kind::TextBox, "Text7", 1680, 2880, 1935, 375},
    {Kind::Button, "Command1", 120, 480, 1215, 375},         {Kind::Button, "Command4", 120, 960, 1215, 375},
    {Kind::Button, "Command7", 120, 1440, 1215, 375},        {Kind::Button, "Command2", 120, 1920, 1215, 375},
    {Kind::Button, "Command3", 120, 2400, 1215, 375},        {Kind::Button, "Command5", 120, 2880, 1215, 375},
    {Kind::Button, "Command6", 3720, 1440, 615, 495},        {Kind::Button, "Command8", 3720, 2160, 615, 495},
    {Kind::Button, "Command9", 3720, 2880, 615, 495},
};

constexpr Control kResultControls[] = {
    {Kind::Label, "Label6", 240, 360, 1815, 255, "Text1"},
    {Kind::TextBox, "Text1", 240, 600, 1815, 375},
    {Kind::Label, "Label7", 240, 1080, 1815, 255, "Text2"},
    {Kind::TextBox, "Text2", 240, 1320, 1815, 375},
    {Kind::Label, "Label8", 240, 1800, 1815, 255, "Text3"},
    {Kind::TextBox, "Text3", 240, 2040, 1815, 375},
    {Kind::Label, "Label9", 240, 2520, 1815, 255, "Text4"},
    {Kind::TextBox, "Text4", 240, 2760, 1815, 375},
    {Kind::Label, "Label10", 2400, 360, 1815, 255, "Text8"},
    {Kind::TextBox, "Text8", 2400, 600, 1815, 375},
    {Kind::Label, "Label11", 2400, 1800, 1095, 255, "Text11"},
    {Kind::TextBox, "Text11", 2400, 2040, 1095, 375},
    // Shown only while the model's segments are too long for its frequency.
    {Kind::Warning, "SegmentWarning", 2400, 2520, 1815, 855},
};

constexpr Frame kFrames[] = {
    {"Frame1", "Input Parameters", 120, 120, 4455, 3495, kInputControls, int(std::size(kInputControls))},
    {"Frame2", "Results", 4680, 120, 4455, 3495, kResultControls, int(std::size(kResultControls))},
};

constexpr int kClientWidth = 9255;
constexpr int kClientHeight = 3750;

const BoxInfo& box_named(const char* name)
{
    for (const BoxInfo& info : box_table())
        if (box_name(info.box) == QLatin1String(name))
            return info;
    throw std::logic_error(std::string("no box ") + name);
}

QString command_caption(const char* control)
{
    for (const ModelCommand& command : model_commands())
        if (qstrcmp(command.control, control) == 0)
            return QString::fromUtf8(command.caption);
    throw std::logic_error(std::string("no command for ") + control);
}

QWidget* make_control(const Control& c, QWidget* frame)
{
    switch (c.kind) {
    case Kind::Label: return new QLabel(QString::fromUtf8(box_named(c.of).caption), frame);
    case Kind::TextBox: return new QLineEdit(QString::fromUtf8(box_named(c.name).initial), frame);
    case Kind::Button: return new WrappingButton(command_caption(c.name), frame);
    case Kind::Warning: {
        auto* label = new QLabel(frame);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setStyleSheet(QStringLiteral("color: #b00000;"));
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() - 1); // four lines fit where the form has room
        label->setFont(font);
        label->hide();
        return label;
    }
    }
    return nullptr;
}

// The form's twips were drawn for a narrower font than most platforms'
// default. A label whose caption is wider than its twips gets the room it
// needs to its right, where the form leaves space free, up to its frame's
// border line; it never moves.
void widen_to_caption(QLabel* label, const QWidget* frame)
{
    const int needed = label->sizeHint().width();
    const int border = frame->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, frame);
    const int room = frame->width() - border - label->x();
    if (needed > label->width())
        label->resize(qMax(label->width(), qMin(needed, room)), label->height());
}

} // namespace

QWidget* build_main_form(QWidget* parent, int dpi)
{
    auto* client = new QWidget(parent);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(twips_size(kClientWidth, kClientHeight, dpi));
    for (const Frame& f : kFrames) {
        auto* frame = new QGroupBox(QString::fromLatin1(f.title), client);
        frame->setObjectName(QString::fromLatin1(f.name));
        frame->setGeometry(twips_rect(f.x, f.y, f.width, f.height, dpi));
        for (int i = 0; i < f.count; ++i) {
            const Control& c = f.controls[i];
            QWidget* widget = make_control(c, frame);
            widget->setObjectName(QString::fromLatin1(c.name));
            widget->setGeometry(twips_rect(c.x, c.y, c.width, c.height, dpi));
            if (auto* label = qobject_cast<QLabel*>(widget))
                widen_to_caption(label, frame);
        }
    }
    return client;
}
