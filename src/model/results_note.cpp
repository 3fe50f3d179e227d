/*
 * Judges how old the shown figures are and words that for the user. results_age compares the
 * stored design first with the boxes, then with the installation in force, and results_note picks
 * its sentence from the answer. Everything is derived from the session on each call, so no flag
 * has to be kept up to date.
 */
#include "model/results_note.h"

#include "base/number_forms.h"
#include "model/current_feed.h"
#include "model/session.h"

ResultsAge results_age(const Session& session)
{
    if (!session.results.design)
        return ResultsAge::None;
    // Inputs are checked before the installation, so when both changed the note names the inputs.
    if (results_of_earlier_model(session))
        return ResultsAge::EarlierInputs;
    if (session.results.design->installation != evaluated_installation(session))
        return ResultsAge::EarlierInstallation;
    return ResultsAge::Current;
}

Installation results_installation(const Session& session)
{
    return session.results.design ? session.results.design->installation : Installation();
}

Installation evaluated_installation(const Session& session)
{
    return session.installed.as_installed ? session.installed.installation : Installation();
}

QString computed_for_text(const Installation& installation, std::optional<double> elevation, bool feet)
{
    // The test is for presence, not value: an elevation of 0 still reads "gains at 0° elevation".
    const QString gains = elevation ? QStringLiteral("gains at %1° elevation").arg(general_text(*elevation))
                                    : QStringLiteral("gains along the boom");
    return QStringLiteral("Computed for: %1, %2").arg(installation_summary(installation, feet), gains);
}

QString results_note(const Session& session, bool feet)
{
    const ResultsAge age = results_age(session);
    // This return also protects the dereference of the design below, since None means there is no
    // design.
    if (age == ResultsAge::None)
        return {};
    const QString computed = computed_for_text(session.results.design->installation, session.results.elevation, feet);
    switch (age) {
    case ResultsAge::EarlierInputs:
        return QStringLiteral("Of an earlier model: the inputs changed since. Run once updates the figures. %1.")
            .arg(computed);
    case ResultsAge::EarlierInstallation:
        return QStringLiteral("Of an earlier model: the installation or \"Optimize as installed\" changed since. "
                              "Run once updates the figures. %1.")
            .arg(computed);
    default: return computed + u'.';
    }
}
