/*
 * Lays out the inputs of a tolerance study and passes them on in two parts: texts() hands over the
 * typed strings unread, set_choices() the two combo boxes that need no parsing. Numbers are read
 * here only when the units change. Two fields carry state between calls: typed_edges_ decides
 * whether the band may follow the antenna's frequency, and units_ says what the two tolerance
 * boxes are typed in, so the boxes, their captions and units_ have to change together.
 */
#include "ui/tolerance_form.h"

#include "band/band_presets.h"
#include "base/number_forms.h"
#include "ui/accessible_names.h"
#include "ui/error_style.h"
#include "ui/form_fields.h"
#include "ui/widget_makers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// "&Sides ± (mm)", "&Sides ± (in)".
QString tolerance_caption(const char* what, LengthUnits units)
{
    return QStringLiteral("%1 ± (%2)")
        .arg(QString::fromUtf8(what), units == LengthUnits::Metres ? QStringLiteral("mm") : QStringLiteral("in"));
}

} // namespace

ToleranceForm::ToleranceForm(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(build_band());
    layout->addWidget(build_builds());
    problems_ = new QLabel(this);
    problems_->setObjectName(QStringLiteral("labelProblems"));
    problems_->setStyleSheet(QString::fromLatin1(kErrorStyle));
    problems_->setWordWrap(true);
    problems_->hide();
    layout->addWidget(problems_);
    layout->addWidget(build_buttons());
}

QWidget* ToleranceForm::build_band()
{
    auto* box = new QGroupBox(QStringLiteral("Band and feed"), this);
    auto* grid = new QGridLayout(box);
    // Entry 0 stands for edges typed by hand; the presets follow from entry 1, in the order of
    // band_presets().
    band_ = choice_box("comboBand", band_choice_names(), box);
    low_ = number_edit("editLow", QStringLiteral("14"), box);
    high_ = number_edit("editHigh", QStringLiteral("14.35"), box);
    points_ = number_edit("editPoints", QStringLiteral("3"), box);
    feed_ = choice_box("comboFeed", {QStringLiteral("Quarter-wave section"), QStringLiteral("Direct")}, box);
    z0_ = number_edit("editZ0", general_text(BandInput().z0), box);
    zq_ = number_edit("editZq", general_text(BandInput().zq), box);
    swr_ = number_edit("editSwr", general_text(BandInput().swr_limit), box);
    add_field(grid, 0, 0, QStringLiteral("&Band"), band_);
    add_field(grid, 0, 2, QStringLiteral("&Low (MHz)"), low_);
    add_field(grid, 0, 4, QStringLiteral("&High (MHz)"), high_);
    add_field(grid, 0, 6, QStringLiteral("&Points"), points_);
    add_field(grid, 1, 0, QStringLiteral("&Feed"), feed_);
    add_field(grid, 1, 2, QStringLiteral("Z&0 (Ω)"), z0_);
    add_field(grid, 1, 4, QStringLiteral("Z&q (Ω)"), zq_);
    add_field(grid, 1, 6, QStringLiteral("S&WR limit"), swr_);
    grid->setColumnStretch(8, 1);
    // activated comes only from the user's own choice, not from setCurrentIndex(), so the resets
    // to entry 0 below do not come back through preset_chosen().
    connect(band_, &QComboBox::activated, this, &ToleranceForm::preset_chosen);
    // textEdited, unlike textChanged, stays silent on setText(). A preset that fills both boxes is
    // therefore not mistaken for typing, which would throw the combo back to entry 0.
    for (QLineEdit* typed : {low_, high_})
        connect(typed, &QLineEdit::textEdited, this, [this] {
            band_->setCurrentIndex(0);
            typed_edges_ = true;
        });
    // Zq belongs to the quarter-wave section, entry 0. set_running() applies the same test when it
    // enables the inputs again.
    connect(feed_, &QComboBox::currentIndexChanged, this, [this](int index) { zq_->setEnabled(index == 0); });
    return box;
}

QWidget* ToleranceForm::build_builds()
{
    const ToleranceInput defaults;
    auto* box = new QGroupBox(QStringLiteral("Builds"), this);
    auto* grid = new QGridLayout(box);
    samples_ = number_edit("editSamples", QString::number(defaults.samples), box);
    seed_ = number_edit("editSeed", QString::number(defaults.seed), box);
    // The defaults are in metres and units_ starts as Metres, for which the boxes read
    // millimetres: 0.005 would show as 5.
    side_ = number_edit("editSideMm", general_text(defaults.errors.side * 1000), box);
    position_ = number_edit("editPositionMm", general_text(defaults.errors.position * 1000), box);
    distribution_ = choice_box("comboDistribution", {QStringLiteral("Uniform"), QStringLiteral("Normal")}, box);
    distribution_->setToolTip(QStringLiteral("Uniform: any error within the tolerance alike. Normal: a standard "
                                             "deviation of half the tolerance."));
    target_ = number_edit("editTargetFb", QString(), box);
    target_->setPlaceholderText(QStringLiteral("design − 3"));
    target_->setToolTip(QStringLiteral("The lowest F/B over the band a build must keep, in dB. Empty: 3 dB below "
                                       "the design's own."));
    add_field(grid, 0, 0, QStringLiteral("B&uilds"), samples_);
    add_field(grid, 0, 2, QStringLiteral("S&eed"), seed_);
    side_label_ = add_field(grid, 0, 4, tolerance_caption("&Sides", units_), side_);
    position_label_ = add_field(grid, 0, 6, tolerance_caption("P&ositions", units_), position_);
    add_field(grid, 1, 0, QStringLiteral("&Distribution"), distribution_);
    add_field(grid, 1, 2, QStringLiteral("&Target F/B (dB)"), target_);
    grid->setColumnStretch(8, 1);
    return box;
}

