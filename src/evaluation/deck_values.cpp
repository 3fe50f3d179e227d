/*
 * Prepares and checks the numbers that go into a deck. set_height_and_radius fills h and wire in
 * the session's model, and the finite check then reads them there, so it has to come second. The
 * checks change nothing: they return quietly or throw CommandError.
 */
#include "evaluation/deck_values.h"

#include "base/command_error.h"
#include "base/number_forms.h"
#include "design/installation_check.h"
#include "model/box_table.h"
#include "model/session.h"

#include <cmath>

void set_height_and_radius(Session& session)
{
    ModelState& m = session.m;
    const bool installed = session.installed.as_installed && session.installed.installation.over_ground();
    // In free space 14.15 MHz gives 0.5 * 21.2 = 10.6 m. A zero f would make h infinite, so
    // write_input_file refuses it before calling this.
    m.h = installed ? session.installed.installation.height : 0.5 * (300 / m.f);
    m.wire = number_from_text(session.box(Box::Text12));
}

QuadDesign installed_design(const Session& session)
{
    QuadDesign design = design_of(session.m);
    design.installation = session.installed.installation;
    return design;
}

void require_buildable(const QuadDesign& design)
{
    // All the sentences are collected before the throw, so the user reads every problem at once.
    QStringList sentences;
    for (const InstallationProblem& problem : installation_problems(design))
        sentences << problem.sentence;
    if (!sentences.isEmpty())
        throw CommandError(QStringLiteral("The antenna as installed cannot be modelled, so no NEC deck was "
                                          "written. %1")
                               .arg(sentences.join(u' ')));
}

namespace {

void require_finite(double value, const QString& what)
{
    if (!std::isfinite(value))
        throw CommandError(QStringLiteral("%1 is not a finite number (it reads as %2), so no NEC deck "
                                          "was written. Type an ordinary number there.")
                               .arg(what, general_text(value)));
}

} // namespace

void require_finite_deck_values(const ModelState& m)
{
    // f is tested before h, which may be derived from it: a NaN typed as the frequency is then
    // reported under its own box.
    require_finite(m.f, box_in_sentence(Box::Text9));
    require_finite(m.l, box_in_sentence(Box::Text5));
    require_finite(m.lp, box_in_sentence(Box::Text6));
    require_finite(m.s, box_in_sentence(Box::Text7));
    require_finite(m.wire, box_in_sentence(Box::Text12));
    require_finite(m.h, QStringLiteral("Half a wavelength at %1 MHz").arg(general_text(m.f)));
    // Two finite numbers can still overflow when added, so the sums are tested as well as their
    // terms.
    for (double corner : {m.l + m.h, m.h - m.l, m.lp + m.h, m.h - m.lp})
        require_finite(corner, QStringLiteral("The height of a loop's corner"));
}
