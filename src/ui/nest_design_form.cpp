/*
 * Builds the input side of the design for several bands and turns the user's choices into a
 * NestInput. The constructor lays out two groups of fields, the message lines and the buttons,
 * then loads the first preset. Choices are read by list position, so the order of the texts in
 * each combo box must match the order of the enum values in read_input. The form starts no design
 * itself: it emits design_requested or cancel_requested, and its owner answers through
 * set_running, show_progress and show_problems.
 */
#include "ui/nest_design_form.h"

#include "base/number_forms.h"
#include "nest/nest_bands.h"
#include "ui/error_style.h"
#include "ui/form_fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace {

// The object name lets a widget be found with findChild. Wrapping lets a long sentence grow
// downwards and not force the window wider.
QLabel* wrapped_line(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

NestDesignForm::NestDesignForm(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The order of the build calls matters beyond the layout: build_buttons connects the line
    // edits that the two calls before it create.
    layout->addWidget(build_bands());
    layout->addWidget(build_feed_and_goal());
    problems_ = wrapped_line("labelProblems", this);
    problems_->setStyleSheet(QString::fromLatin1(kErrorStyle));
    problems_->hide();
    layout->addWidget(problems_);
    installation_ = wrapped_line("labelInstallation", this);
    layout->addWidget(installation_);
    layout->addWidget(build_buttons());
    // Filling a combo box does not emit activated, so the first preset's frequencies are put in by
    // hand. It needs frequencies_, which build_bands has made.
    preset_chosen(0);
}

QWidget* NestDesignForm::build_bands()
{
    auto* box = new QGroupBox(QStringLiteral("Bands"), this);
    auto* grid = new QGridLayout(box);
    QStringList sets;
    for (const NestPreset& preset : nest_presets())
        sets << preset.name + QStringLiteral(" m");
    // This entry must stay last: its index equals the number of presets, which preset_chosen takes
    // as "no preset", and the textEdited handler selects it as count() - 1.
    sets << QStringLiteral("Typed frequencies");
    set_ = choice_box("comboBandSet", sets, box);
    frequencies_ = new QLineEdit(box);
    frequencies_->setObjectName(QStringLiteral("editFrequencies"));
    frequencies_->setToolTip(QStringLiteral("One design frequency a band, in MHz, separated by commas. ")
                             + decimal_point_rule());
    frequencies_->setMinimumWidth(260);
    elements_ = choice_box("comboElements", {"2", "3", "4", "5"}, box);
    spreaders_ = choice_box("comboSpreaders", {QStringLiteral("Sloping"), QStringLiteral("Straight")}, box);
    add_field(grid, 0, 0, QStringLiteral("Band &set"), set_);
    add_field(grid, 0, 2, QStringLiteral("Design f&requencies (MHz)"), frequencies_);
    add_field(grid, 1, 0, QStringLiteral("&Elements a band"), elements_);
    add_field(grid, 1, 2, QStringLiteral("S&preaders"), spreaders_);
    grid->setColumnStretch(4, 1);
    // activated fires only when the user picks an entry. The setCurrentIndex call in the handler
    // below therefore does not come back to preset_chosen and overwrite what is being typed.
    connect(set_, &QComboBox::activated, this, &NestDesignForm::preset_chosen);
    // Typed frequencies are no longer a preset's.
    connect(frequencies_, &QLineEdit::textEdited, this, [this] { set_->setCurrentIndex(set_->count() - 1); });
    return box;
}

QWidget* NestDesignForm::build_feed_and_goal()
{
    auto* box = new QGroupBox(QStringLiteral("Feed and goal"), this);
    auto* grid = new QGridLayout(box);
    feed_ = choice_box("comboFeed",
                       {QStringLiteral("Quarter-wave section (50, 75 or 93 Ω)"), QStringLiteral("Direct"),
                        QStringLiteral("Either (direct, or a section of 75 or 93 Ω)")},
                       box);
    unused_ = choice_box(
        "comboUnused", {QStringLiteral("Open"), QStringLiteral("Shorted"), QStringLiteral("Terminated in 50 Ω")}, box);
    // Starts on the third choice, the terminated feeds. read_input maps this index 2 to
    // UnusedFeed::Terminated.
    unused_->setCurrentIndex(2);
    goal_ =
        choice_box("comboGoal", {QStringLiteral("F/B across each band"), QStringLiteral("Gain across each band")}, box);
    // The SWR limit and the F/B floor start from BandInput's own defaults, so those numbers are
    // kept in one place.
    swr_ = number_edit("editSwr", general_text(BandInput().swr_limit), box);
    min_fb_ = number_edit("editMinFb", general_text(BandInput().min_fb), box);
    add_field(grid, 0, 0, QStringLiteral("&Feed"), feed_);
    add_field(grid, 0, 2, QStringLiteral("&Unused feeds"), unused_);
    add_field(grid, 1, 0, QStringLiteral("&Goal"), goal_);
    add_field(grid, 1, 2, QStringLiteral("S&WR limit"), swr_);
    add_field(grid, 1, 4, QStringLiteral("F/B fl&oor (dB)"), min_fb_);
    grid->setColumnStretch(6, 1);
    // The floor counts for the gain goal alone: not offered for the F/B goal.
    min_fb_->setEnabled(false);
    // Index 1 is the gain goal. The handler runs only on a change, which is why the floor is
    // disabled by hand above for the goal the box starts with. Testing goal_->isEnabled() keeps
    // the floor locked if the goal is changed by code during a run.
    connect(goal_, &QComboBox::currentIndexChanged, this,
            [this](int index) { min_fb_->setEnabled(index == 1 && goal_->isEnabled()); });
    return box;
}

QWidget* NestDesignForm::build_buttons()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    design_ = new QPushButton(QStringLiteral("&Design"), box);
    design_->setObjectName(QStringLiteral("buttonDesign"));
    design_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), box);
    cancel_->setObjectName(QStringLiteral("buttonCancel"));
    progress_ = wrapped_line("labelProgress", box);
    row->addWidget(design_);
    row->addWidget(cancel_);
    row->addWidget(progress_, 1);
    connect(design_, &QPushButton::clicked, this, &NestDesignForm::design_requested);
    connect(cancel_, &QPushButton::clicked, this, &NestDesignForm::cancel_requested);
    // Return in a box designs, as the default button would in a dialog.
    for (QLineEdit* edit : {frequencies_, swr_, min_fb_})
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            // QPushButton's default setting works only inside a QDialog, so Return is wired up
            // here. The test stops it from asking for a second design while Design is disabled.
            if (design_->isEnabled())
                emit design_requested();
        });
    return box;
}

