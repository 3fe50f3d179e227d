/*
 * Copies the box texts and the results' owner out of a session and puts them back.
 */
#include "model/boxes_snapshot.h"

#include "model/session.h"

BoxesSnapshot take_snapshot(const Session& session)
{
    BoxesSnapshot snapshot;
    for (size_t i = 0; i < std::size(kAllBoxes); ++i)
        snapshot.texts[i] = session.box(kAllBoxes[i]);
    snapshot.results_design = session.results.design;
    snapshot.results_elevation = session.results.elevation;
    return snapshot;
}

void restore_snapshot(Session& session, const BoxesSnapshot& snapshot)
{
    session.results.design = snapshot.results_design;
    session.results.elevation = snapshot.results_elevation;
    // Text11 comes after Text7 and Text9 in kAllBoxes, so its saved text replaces what their
    // handlers have just derived.
    for (size_t i = 0; i < std::size(kAllBoxes); ++i)
        session.set_box(kAllBoxes[i], snapshot.texts[i]);
}
