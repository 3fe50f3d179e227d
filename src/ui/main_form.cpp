#include "ui/main_form.h"

#include "model/boxes.h"
#include "ui/twips.h"
#include "ui/wrapping_button.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>

namespace {

enum class Kind { Label, TextBox, Button, Warning };

// One control of a frame; x, y, width and height in twips from the frame's corner.
struct Control {
    Kind kind;
    const char* name;
    int x, y, width, height;
    const char* caption; // labels and buttons; text boxes start with initial_box_text
};

struct Frame {
    const char* name;
    const char* title;
    int x, y, width, height;
    const Control* controls;
    int count;
};

constexpr Control kInputControls[] = {
    {Kind::Label, "Label1", 1680, 240, 1215, 255, "Frequency Mhz"},
    {Kind::TextBox, "Text9", 1680, 480, 1215, 375, nullptr},
    {Kind::Label, "Label2", 3120, 240, 1215, 255, "Wire Radius m"},
    {Kind::TextBox, "Text12", 3120, 480, 1095, 375, nullptr},
    {Kind::Label, "Label3", 1680, 1200, 1815, 255, "DE Side (Half Length)"},
    {Kind::TextBox, "Text5", 1680, 1440, 1935, 375, nullptr},
    {Kind::Label, "Label4", 1680, 1920, 1815, 255, "REF Side (Half Length)"},
    {Kind::TextBox, "Text6", 1680, 2160, 1935, 375, nullptr},
    {Kind::Label, "Label5", 1680, 2640, 1815, 255, "Spacing"},
    {Kind::TextBox, "Text7", 1680, 2880, 1935, 375, nullptr},
    {Kind::Button, "Command1", 120, 480, 1215, 375, "Pre-calc"},
    {Kind::Button, "Command4", 120, 960, 1215, 375, "Run once"},
    {Kind::Button, "Command7", 120, 1440, 1215, 375, "Optimize X"},
    {Kind::Button, "Command2", 120, 1920, 1215, 375, "Opt F/B"},
    {Kind::Button, "Command3", 120, 2400, 1215, 375, "Opt F/B (dir)"},
    {Kind::Button, "Command5", 120, 2880, 1215, 375, "Opt Gain"},
    {Kind::Button, "Command6", 3720, 1440, 615, 495, "FB Ref All"},
    {Kind::Button, "Command8", 3720, 2160, 615, 495, "Gain Ref All"},
    {Kind::Button, "Command9", 3720, 2880, 615, 495, "FB Dir All"},
};

constexpr Control kResultControls[] = {
    {Kind::Label, "Label6", 240, 360, 1815, 255, "Forward Gain"},
    {Kind::TextBox, "Text1", 240, 600, 1815, 375, nullptr},
    {Kind::Label, "Label7", 240, 1080, 1815, 255, "Reverse Gain"},
    {Kind::TextBox, "Text2", 240, 1320, 1815, 375, nullptr},
    {Kind::Label, "Label8", 240, 1800, 1815, 255, "Resistance"},
    {Kind::TextBox, "Text3", 240, 2040, 1815, 375, nullptr},
    {Kind::Label, "Label9", 240, 2520, 1815, 255, "Reactance"},
    {Kind::TextBox, "Text4", 240, 2760, 1815, 375, nullptr},
    {Kind::Label, "Label10", 2400, 360, 1815, 255, "Front to Back Ratio"},
    {Kind::TextBox, "Text8", 2400, 600, 1815, 375, nullptr},
    {Kind::Label, "Label11", 2400, 1800, 1095, 255, "Spacing WL"},
    {Kind::TextBox, "Text11", 2400, 2040, 1095, 375, nullptr},
    // Shown only while the model's segments are too long for its frequency.
    {Kind::Warning, "SegmentWarning", 2400, 2520, 1815, 855, ""},
};

constexpr Frame kFrames[] = {
    {"Frame1", "Input Parameters", 120, 120, 4455, 3495, kInputControls, int(std::size(kInputControls))},
    {"Frame2", "Results", 4680, 120, 4455, 3495, kResultControls, int(std::size(kResultControls))},
};

constexpr int kClientWidth = 9255;
constexpr int kClientHeight = 3750;

QString initial_text_of(const char* name)
{
    for (Box box : kAllBoxes)
        if (box_name(box) == QLatin1String(name))
            return initial_box_text(box);
    return {};
}

QWidget* make_control(const Control& c, QWidget* frame)
{
    switch (c.kind) {
    case Kind::Label: return new QLabel(QString::fromLatin1(c.caption), frame);
    case Kind::TextBox: return new QLineEdit(initial_text_of(c.name), frame);
    case Kind::Button: return new WrappingButton(QString::fromLatin1(c.caption), frame);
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
