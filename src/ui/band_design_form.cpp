/*
 * Collects the inputs for designing an antenna across a band and reports back to the user; the
 * design itself is done by whoever receives design_requested and cancel_requested. Numbers leave
 * the form as unchecked text through texts(), choices through set_choices(), and problems found in
 * them return through show_problems(), which puts each under the label of its field. The band list
 * and the two edge boxes are kept in step: choosing a preset fills the edges, and typing an edge
 * drops the preset.
 */
#include "ui/band_design_form.h"
#include "ui/error_style.h"

#include "band/band_presets.h"
#include "base/number_forms.h"
#include "ui/accessible_names.h"
#include "ui/form_fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives each error label its object name. With no default case, a compiler can warn when a new
// BandField is not handled here.
QString error_name(BandField field)
{
    switch (field) {
    case BandField::Low: return QStringLiteral("errorLow");
    case BandField::High: return QStringLiteral("errorHigh");
    case BandField::Points: return QStringLiteral("errorPoints");
    case BandField::Z0: return QStringLiteral("errorZ0");
    case BandField::Zq: return QStringLiteral("errorZq");
    case BandField::SwrLimit: return QStringLiteral("errorSwr");
    case BandField::MinFb: return QStringLiteral("errorMinFb");
    case BandField::Radius: return QStringLiteral("errorRadius");
    case BandField::Installation: return QStringLiteral("errorInstallation");
    }
    return {};
}

} // namespace

BandDesignForm::BandDesignForm(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(build_band());
    layout->addWidget(build_feed_and_goal());
    // The list has to name each BandField that a problem can carry: show_problems looks the label
    // up by field and uses it without a test, and a field left out would give it a null pointer.
    for (BandField field : {BandField::Low, BandField::High, BandField::Points, BandField::Z0, BandField::Zq,
                            BandField::SwrLimit, BandField::MinFb, BandField::Radius, BandField::Installation}) {
        auto* label = new QLabel(this);
        label->setObjectName(error_name(field));
        label->setStyleSheet(QString::fromLatin1(kErrorStyle));
        label->setWordWrap(true);
        label->hide();
        errors_[int(field)] = label;
        layout->addWidget(label);
    }
    installation_ = new QLabel(this);
    installation_->setObjectName(QStringLiteral("labelInstallation"));
    installation_->setWordWrap(true);
    layout->addWidget(installation_);
    // Built after the two groups, because it connects Return for the line edits that exist at that
    // moment; a box added later would not start a design.
    layout->addWidget(build_buttons());
    choices_changed();
}

QWidget* BandDesignForm::build_band()
{
    auto* box = new QGroupBox(QStringLiteral("Band"), this);
    auto* grid = new QGridLayout(box);
    band_ = choice_box("comboBand", band_choice_names(), box);
    low_ = number_edit("editLow", QStringLiteral("14"), box);
    high_ = number_edit("editHigh", QStringLiteral("14.35"), box);
    // The starting values here and in the feed group come from a default BandInput, so the form
    // follows when those defaults change.
    points_ = number_edit("editPoints", QString::number(BandInput().points), box);
    add_field(grid, 0, 0, QStringLiteral("&Band"), band_);
    add_field(grid, 0, 2, QStringLiteral("&Low (MHz)"), low_);
    add_field(grid, 0, 4, QStringLiteral("&High (MHz)"), high_);
    add_field(grid, 0, 6, QStringLiteral("&Points"), points_);
    // The fields fill columns 0 to 7, so the empty column 8 takes the spare width and the boxes
    // stay together on the left.
    grid->setColumnStretch(8, 1);
    // activated is sent for the user's choice and not for setCurrentIndex, so code that selects a
    // band has to call preset_chosen itself. Likewise textEdited is sent for typing and not for
    // setText, so filling in a preset's edges does not reset the list to its first entry.
    connect(band_, &QComboBox::activated, this, &BandDesignForm::preset_chosen);
    // Typed edges are no longer a preset's.
    for (QLineEdit* edit : {low_, high_})
        connect(edit, &QLineEdit::textEdited, this, [this] { band_->setCurrentIndex(0); });
    return box;
}

QWidget* BandDesignForm::build_feed_and_goal()
{
    auto* box = new QGroupBox(QStringLiteral("Feed and goal"), this);
    auto* grid = new QGridLayout(box);
    feed_ = choice_box("comboFeed", {QStringLiteral("Quarter-wave section"), QStringLiteral("Direct")}, box);
    z0_ = choice_box("comboZ0", {QStringLiteral("50"), QStringLiteral("75")}, box);
    // Other impedances than the two listed can be typed, which is why texts() reads the current
    // text and not the index.
    z0_->setEditable(true);
    z0_->setMaximumWidth(90);
    zq_ = number_edit("editZq", general_text(BandInput().zq), box);
    swr_ = number_edit("editSwr", general_text(BandInput().swr_limit), box);
    goal_ =
        choice_box("comboGoal", {QStringLiteral("F/B across the band"), QStringLiteral("Gain across the band")}, box);
    min_fb_ = number_edit("editMinFb", general_text(BandInput().min_fb), box);
    second_ = choice_box("comboSecond", {QStringLiteral("Reflector"), QStringLiteral("Director")}, box);
    add_field(grid, 0, 0, QStringLiteral("&Feed"), feed_);
    add_field(grid, 0, 2, QStringLiteral("&Z0 (Ω)"), z0_);
    add_field(grid, 0, 4, QStringLiteral("Z&q (Ω)"), zq_);
    add_field(grid, 0, 6, QStringLiteral("&SWR limit"), swr_);
    add_field(grid, 1, 0, QStringLiteral("&Goal"), goal_);
    // The letters after & all differ across the form, the D of Design and the C of Cancel
    // included; a letter used twice would make its Alt shortcut ambiguous.
    add_field(grid, 1, 2, QStringLiteral("F/B fl&oor (dB)"), min_fb_);
    add_field(grid, 1, 4, QStringLiteral("Seco&nd loop"), second_);
    grid->setColumnStretch(8, 1);
    connect(feed_, &QComboBox::currentIndexChanged, this, &BandDesignForm::choices_changed);
    connect(goal_, &QComboBox::currentIndexChanged, this, &BandDesignForm::choices_changed);
    return box;
}

