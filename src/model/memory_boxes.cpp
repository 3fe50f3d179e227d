#include "model/memory_boxes.h"

MemoryBoxes::MemoryBoxes()
{
    for (Box box : kAllBoxes)
        texts_.insert(int(box), initial_box_text(box));
}

QString MemoryBoxes::text(Box box) const
{
    return texts_.value(int(box));
}

void MemoryBoxes::set_text(Box box, const QString& text)
{
    QString& slot = texts_[int(box)];
    // An unchanged text returns before on_changed, so a handler that writes the same text back
    // does not recurse.
    if (slot == text)
        return;
    slot = text;
    if (on_changed)
        on_changed(box);
}
