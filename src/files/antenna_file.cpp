/*
 * Writes an antenna as a model file: its solver deck with a comment line added for each loop,
 * giving the loop's band and role. Saving checks the antenna, asks for a path, writes the lines,
 * and only after a good write hands the path to the session.
 */
#include "files/antenna_file.h"

#include "base/command_error.h"
#include "base/number_forms.h"
#include "base/replace_file.h"
#include "base/text_file.h"
#include "design/antenna_check.h"
#include "files/antenna_wires.h"
#include "files/model_file_choice.h"
#include "files/model_file_errors.h"
#include "files/save_file.h"
#include "model/session.h"
#include "nec/antenna_deck.h"

bool needs_antenna_file(const Antenna& antenna)
{
    return antenna.bands.size() > 1 || antenna.loop_count() > 2;
}

QStringList antenna_file_lines(const Antenna& antenna)
{
    Observation observation = band_observation(antenna, 0);
    if (antenna.installation.over_ground())
        observation.cuts = {upper_vertical_plane_cut()};
    QStringList lines = antenna_deck(antenna, observation);
    QStringList marks;
    for (const AntennaBand& band : antenna.bands)
        for (const QuadLoop& loop : band.loops)
            marks << QString::fromLatin1(kLoopMark) + general_text(band.frequency) + u' ' + role_word(loop.role);
    // Each insertion pushes CE one line down, so ce + i keeps the marks in loop order: with CE at
    // index 1, three marks take 1, 2 and 3 and CE ends at 4. This relies on the deck holding a
    // line that is exactly CE.
    const qsizetype ce = lines.indexOf(QStringLiteral("CE"));
    for (qsizetype i = 0; i < marks.size(); ++i)
        lines.insert(ce + i, marks[i]);
    return lines;
}

std::optional<QString> save_antenna_file(Session& session, const ChooseFile& choose, const Antenna& antenna)
{
    // Checked before the dialog: an antenna that cannot be written needs no file chosen.
    Antenna saved = antenna;
    // Set on the copy, so the check and the written deck both use the session's installation while
    // the caller's antenna is unchanged.
    saved.installation = session.installed.installation;
    const QList<Problem> problems = antenna_problems(saved);
    if (!problems.isEmpty())
        throw CommandError(
            QStringLiteral("The antenna cannot be saved: %1.").arg(sentence_as_cause(problems.front().sentence)));

    const QString proposed =
        session.m.necfilename.isEmpty() ? QString::fromLatin1(kNewModelFile) : session.m.necfilename;
    const std::optional<QString> path = choose_model_file(session, choose, proposed, QString::fromLatin1(kSaveFilter));
    if (!path)
        return std::nullopt;
    if (const std::optional<Failure> failure = write_user_file(*path, crlf_lines(antenna_file_lines(saved))))
        throw CommandError(save_failure(*path, failure->cause));
    take_model_file(session, *path);
    return model_file_caption(*path);
}
