/*
 * Builds the deck for the session's model and writes it to the scratch file. write_input_file
 * updates the model from the boxes, checks it and only then writes, so a refused model leaves the
 * earlier deck untouched.
 */
#include "evaluation/input_deck.h"

#include "base/command_error.h"
#include "base/number_forms.h"
#include "base/text_file.h"
#include "evaluation/deck_values.h"
#include "model/session.h"
#include "nec/deck_builder.h"

#include <QFile>

QStringList deck_lines(const ModelState& m)
{
    return build_deck(design_of(m), single_frequency(m.f));
}

QStringList deck_lines(const Session& session)
{
    if (!session.installed.as_installed)
        return deck_lines(session.m);
    return build_deck(installed_design(session), single_frequency(session.m.f, session.installed.reading_elevation()));
}

void write_input_file(Session& session)
{
    ModelState& m = session.m;
    // Tested first, since the height set next may divide by f.
    if (m.f == 0)
        throw CommandError(
            QStringLiteral("Division by zero: the frequency is 0, so the wavelength cannot be computed."));
    set_height_and_radius(session);
    require_finite_deck_values(m);
    // Only an evaluation as installed uses the installation, so its problems do not stop any
    // other.
    if (session.installed.as_installed)
        require_buildable(installed_design(session));

    write_scratch_deck(session, deck_lines(session));
}

void write_scratch_deck(const Session& session, const QStringList& lines)
{
    const QString path = session.folder.path_of(QString::fromLatin1(kDeckFile));
    QFile file(path);
    // The length is taken from the converted bytes, line ends included, because both the write
    // check and the final resize count bytes. The resize removes the tail of a longer earlier
    // deck.
    const QByteArray bytes = crlf_lines(lines);
    // Overwritten in place and then cut to length: truncating on open costs
    // more than the rest of the write on some file systems, every evaluation.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()
        || !file.resize(bytes.size()))
        throw CommandError(
            QStringLiteral("The solver input %1 could not be written: %2.").arg(path, file.errorString()));
    file.close();
}
