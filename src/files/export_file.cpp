/*
 * Builds the cards of a model or a whole antenna, and writes them as an exchange deck.
 * export_model builds the cards first, then asks for the file, then writes, so a model that is
 * refused never brings up the dialog and a cancelled dialog leaves no file. Every refusal is a
 * CommandError carrying a full sentence.
 */
#include "files/export_file.h"

#include "base/command_error.h"
#include "base/number_forms.h"
#include "base/replace_file.h"
#include "design/installation_check.h"
#include "files/antenna_export.h"
#include "model/design_boxes.h"
#include "model/session.h"
#include "nec/exchange_deck.h"

#include <QDir>

#include <cmath>

QString export_file_name(const QString& what, double frequency)
{
    return QStringLiteral("%1-%2MHz.nec").arg(what, general_text(frequency));
}

void write_exchange_file(const QString& path, const QStringList& cards)
{
    const ExchangeDeck deck = exchange_deck(cards);
    // A deck with a problem stops here, before the file at path is touched.
    if (!deck.problem.isEmpty())
        throw CommandError(QStringLiteral("The deck could not be exported: %1").arg(deck.problem));
    if (const std::optional<Failure> failure = write_user_file(path, exchange_deck_bytes(deck)))
        throw CommandError(failure->sentence);
}

QStringList model_export_cards(const QuadDesign& design, std::optional<double> takeoff,
                               std::optional<FrequencySteps> sweep)
{
    const struct {
        double value;
        const char* name;
    } values[] = {{design.frequency, "frequency"},
                  {design.radius, "wire radius"},
                  {design.driven, "driven loop's half side"},
                  {design.second, "second loop's half side"},
                  {design.spacing, "spacing"}};
    for (const auto& v : values)
        if (!std::isfinite(v.value) || v.value <= 0)
            throw CommandError(
                QStringLiteral("The model cannot be exported: the %1 is not a number above 0.").arg(v.name));
    QStringList sentences;
    // All the installation's problems are gathered into one message, unlike the dimensions above,
    // where the first bad one throws.
    for (const InstallationProblem& problem : installation_problems(design))
        sentences << problem.sentence;
    if (!sentences.isEmpty())
        throw CommandError(QStringLiteral("The model cannot be exported as installed: %1").arg(sentences.join(u' ')));
    // The 0 standing in for a missing take-off angle does not reach the deck's pattern: without an
    // angle, one of the branches below replaces the cuts.
    DeckOptions options = single_frequency(design.frequency, takeoff.value_or(0));
    if (sweep)
        options.frequencies = *sweep;
    // Over a ground with a take-off angle neither branch runs, and the cuts stay as
    // single_frequency made them for that angle.
    if (!design.installation.over_ground())
        options.cuts = {whole_pattern_cut()};
    else if (!takeoff)
        options.cuts = {upper_vertical_plane_cut()};
    return build_deck(design, options);
}

void export_model(Session& session, const ChooseFile& choose, std::optional<FrequencySteps> sweep,
                  const std::optional<Antenna>& whole, int band)
{
    // Checked before the dialog: a model that cannot be written needs no file chosen.
    QuadDesign design = design_from_boxes(session.boxes);
    design.installation = session.installed.installation;
    QStringList cards;
    if (whole && exported_whole(*whole)) {
        // A copy, so that the session's current installation can replace the one in the document's
        // antenna without changing the document. band must be a valid index into its bands.
        Antenna antenna = *whole;
        antenna.installation = design.installation;
        cards = antenna_export_cards(antenna, band, std::nullopt, sweep);
        // The boxes may show another band than the one fed; from here on the frequency only serves
        // the proposed file name.
        design.frequency = antenna.bands[band].frequency;
    } else {
        cards = model_export_cards(design, std::nullopt, sweep);
    }

    FileDialogRequest request;
    request.proposed_name = export_file_name(QStringLiteral("model"), design.frequency);
    request.filter = QString::fromLatin1(kExportFilter);
    request.initial_folder = QDir::cleanPath(session.folder.path_of(QStringLiteral(".")));
    // Without a dialog function the export ends like a cancelled one.
    const QString chosen = choose ? choose(request) : QString();
    if (chosen.isEmpty())
        return;
    // A relative answer is taken from the initial folder; an absolute one stays as it is.
    write_exchange_file(QDir::cleanPath(QDir(request.initial_folder).absoluteFilePath(chosen)), cards);
}
