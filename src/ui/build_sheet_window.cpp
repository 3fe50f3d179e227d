/*
 * Keeps a build sheet in step with a model and the user's building choices, and copies, saves or
 * prints it. Each setter stores its part of the input and calls refresh(), as do the choice boxes;
 * refresh() computes result_, turns it into sections_ and has show_sheet() display them. The
 * table, the text, the PDF and the print all take those same sections_, so they agree with each
 * other. When the computation gives no sheet, the problem text takes the table's place and the
 * three buttons are disabled.
 */
#include "ui/build_sheet_window.h"
#include "tolerance/tolerance_sheet.h"
#include "ui/sheet_table.h"

#include "base/number_forms.h"
#include "model/session.h"
#include "print/sheet_document.h"
#include "ui/failure_box.h"
#include "ui/file_chooser.h"
#include "ui/screen_placement.h"
#include "ui/sheet_length_box.h"
#include "ui/sheet_printing.h"
#include "ui/sheet_units.h"
#include "ui/tool_window_keys.h"
#include "ui/widget_makers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The order matters: make_choices() creates the boxes that options() reads, and the next two calls
// create the label, table and buttons that show_sheet() changes. refresh() uses them all, so it
// comes last. problem_ and table_ are neighbours in the layout, and only one of them is visible at
// a time.
BuildSheetWindow::BuildSheetWindow(const Session& session, const SheetModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window),
      session_(session),
      model_(model)
{
    setObjectName(QStringLiteral("BuildSheet"));
    add_close_keys(*this);
    setWindowTitle(QStringLiteral("Build Sheet"));

    QGroupBox* choices = make_choices();
    make_sheet_view();
    QHBoxLayout* buttons = make_buttons();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices);
    layout->addWidget(problem_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    fit_on_screen(*this, QSize(700, 740));

    // The default dialogs are plain members, so a caller can assign others once the window is
    // constructed; save_pdf() and print() look them up at each call.
    choose_pdf_file = [this](const QString& start) {
        return chosen_export_file(this, QStringLiteral("Save Build Sheet as PDF"), start,
                                  QStringLiteral("PDF files (*.pdf)"));
    };
    choose_printer = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    show_failure = [this](const QString& message) { show_failure_box(this, message); };
    refresh();
}

BuildSheetWindow::~BuildSheetWindow() = default;

