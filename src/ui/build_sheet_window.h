#pragma once

#include "analysis/build_sheet.h"
#include "analysis/build_sheet_text.h"
#include "analysis/length_format.h"
#include "tolerance/tolerance_result.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPrinter;
class QPushButton;
class QTableWidget;
class SheetLengthBox;
struct Session;

// "Build Sheet": what to cut for the model, in the builder's units. The
// design, the whole antenna and the feed impedance come in through
// set_design, set_antenna and set_feed (the main window's designChanged, the
// document's antennaChanged and figuresChanged); the
// session gives only the working folder. It has the sheet computed from them
// and the choices, and shows it. The units are kept between runs.
class BuildSheetWindow : public QWidget {
    Q_OBJECT
public:
    BuildSheetWindow(const Session& session, const SheetModel& model, QWidget* parent = nullptr);
    ~BuildSheetWindow() override;

    // Recomputes the sheet from the model and the choices.
    void refresh();

    LengthUnits units() const;
    void set_units(LengthUnits units);

    const BuildSheetResult& result() const { return result_; }
    // The sheet as copied: plain text, or the problem sentence.
    QString sheet_text() const;

    void copy_text();
    void save_pdf();
    void print();

    // Seams the window fills in and tests replace.
    std::function<QString(const QString& start)> choose_pdf_file; // empty on Cancel
    std::function<bool(QPrinter&)> choose_printer;                // false on Cancel
    std::function<void(const QString&)> show_failure;

public slots:
    void set_design(const QuadDesign& design);
    // The whole antenna being worked on (the document's antennaChanged): of
    // several bands or more than two loops, the sheet lists all its loops.
    void set_antenna(const Antenna& antenna);
    // The feed impedance of the model on the sheet; none, and whether the
    // result boxes hold an earlier model's figures instead; where the antenna
    // stood in the run that gave it.
    void set_feed(const std::optional<std::complex<double>>& feed, bool of_earlier_model = false,
                  const Installation& computed_for = Installation());
    // A tolerance study of the design on the sheet: its answer becomes the
    // sheet's last section. None: the sheet has no such section.
    void set_tolerance(const std::optional<ToleranceResult>& study);

private:
    // The parts of the window, made once by the constructor.
    QGroupBox* make_choices();
    void make_sheet_view(); // the problem's line and the table
    QHBoxLayout* make_buttons();
    // Names the box, labels it and puts it in the choices' grid.
    QDoubleSpinBox* add_choice(QDoubleSpinBox* box, const char* name, const QString& label, const QString& tip, int row,
                               int column);
    SheetOptions options() const;
    void show_sheet();

    const Session& session_;
    std::optional<ToleranceResult> tolerance_;
    SheetLengthBox* allowance_;
    SheetLengthBox* overhang_;
    QDoubleSpinBox* zq_;
    QDoubleSpinBox* cable_vf_;
    QDoubleSpinBox* wire_vf_;
    QComboBox* units_;
    QLabel* problem_;
    QTableWidget* table_;
    QPushButton* copy_;
    QPushButton* save_pdf_;
    QPushButton* print_;

    SheetModel model_;
    BuildSheetResult result_;
    QList<SheetSection> sections_;
};
