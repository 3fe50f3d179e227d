/*
 * Builds and drives the input panel of the sweep and pattern analysis. After construction,
 * show_design or show_antenna names the model and fills in the sweep range, and texts hands the
 * fields back as raw strings. Nothing typed is parsed here; complaints about it come in through
 * show_problems and appear beside the fields. range_typed_ decides whether a new model may
 * overwrite start and stop. The buttons only emit signals, and set_running switches them between
 * idle and busy.
 */
#include "ui/analysis_form.h"
#include "ui/error_style.h"

#include "analysis/fed_band.h"
#include "base/number_forms.h"
#include "ui/accessible_names.h"
#include "ui/fed_band_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// With no default case, a compiler that checks enum switches can flag a new AnalysisField left out
// here; the return at the end serves values outside the enum.
QString field_name(AnalysisField field)
{
    switch (field) {
    case AnalysisField::Model: return QStringLiteral("errorModel");
    case AnalysisField::Start: return QStringLiteral("errorStart");
    case AnalysisField::Stop: return QStringLiteral("errorStop");
    case AnalysisField::Points: return QStringLiteral("errorPoints");
    case AnalysisField::Z0: return QStringLiteral("errorZ0");
    case AnalysisField::Zq: return QStringLiteral("errorZq");
    }
    return {};
}

QLabel* error_label(AnalysisField field, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(field_name(field));
    label->setStyleSheet(QString::fromLatin1(kErrorStyle));
    label->setWordWrap(true);
    // A hidden label takes no room in the layout; show_problems reveals it once it has a sentence.
    label->hide();
    return label;
}

QLineEdit* analysis_edit(const char* name, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(110);
    // A start such as 13.79625 shows whole, whatever the window's width.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00.000000")) + 16);
    return edit;
}

} // namespace

AnalysisForm::AnalysisForm(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    model_ = new QLabel(this);
    model_->setObjectName(QStringLiteral("labelModel"));
    model_->setWordWrap(true); // over a ground the line is wider than a small screen
    layout->addWidget(model_);
    band_ = new FedBandBox(this);
    layout->addWidget(band_);
    connect(band_, &FedBandBox::bandChosen, this, [this] {
        // The flag must fall before show_antenna, which would otherwise leave the old range
        // standing. The signal goes out last, so that a listener calling texts() gets the new
        // band's range.
        range_typed_ = false; // a range typed was for the band before
        show_antenna(antenna_);
        emit band_chosen();
    });
    errors_[int(AnalysisField::Model)] = error_label(AnalysisField::Model, this);
    layout->addWidget(errors_[int(AnalysisField::Model)]);
    layout->addWidget(build_inputs());
}

QWidget* AnalysisForm::build_inputs()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    // These two calls come first because they create the fields, update_ and status_ used below.
    // Five fields at two columns each make add_fields return 10, so the stretch goes to the empty
    // column 10 and the rows underneath span all 11.
    const int column = add_fields(grid, box);
    QHBoxLayout* buttons = make_buttons(box);
    grid->setColumnStretch(column, 1);
    grid->addLayout(buttons, 2, 0, 1, column + 1);
    grid->addWidget(status_, 3, 0, 1, column + 1);
    // Return in any field presses Update, as the default button of a dialog.
    const QList<QLineEdit*> typed{start_, stop_, points_, zq_, z0_->lineEdit()};
    // click() does nothing while update_ is disabled, so Return cannot ask for a second run during
    // a first.
    for (QLineEdit* edit : typed)
        connect(edit, &QLineEdit::returnPressed, update_, &QPushButton::click);
    return box;
}