QWidget* ToleranceForm::build_buttons()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    run_ = make_button("buttonRunStudy", QStringLiteral("&Run study"),
                       QStringLiteral("Works out the sensitivities, the random builds and the tolerance that keeps "
                                      "the band's limits, in a private folder."),
                       row);
    cancel_ = make_button("buttonCancelStudy", QStringLiteral("&Cancel"),
                          QStringLiteral("Ends every solver run of the study."), row);
    progress_ = new QLabel(row);
    progress_->setObjectName(QStringLiteral("labelProgress"));
    progress_->setWordWrap(true);
    layout->addWidget(run_);
    layout->addWidget(cancel_);
    layout->addWidget(progress_, 1);
    connect(run_, &QPushButton::clicked, this, &ToleranceForm::run_requested);
    connect(cancel_, &QPushButton::clicked, this, &ToleranceForm::cancel_requested);
    return row;
}

// Entry 0 keeps the edges in the boxes and makes them the user's; entry 3, say, copies
// band_presets()[2] and lets the band follow the frequency again. An index outside the list
// changes no text.
void ToleranceForm::preset_chosen(int index)
{
    typed_edges_ = index == 0;
    if (index < 1 || index > band_presets().size())
        return;
    const BandPreset& preset = band_presets()[index - 1];
    low_->setText(fixed_text(preset.low, 3));
    high_->setText(fixed_text(preset.high, 3));
}

void ToleranceForm::follow_frequency(double mhz)
{
    if (typed_edges_)
        return; // the user's own edges stay
    const BandPreset* preset = preset_holding(mhz);
    if (!preset)
        return;
    // The preset's distance from the start of the array is its position, and entry 0 shifts it by
    // one: the third preset gives 2 + 1 = 3. This holds only while preset_holding() returns a
    // pointer into that same array.
    const int index = int(preset - band_presets().data()) + 1;
    if (band_->currentIndex() == index)
        return;
    // setCurrentIndex() does not emit activated, so the edges have to be filled in by a direct
    // call.
    band_->setCurrentIndex(index);
    preset_chosen(index);
}

// The values are listed in the order of the members of ToleranceTexts. The units go along because
// the side and position texts mean nothing without them.
ToleranceTexts ToleranceForm::texts() const
{
    return {low_->text(),     high_->text(), points_->text(), z0_->text(),       zq_->text(),     swr_->text(),
            samples_->text(), seed_->text(), side_->text(),   position_->text(), target_->text(), units_};
}

// Runs each time the window is shown with no study under way, so equal units return at once: a
// typed 5.12345 would otherwise be rounded to 5.123.
void ToleranceForm::set_units(LengthUnits units)
{
    if (units == units_)
        return;
    // What is typed keeps its length: 5 mm becomes 0.197 in.
    for (QLineEdit* edit : {side_, position_}) {
        // A text that is not a number stays as typed. For a number the way leads through the
        // stored length: 5 mm is 0.005 m, then 0.19685 in, times 1000 is 196.85, rounded 197,
        // shown as 0.197.
        const std::optional<double> value = strict_number(edit->text().trimmed());
        if (value)
            edit->setText(general_text(
                std::round(tolerance_in_text_units(tolerance_from_text_units(*value, units_), units) * 1000) / 1000));
    }
    // Set only after the loop, which still needs the old units to read the boxes.
    units_ = units;
    side_label_->setText(tolerance_caption("&Sides", units));
    position_label_->setText(tolerance_caption("P&ositions", units));
}

// Entry 0 is told from the rest by position, so the order of the names in build_band() and
// build_builds() must match these tests.
void ToleranceForm::set_choices(ToleranceInput& input) const
{
    input.band.feed = feed_->currentIndex() == 0 ? BandFeed::QuarterWave : BandFeed::Direct;
    input.errors.distribution =
        distribution_->currentIndex() == 0 ? ErrorDistribution::Uniform : ErrorDistribution::Normal;
}

void ToleranceForm::show_problems(const QStringList& problems)
{
    problems_->setText(problems.join(u'\n'));
    problems_->setVisible(!problems.isEmpty());
}

void ToleranceForm::show_progress(const QString& text, bool failure)
{
    progress_->setText(text);
    // The empty style sheet takes off the error style an earlier failure left.
    progress_->setStyleSheet(failure ? QString::fromLatin1(kErrorStyle) : QString());
}

void ToleranceForm::set_running(bool running)
{
    // Zq comes back only when the feed uses it: after a study with Direct feed it stays disabled
    // while the other inputs open again. Run and Cancel are never enabled together.
    for (QWidget* input : std::initializer_list<QWidget*>{band_, low_, high_, points_, feed_, z0_, zq_, swr_, samples_,
                                                          seed_, side_, position_, distribution_, target_})
        input->setEnabled(!running && (input != zq_ || feed_->currentIndex() == 0));
    run_->setEnabled(!running);
    cancel_->setEnabled(running);
}