// Any index outside the presets leaves the text alone. With four presets, for example, indices 0
// to 3 load frequencies and index 4, the typed entry, keeps what is in the box.
void NestDesignForm::preset_chosen(int index)
{
    if (index >= 0 && index < nest_presets().size())
        frequencies_->setText(frequencies_text(nest_presets()[index].frequencies));
}

// Fills in only what the form knows. The wire radius, the installation and the search budgets are
// not set here, so the caller puts them into the input first. The choices are written even when
// the texts have problems, so use the input only if the returned list is empty.
QStringList NestDesignForm::read_input(NestInput& input) const
{
    // The list starts at two elements: index 0 gives 2 and index 3 gives 5.
    input.elements = elements_->currentIndex() + 2;
    input.spreaders = spreaders_->currentIndex() == 0 ? Spreaders::Sloping : Spreaders::Straight;
    // at() throws on an index outside the array, which includes the -1 of a combo box with no
    // selection once it is cast to size_t.
    input.unused.kind =
        std::array{UnusedFeed::Open, UnusedFeed::Shorted, UnusedFeed::Terminated}.at(size_t(unused_->currentIndex()));
    input.unused.impedance = kUsualUnusedLoad;
    const auto offer =
        std::array{FeedOffer::QuarterWave, FeedOffer::Direct, FeedOffer::Either}.at(size_t(feed_->currentIndex()));
    const BandGoal goal = goal_->currentIndex() == 0 ? BandGoal::FrontToBack : BandGoal::Gain;
    return read_nest_texts({frequencies_->text(), swr_->text(), min_fb_->text()}, offer, goal, input);
}

void NestDesignForm::show_problems(const QStringList& problems)
{
    problems_->setText(problems.join(u'\n'));
    problems_->setVisible(!problems.isEmpty());
}

void NestDesignForm::show_installation(const QString& text)
{
    installation_->setText(text);
}

void NestDesignForm::show_progress(const QString& text, bool failure)
{
    // The empty style sheet takes the error look off again, so an ordinary message after a failure
    // is not shown as one.
    progress_->setStyleSheet(failure ? QString::fromLatin1(kErrorStyle) : QString());
    progress_->setText(text);
}

// Design and Cancel are enabled in turn, never together. The owner must call this once with false
// after construction, because both buttons start out enabled.
void NestDesignForm::set_running(bool running)
{
    design_->setEnabled(!running);
    cancel_->setEnabled(running);
    for (QWidget* input :
         std::initializer_list<QWidget*>{set_, frequencies_, elements_, spreaders_, feed_, unused_, goal_, swr_})
        input->setEnabled(!running);
    // The floor is kept out of the loop above because the end of a run must not enable it for the
    // F/B goal. This is the same condition as in the handler of goal_.
    min_fb_->setEnabled(!running && goal_->currentIndex() == 1);
}