QWidget* BandDesignForm::build_buttons()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    design_ = new QPushButton(QStringLiteral("&Design"), box);
    design_->setObjectName(QStringLiteral("buttonDesign"));
    design_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), box);
    cancel_->setObjectName(QStringLiteral("buttonCancel"));
    progress_ = new QLabel(box);
    progress_->setObjectName(QStringLiteral("labelProgress"));
    progress_->setWordWrap(true);
    row->addWidget(design_);
    row->addWidget(cancel_);
    row->addWidget(progress_, 1);
    connect(design_, &QPushButton::clicked, this, &BandDesignForm::design_requested);
    connect(cancel_, &QPushButton::clicked, this, &BandDesignForm::cancel_requested);
    // Return in any box designs, as the default button would in a dialog.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            // The signal comes from the box and knows nothing of the button, so a design already
            // running has to be ruled out here.
            if (design_->isEnabled())
                emit design_requested();
        });
    return box;
}

void BandDesignForm::preset_chosen(int index)
{
    // Entry 0 stands for typed edges and leaves the boxes alone; entry 1 is band_presets()[0],
    // hence the - 1 below.
    if (index <= 0 || index > band_presets().size())
        return;
    const BandPreset& preset = band_presets()[index - 1];
    low_->setText(QString::number(preset.low, 'f', 3));
    high_->setText(QString::number(preset.high, 'f', 3));
}

void BandDesignForm::select_band_holding(double mhz)
{
    const BandPreset* preset = preset_holding(mhz);
    if (!preset)
        return;
    // preset must point into the array of band_presets() itself, as the difference is its index
    // there. The third preset gives 2, and the + 1 for the first entry makes it 3 in the list.
    band_->setCurrentIndex(int(preset - band_presets().data()) + 1);
    preset_chosen(band_->currentIndex());
}

void BandDesignForm::follow_frequency(double mhz)
{
    if (band_->currentIndex() <= 0)
        return; // typed edges are the user's own
    bool low_read = false;
    bool high_read = false;
    const double low = low_->text().toDouble(&low_read);
    const double high = high_->text().toDouble(&high_read);
    // Within the present edges nothing is touched: with 14.000 and 14.350 in the boxes, 14.2
    // changes nothing, while 21.2 selects the preset that holds it. If none does, the band stays
    // as it was.
    if (!(low_read && high_read && low <= mhz && mhz <= high))
        select_band_holding(mhz);
}

void BandDesignForm::choices_changed()
{
    // A box that the choices leave unused is not offered.
    zq_->setEnabled(feed_->currentIndex() == 0);
    // Entry 1 is the gain goal, the one with a floor for F/B; entry 0 of the feed list is the
    // quarter-wave section, the one that uses Zq.
    min_fb_->setEnabled(goal_->currentIndex() == 1);
}

BandTexts BandDesignForm::texts() const
{
    // Filled by position, so the order must match the members of BandTexts. Disabled boxes are
    // read too.
    return BandTexts{low_->text(), high_->text(), points_->text(), z0_->currentText(),
                     zq_->text(),  swr_->text(),  min_fb_->text()};
}

void BandDesignForm::set_choices(BandInput& input) const
{
    // The choices are told apart by their place in the lists, so reordering the entries of a combo
    // box means changing these lines and choices_changed as well.
    input.feed = feed_->currentIndex() == 0 ? BandFeed::QuarterWave : BandFeed::Direct;
    input.goal = goal_->currentIndex() == 0 ? BandGoal::FrontToBack : BandGoal::Gain;
    input.director = second_->currentIndex() == 1;
}

void BandDesignForm::show_problems(const QList<BandProblem>& problems)
{
    // All labels are emptied first, so an empty list of problems wipes the form clean and the
    // joining below starts from nothing.
    for (QLabel* label : std::as_const(errors_)) {
        label->clear();
        label->hide();
    }
    for (const BandProblem& problem : problems) {
        QLabel* label = errors_.value(int(problem.field));
        // Two problems with one field share its label, one sentence to a line.
        label->setText(label->text().isEmpty() ? problem.sentence
                                               : label->text() + QLatin1Char('\n') + problem.sentence);
        label->show();
    }
}

void BandDesignForm::show_installation(const QString& text)
{
    installation_->setText(text);
}

void BandDesignForm::show_progress(const QString& text, bool failure)
{
    // The empty style sheet takes the error look off again for the next ordinary message.
    progress_->setStyleSheet(failure ? QString::fromLatin1(kErrorStyle) : QString());
    progress_->setText(text);
}

void BandDesignForm::set_running(bool running)
{
    design_->setEnabled(!running);
    cancel_->setEnabled(running);
    for (QWidget* input :
         std::initializer_list<QWidget*>{band_, low_, high_, points_, feed_, z0_, zq_, swr_, goal_, min_fb_, second_})
        input->setEnabled(!running);
    // The loop has just enabled all the boxes, including those the choices leave unused, so these
    // are switched off again. During a run everything is disabled anyway.
    if (!running)
        choices_changed();
}
