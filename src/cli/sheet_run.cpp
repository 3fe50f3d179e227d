/*
 * Draws up the build sheet for the command line and formats it as text, JSON or PDF.
 * run_sheet_request sets up the model in a session, solves it once, and copies what the sheet
 * needs into a SheetReport. The three output functions work from that report alone, so they need
 * neither the session nor another solver run. Title and sections are the same in all three forms;
 * the JSON adds the underlying numbers.
 */
#include "cli/sheet_run.h"
#include "cli/result_fields.h"

#include "base/number_forms.h"
#include "base/step_failure.h"
#include "cli/batch_commands.h"
#include "cli/model_setup.h"
#include "commands/command_table.h"
#include "evaluation/scratch_lock.h"
#include "model/current_feed.h"
#include "model/design_boxes.h"
#include "model/results_note.h"
#include "model/session_start.h"
#include "print/sheet_document.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// An option that was not given leaves the value alone, so the defaults of SheetOptions stand.
void take(const std::optional<QString>& text, double& value)
{
    if (text)
        value = number_from_text(*text);
}

SheetOptions sheet_options(const CommandRequest& request)
{
    SheetOptions options;
    take(request.sheet.allowance, options.joining_allowance);
    take(request.sheet.overhang, options.spreader_overhang);
    // The section's impedance comes from the analysis options, not the sheet's own, because --zq
    // is shared with other commands.
    take(request.analysis.zq, options.zq);
    take(request.sheet.cable_vf, options.cable_velocity_factor);
    take(request.sheet.wire_vf, options.wire_velocity_factor);
    return options;
}

QJsonObject loop_object(const LoopCut& loop)
{
    return {{"side", json_number(loop.side)},
            {"perimeter", json_number(loop.perimeter)},
            {"wire_to_cut", json_number(loop.wire_to_cut)},
            {"spreader_arm", json_number(loop.spreader_arm)}};
}

} // namespace

SheetRunOutcome run_sheet_request(const CommandRequest& request)
{
    SheetRunOutcome outcome;
    HeadlessSession host(request.workdir);
    Session& session = host.session;
    std::optional<Antenna> opened;
    // Set-up and solving form one step: if set_up_model throws, the run never starts, and a
    // failure of either ends up in outcome.failure. The opened antenna is declared outside because
    // the report needs it after the step.
    outcome.failure = step_failure([&] {
        opened = set_up_model(session, request);
        // The pointer is used directly, so the command table has to keep an entry named "run".
        find_batch_command(u"run")->run(session);
    });
    // Comes before the failure test so that the scratch folder is released on both paths.
    release_scratch_folder(session.folder);
    if (outcome.failure)
        return outcome;

    // Filled only after the run, since the feed and the note about earlier results are read from
    // the session as the run left it.
    SheetReport report;
    // An opened antenna of several bands or more loops is listed whole, as the window lists it.
    report.model = SheetModel{design_from_boxes(session.boxes), current_feed(session),
                              results_of_earlier_model(session), results_installation(session), opened};
    report.options = sheet_options(request);
    report.units = request.units;
    const BuildSheetResult result = compute_build_sheet(report.model, report.options);
    // Without a sheet, the reasons become the failure's text and the outcome carries no report.
    if (!result.sheet) {
        outcome.failure = Failure(sheet_problem_text(result.problems));
        return outcome;
    }
    report.sheet = *result.sheet;
    // The sections are worked out from report.sheet, so the sheet must be stored first. Units
    // enter only here: compute_build_sheet does not take them, and changing --units alters the
    // wording of the rows but not the sheet's numbers.
    report.sections = sheet_sections(report.model, report.options, report.sheet, report.units);
    outcome.report = report;
    return outcome;
}

QByteArray format_sheet_text(const SheetReport& report)
{
    return sheet_plain_text(sheet_title(report.model), report.sections).toUtf8();
}

QByteArray format_sheet_json(const SheetReport& report)
{
    QJsonArray sections;
    // Sections and rows are arrays, which keep the order of the sheet; an object keyed by label
    // would be sorted and would merge equal labels. The values are the texts as shown, in the
    // chosen units.
    for (const SheetSection& section : report.sections) {
        QJsonArray rows;
        for (const SheetRow& row : section.rows)
            rows.append(QJsonObject{{"label", row.label}, {"value", row.value}});
        sections.append(QJsonObject{{"title", section.title}, {"rows", rows}});
    }
    const BuildSheet& s = report.sheet;
    const QuadDesign& d = report.model.design;
    // These stay plain numbers in metres even when "units" says feet-inches, so a program can read
    // them without parsing the rows.
    QJsonObject lengths{{"wavelength", json_number(s.wavelength)},
                        {"driven", loop_object(s.driven)},
                        {"second", loop_object(s.second)},
                        {"boom", json_number(s.boom)},
                        {"feed_from_corner", json_number(s.feed_offset)},
                        {"quarter_wave_section", json_number(s.quarter_wave_section)}};
    QJsonObject object{{"command", "sheet"},
                       {"title", sheet_title(report.model)},
                       {"units", report.units == LengthUnits::Metres ? "metres" : "feet-inches"},
                       {"model",
                        QJsonObject{{"frequency", json_number(d.frequency)},
                                    {"radius", json_number(d.radius)},
                                    {"driven", json_number(d.driven)},
                                    {"second", json_number(d.second)},
                                    {"spacing", json_number(d.spacing)}}},
                       {"second_loop", loop_title(s.second.role)},
                       {"lengths_m", lengths},
                       {"spacing_wl", json_number(s.spacing_wl)},
                       {"wire_diameter_mm", json_number(s.wire_diameter_mm)},
                       {"sections", sections}};
    // The feed is optional, and without one the key is absent, not null.
    if (s.feed) {
        QJsonObject feed{{"resistance", json_number(s.feed->impedance.real())},
                         {"reactance", json_number(s.feed->impedance.imag())},
                         {"swr_50", json_number(s.feed->swr_50)},
                         {"swr_75", json_number(s.feed->swr_75)}};
        // The three values behind the quarter-wave section appear together or not at all. The SWR
        // is a plain number that has a meaning only when through_section is set, so it is written
        // under the same test.
        if (s.feed->through_section) {
            feed.insert(QStringLiteral("through_section_resistance"), json_number(s.feed->through_section->real()));
            feed.insert(QStringLiteral("through_section_reactance"), json_number(s.feed->through_section->imag()));
            feed.insert(QStringLiteral("through_section_swr_50"), json_number(s.feed->through_section_swr_50));
        }
        object.insert(QStringLiteral("feed"), feed);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<Failure> write_sheet_pdf(const SheetReport& report, const QString& path)
{
    // Takes the sections already in the report, so the PDF has the same rows and units as the text
    // form.
    return save_sheet_pdf(sheet_title(report.model), report.sections, path);
}
