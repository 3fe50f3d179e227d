#pragma once

#include "model/boxes.h"

#include <QHash>

// Boxes kept in memory, for running the core without a window.
class MemoryBoxes : public Boxes {
public:
    MemoryBoxes();
    QString text(Box box) const override;
    void set_text(Box box, const QString& text) override;

private:
    QHash<int, QString> texts_;
};
