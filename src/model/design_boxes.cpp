/*
 * Turns box texts into numbers in two ways: the five dimensions through number_from_text, the
 * impedance through strict_number.
 */
#include "model/design_boxes.h"

#include "base/number_forms.h"

QuadDesign design_from_boxes(const Boxes& boxes)
{
    // The boxes supply only these five values; the design's installation keeps its default.
    QuadDesign design;
    design.frequency = number_from_text(boxes.text(Box::Text9));
    design.radius = number_from_text(boxes.text(Box::Text12));
    design.driven = number_from_text(boxes.text(Box::Text5));
    design.second = number_from_text(boxes.text(Box::Text6));
    design.spacing = number_from_text(boxes.text(Box::Text7));
    return design;
}

std::optional<std::complex<double>> feed_from_boxes(const Boxes& boxes)
{
    const std::optional<double> resistance = strict_number(boxes.text(Box::Text3));
    const std::optional<double> reactance = strict_number(boxes.text(Box::Text4));
    // One unreadable part discards both, so a half-filled pair never becomes an impedance.
    if (resistance && reactance)
        return std::complex<double>(*resistance, *reactance);
    return std::nullopt;
}