QGroupBox* BuildSheetWindow::make_choices()
{
    auto* choices = new QGroupBox(QStringLiteral("Building choices"), this);
    choices->setObjectName(QStringLiteral("BuildingChoices"));
    auto* grid = new QGridLayout(choices);
    // The grid holds two pairs of columns, captions in 0 and 2 and boxes in 1 and 3; only the box
    // columns stretch.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(2, 100);
    const QString ohm = QStringLiteral(" \u03a9");
    const QString in_units = QStringLiteral(": metres, or inches with feet and inches");
    allowance_ = new SheetLengthBox(0.10, 10, choices);
    // The returned pointer is dropped here because it is a plain QDoubleSpinBox, while the member
    // must keep the SheetLengthBox type for metres() and set_units().
    add_choice(allowance_, "AllowanceBox", QStringLiteral("Joining allowance per loop"),
               QStringLiteral("Extra wire added to each loop for the joint") + in_units, 0, 0);
    overhang_ = new SheetLengthBox(0, 10, choices);
    add_choice(overhang_, "OverhangBox", QStringLiteral("Spreader overhang"),
               QStringLiteral("Length of each spreader arm beyond the wire") + in_units, 1, 0);
    zq_ = add_choice(number_box(75, 1000, 1, ohm, choices), "ZqBox", QStringLiteral("Matching section Zq"),
                     QStringLiteral("Impedance of the quarter-wave matching cable, ohms"), 0, 2);
    cable_vf_ =
        add_choice(number_box(0.66, 1, 2, QString(), choices), "CableVfBox", QStringLiteral("Cable velocity factor"),
                   QStringLiteral("Velocity factor of the matching cable: 0.66 for solid "
                                  "polyethylene, about 0.8 for foam; above 0, at most 1"),
                   1, 2);
    wire_vf_ =
        add_choice(number_box(1.00, 1, 2, QString(), choices), "WireVfBox", QStringLiteral("Wire velocity factor"),
                   QStringLiteral("Shortens the loops for insulated wire (often 0.95 to 0.99); "
                                  "1 for bare wire. The usual approximation: NEC-2 does not "
                                  "model insulation"),
                   2, 2);
    units_ = new QComboBox(choices);
    units_->setObjectName(QStringLiteral("UnitsBox"));
    units_->addItem(QStringLiteral("Metres and centimetres"), units_word(LengthUnits::Metres));
    units_->addItem(QStringLiteral("Feet and inches (1/8 in)"), units_word(LengthUnits::FeetInches));
    units_->setToolTip(QStringLiteral("Units of the lengths on the sheet; kept for the next time"));
    // The saved units are selected before currentIndexChanged is connected below. Connected
    // earlier, the handler would run refresh() while problem_, table_ and the buttons do not exist
    // yet.
    set_units(saved_sheet_units());
    auto* units_label = new QLabel(QStringLiteral("Units"), choices);
    units_label->setBuddy(units_);
    units_->setAccessibleName(units_label->text());
    grid->addWidget(units_label, 2, 0);
    grid->addWidget(units_, 2, 1);
    for (QDoubleSpinBox* box : {zq_, cable_vf_, wire_vf_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &BuildSheetWindow::refresh);
    for (SheetLengthBox* box : {allowance_, overhang_}) {
        connect(box, &SheetLengthBox::metres_changed, this, &BuildSheetWindow::refresh);
        box->set_units(units());
    }
    // The length boxes change units along with the sheet, but options() goes on reading them
    // through metres(), so the computation gets metres whichever units are shown. refresh() comes
    // after that, and takes the new units for the sheet's text from the combo box.
    connect(units_, &QComboBox::currentIndexChanged, this, [this] {
        save_sheet_units(units());
        for (SheetLengthBox* box : {allowance_, overhang_})
            box->set_units(units());
        refresh();
    });
    return choices;
}

void BuildSheetWindow::make_sheet_view()
{
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("SheetProblem"));
    problem_->setWordWrap(true);
    // Plain text keeps the label from taking characters such as < in a message for markup.
    problem_->setTextFormat(Qt::PlainText);
    problem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QStringLiteral("SheetTable"));
    table_->setAccessibleName(QStringLiteral("Build sheet"));
    table_->setTabKeyNavigation(false); // Tab goes on to the buttons; arrows move between cells
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(true);
    table_->setShowGrid(false);
    // Wrapped values take the rows' height they need at the table's width.
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, table_, &QTableWidget::resizeRowsToContents);
    // The connection above covers column widths only after they change; this call adds the fitting
    // that sheet_table provides.
    keep_sheet_table_fitted(table_);
    table_->setToolTip(QStringLiteral("The sheet: lengths in the chosen units, the wire in mm, "
                                      "impedances in ohms"));
}

QHBoxLayout* BuildSheetWindow::make_buttons()
{
    copy_ = make_button("CopyButton", QStringLiteral("Copy as Text"),
                        QStringLiteral("Copies the sheet to the clipboard as plain text"), this);
    save_pdf_ = make_button("SavePdfButton", QStringLiteral("Save as PDF…"),
                            QStringLiteral("Saves the sheet as an A4 PDF file"), this);
    print_ = make_button("PrintButton", QStringLiteral("Print…"), QStringLiteral("Prints the sheet"), this);
    connect(copy_, &QPushButton::clicked, this, &BuildSheetWindow::copy_text);
    connect(save_pdf_, &QPushButton::clicked, this, &BuildSheetWindow::save_pdf);
    connect(print_, &QPushButton::clicked, this, &BuildSheetWindow::print);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {copy_, save_pdf_, print_})
        buttons->addWidget(button);
    buttons->addStretch();
    return buttons;
}

// The caption goes into the given column and the box into the next: row 0, column 2 for Zq puts
// its box in column 3.
QDoubleSpinBox* BuildSheetWindow::add_choice(QDoubleSpinBox* box, const char* name, const QString& label,
                                             const QString& tip, int row, int column)
{
    // The group is looked up by its object name, so make_choices() must have named it, and given
    // it its grid layout, before the first call; the cast below relies on that layout being a
    // QGridLayout.
    auto* group = findChild<QGroupBox*>(QStringLiteral("BuildingChoices"));
    box->setObjectName(QString::fromLatin1(name));
    // Shown and typed as every other number of the program, beside the sheet's own "21.201 m".
    QLocale point = QLocale::c();
    // The C locale fixes the decimal point whatever the system uses: 0.66 stays 0.66 where the
    // desktop would write 0,66.
    point.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    box->setLocale(point);
    box->setToolTip(tip + QStringLiteral("\n") + decimal_point_rule());
    auto* grid = static_cast<QGridLayout*>(group->layout());
    // Each box is named by its own label, not by the group around them all.
    auto* caption = new QLabel(label, group);
    caption->setBuddy(box);
    box->setAccessibleName(label);
    grid->addWidget(caption, row, column);
    grid->addWidget(box, row, column + 1);
    return box;
}