// The settings' fields on the grid's first row, their error lines under
// them; the grid's columns they take.
int AnalysisForm::add_fields(QGridLayout* grid, QWidget* box)
{
    start_ = analysis_edit("editStart", QString(), box);
    stop_ = analysis_edit("editStop", QString(), box);
    points_ = analysis_edit("editPoints", QStringLiteral("41"), box);
    z0_ = new QComboBox(box);
    z0_->setObjectName(QStringLiteral("comboZ0"));
    // Being editable makes 50 and 75 suggestions rather than limits, and it creates the line edit
    // that build_inputs connects to Return.
    z0_->setEditable(true);
    z0_->addItems({QStringLiteral("50"), QStringLiteral("75")});
    z0_->setMaximumWidth(110);
    zq_ = analysis_edit("editZq", QStringLiteral("75"), box);
    // textEdited fires for the user's typing but not for setText, so filling in the default range
    // does not count as typed.
    for (QLineEdit* edit : {start_, stop_})
        connect(edit, &QLineEdit::textEdited, this, [this] { range_typed_ = true; });

    const struct {
        const char* label;
        QWidget* input;
        AnalysisField field;
    } fields[] = {{"Start (MHz)", start_, AnalysisField::Start},
                  {"Stop (MHz)", stop_, AnalysisField::Stop},
                  {"Points", points_, AnalysisField::Points},
                  {"Z0 (Ω)", z0_, AnalysisField::Z0},
                  {"Zq (Ω), λ/4 section", zq_, AnalysisField::Zq}};
    int column = 0;
    // Each field takes a label column and an input column, with its error line spanning both in
    // the row below: Start has columns 0 and 1, Zq 8 and 9.
    for (const auto& f : fields) {
        auto* label = new QLabel(QString::fromUtf8(f.label), box);
        name_by_label(label, f.input);
        f.input->setToolTip(decimal_point_rule());
        grid->addWidget(label, 0, column);
        grid->addWidget(f.input, 0, column + 1);
        QLabel* error = error_label(f.field, box);
        // A long sentence wraps at this width instead of pushing the fields apart.
        error->setMaximumWidth(260);
        errors_[int(f.field)] = error;
        grid->addWidget(error, 1, column, 1, 2);
        column += 2;
    }
    return column;
}

// Update, Cancel, Export, Load Measurement and the progress, on a row of
// their own so that the window fits a small screen with every field whole;
// and the status line, which goes under them.
QHBoxLayout* AnalysisForm::make_buttons(QWidget* box)
{
    update_ = new QPushButton(QStringLiteral("Update"), box);
    update_->setObjectName(QStringLiteral("buttonUpdate"));
    update_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), box);
    cancel_->setObjectName(QStringLiteral("buttonCancel"));
    export_ = new QPushButton(QStringLiteral("Export"), box);
    export_->setObjectName(QStringLiteral("buttonExport"));
    load_measured_ = new QPushButton(QStringLiteral("Load Measurement…"), box);
    load_measured_->setObjectName(QStringLiteral("buttonLoadMeasured"));
    load_measured_->setToolTip(QStringLiteral("A Touchstone one-port file (.s1p) from an antenna analyser or VNA, "
                                              "drawn beside the model with the trim it calls for"));
    connect(load_measured_, &QPushButton::clicked, this, &AnalysisForm::load_measured_requested);
    connect(update_, &QPushButton::clicked, this, &AnalysisForm::update_requested);
    connect(cancel_, &QPushButton::clicked, this, &AnalysisForm::cancel_requested);
    progress_ = new QProgressBar(box);
    progress_->setObjectName(QStringLiteral("progress"));
    // The count stands beside the bar: drawn in it, it runs over the filled part.
    progress_->setTextVisible(false);
    progress_->setMaximumWidth(170);
    progress_text_ = new QLabel(box);
    progress_text_->setObjectName(QStringLiteral("labelProgress"));
    // Shown only while the solver runs; idle, they would pass for an empty box.
    for (QWidget* widget : std::initializer_list<QWidget*>{progress_, progress_text_}) {
        // The hidden bar and count keep their space, so the row does not shift when a run starts
        // or ends.
        QSizePolicy keep_room = widget->sizePolicy();
        keep_room.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(keep_room);
    }
    status_ = new QLabel(box);
    status_->setObjectName(QStringLiteral("labelStatus"));
    status_->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{update_, cancel_, export_, load_measured_, progress_, progress_text_})
        buttons->addWidget(widget);
    buttons->addStretch(1);
    return buttons;
}

