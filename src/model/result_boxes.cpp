#include "model/result_boxes.h"

#include "model/session.h"

void clear_results(Session& session)
{
    // The design goes before the boxes, so a change handler fired by set_box already finds no
    // results.
    session.results.design.reset();
    session.results.elevation.reset();
    for (Box box : {Box::Text1, Box::Text2, Box::Text3, Box::Text4, Box::Text8})
        session.set_box(box, QString());
}