SheetOptions BuildSheetWindow::options() const
{
    SheetOptions o;
    o.joining_allowance = allowance_->metres();
    o.spreader_overhang = overhang_->metres();
    o.zq = zq_->value();
    o.cable_velocity_factor = cable_vf_->value();
    o.wire_velocity_factor = wire_vf_->value();
    return o;
}

LengthUnits BuildSheetWindow::units() const
{
    // The combo box carries the units as the word stored with each item, not as its index, so
    // items can be reordered freely. A word that is not recognised counts as metres.
    return units_of_word(units_->currentData().toString()).value_or(LengthUnits::Metres);
}

// Once the window is built, a change of index runs the combo box's handler, so this also saves the
// units, switches the length boxes and refreshes the sheet. Choosing the units already selected
// emits no signal and does none of that.
void BuildSheetWindow::set_units(LengthUnits units)
{
    units_->setCurrentIndex(units_->findData(units_word(units)));
}

void BuildSheetWindow::set_design(const QuadDesign& design)
{
    model_.design = design;
    refresh();
}

void BuildSheetWindow::set_antenna(const Antenna& antenna)
{
    model_.antenna = antenna;
    refresh();
}

// All three values are stored before the one refresh(), so the sheet is not computed from a new
// impedance paired with the previous run's installation.
void BuildSheetWindow::set_feed(const std::optional<std::complex<double>>& feed, bool of_earlier_model,
                                const Installation& computed_for)
{
    model_.feed_impedance = feed;
    model_.feed_of_earlier_model = of_earlier_model;
    model_.feed_installation = computed_for;
    refresh();
}

// The study stays until the next call: set_design() and set_antenna() leave it alone, so the
// caller passes none once it no longer belongs to the design.
void BuildSheetWindow::set_tolerance(const std::optional<ToleranceResult>& study)
{
    tolerance_ = study;
    refresh();
}

void BuildSheetWindow::refresh()
{
    const SheetOptions chosen = options();
    result_ = compute_build_sheet(model_, chosen);
    // The units enter only here, in the wording; the result above is computed without them.
    // Without a sheet the list is emptied, so no section of an earlier sheet remains.
    sections_ = result_.sheet ? sheet_sections(model_, chosen, *result_.sheet, units()) : QList<SheetSection>();
    // Sections are rebuilt on each refresh, so the study is appended anew and stays last without
    // piling up.
    if (result_.sheet && tolerance_)
        sections_ << tolerance_sheet_section(*tolerance_, units());
    show_sheet();
}

void BuildSheetWindow::show_sheet()
{
    const bool ok = bool(result_.sheet);
    problem_->setVisible(!ok);
    problem_->setText(ok ? QString() : sheet_problem_text(result_.problems));
    table_->setVisible(ok);
    for (QPushButton* button : {copy_, save_pdf_, print_})
        button->setEnabled(ok);

    // This also runs when there is no sheet: sections_ is then empty and the hidden table is given
    // nothing old to keep.
    fill_sheet_table(table_, sections_);
}

QString BuildSheetWindow::sheet_text() const
{
    if (!result_.sheet)
        return sheet_problem_text(result_.problems);
    return sheet_plain_text(sheet_title(model_), sections_);
}

// The button is disabled without a sheet, but a direct call then copies the problem text.
void BuildSheetWindow::copy_text()
{
    QApplication::clipboard()->setText(sheet_text());
}

void BuildSheetWindow::save_pdf()
{
    // Disabled buttons do not stop direct calls to this public method, so it checks for a sheet
    // itself, as print() does.
    if (!result_.sheet)
        return;
    // The proposed file lies in the session's folder, or in the process's current directory while
    // the session has none.
    const QString start = QDir(session_.folder.path.isEmpty() ? QDir::currentPath() : session_.folder.path)
                              .filePath(QStringLiteral("build-sheet.pdf"));
    const QString path = choose_pdf_file(start);
    if (path.isEmpty())
        return;
    // The optional holds a value only on failure; a successful save passes without a message.
    if (const std::optional<Failure> failure = save_sheet_pdf(sheet_title(model_), sections_, path))
        show_failure(failure->sentence);
}

void BuildSheetWindow::print()
{
    if (!result_.sheet)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(sheet_title(model_));
    // The chooser gets the printer by reference and the dialog writes the user's settings into it,
    // so this same object must go on to print_sheet().
    if (!choose_printer(printer))
        return;
    if (const std::optional<Failure> failure = print_sheet(sheet_title(model_), sections_, printer))
        show_failure(failure->sentence);
}