void AnalysisForm::show_design(const QuadDesign& design)
{
    // An empty antenna_ marks the two-element model, for which chosen_band returns 0.
    antenna_ = Antenna();
    band_->show_bands(antenna_of(design)); // its one band, offering no choice
    model_->setText(QStringLiteral("Model from the main window: %1. %2.")
                        .arg(design_summary(design), installation_summary(design.installation)));
    show_default_range(design.frequency);
}

void AnalysisForm::show_antenna(const Antenna& antenna)
{
    antenna_ = antenna;
    band_->show_bands(antenna);
    // Read after show_bands, so that the index refers to this antenna's list and not the one
    // before.
    const int band = band_->band();
    model_->setText(QStringLiteral("Antenna from the main window: %1. %2.")
                        .arg(fed_antenna_summary(antenna, band), installation_summary(antenna.installation)));
    // value() gives a default band when none has this index.
    show_default_range(antenna.bands.value(band).frequency);
}

int AnalysisForm::chosen_band() const
{
    return antenna_.bands.isEmpty() ? 0 : band_->band();
}

void AnalysisForm::show_default_range(double f)
{
    // Written as !(f > 0) so that NaN is refused along with zero and negatives; isfinite then
    // stops infinity.
    if (range_typed_ || !(f > 0) || !std::isfinite(f))
        return;
    const AnalysisOptions defaults = default_options(f);
    start_->setText(general_text(defaults.start));
    stop_->setText(general_text(defaults.stop));
}

AnalysisTexts AnalysisForm::texts() const
{
    // Filled by position, so the order must match the members of AnalysisTexts. For Z0,
    // currentText includes a value typed by hand.
    return AnalysisTexts{start_->text(), stop_->text(), points_->text(), z0_->currentText(), zq_->text()};
}

void AnalysisForm::show_problems(const QList<InputProblem>& problems)
{
    // Every label is emptied first, because the loop below appends to any text it finds and would
    // otherwise pile new sentences onto old ones.
    for (QLabel* label : std::as_const(errors_)) {
        label->clear();
        label->hide();
    }
    for (const InputProblem& problem : problems) {
        // Relies on a label for each field a problem can name: the constructor adds the one for
        // Model, add_fields the other five.
        QLabel* label = errors_.value(int(problem.field));
        label->setText(label->text().isEmpty() ? problem.sentence
                                               : label->text() + QLatin1Char('\n') + problem.sentence);
        label->show();
    }
}

void AnalysisForm::show_status(const QString& text, bool failure)
{
    // The empty style sheet takes the error look off again after a failure.
    status_->setStyleSheet(failure ? QString::fromLatin1(kErrorStyle) : QString());
    status_->setText(text);
}

void AnalysisForm::show_progress(int ended, int runs)
{
    // The maximum goes first, since QProgressBar ignores a value beyond its range: with 41 left
    // from an earlier run, a count of 50 would be dropped.
    progress_->setMaximum(runs);
    progress_->setValue(ended);
    progress_text_->setText(QStringLiteral("%1 of %2 solver runs").arg(ended).arg(runs));
}

void AnalysisForm::set_running(bool running, bool can_export)
{
    update_->setEnabled(!running);
    cancel_->setEnabled(running);
    export_->setEnabled(!running && can_export);
    progress_->setVisible(running);
    progress_text_->setVisible(running);
    if (!running) {
        // Emptied here so that the next run does not open with the last run's count.
        progress_->setValue(progress_->minimum());
        progress_text_->clear();
    }
}

void AnalysisForm::set_export_menu(QMenu* menu)
{
    // QPushButton does not take ownership of the menu, so its lifetime remains the caller's
    // concern.
    export_->setMenu(menu);
}
