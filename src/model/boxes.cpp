/*
 * Turns a Box into its control name and its starting text, the first through a switch and the
 * second through the box table.
 */
#include "model/boxes.h"

#include "model/box_table.h"

QString box_name(Box box)
{
    // The enum has no Text10, so the name cannot be computed from the value: Text11 has the value
    // 9.
    switch (box) {
    case Box::Text1: return QStringLiteral("Text1");
    case Box::Text2: return QStringLiteral("Text2");
    case Box::Text3: return QStringLiteral("Text3");
    case Box::Text4: return QStringLiteral("Text4");
    case Box::Text5: return QStringLiteral("Text5");
    case Box::Text6: return QStringLiteral("Text6");
    case Box::Text7: return QStringLiteral("Text7");
    case Box::Text8: return QStringLiteral("Text8");
    case Box::Text9: return QStringLiteral("Text9");
    case Box::Text11: return QStringLiteral("Text11");
    case Box::Text12: return QStringLiteral("Text12");
    }
    return {};
}

QString initial_box_text(Box box)
{
    return QString::fromUtf8(box_info(box).initial);
}
