/*
 * Turns each twips number into pixels on its own, rounded to the nearest: 100 twips at 96 dpi are
 * 6.67, so 7.
 */
#include "ui/twips.h"

#include <cmath>

int twips_to_pixels(int twips, int dpi)
{
    return int(std::lround(double(twips) * dpi / 1440.0));
}

QSize twips_size(int width, int height, int dpi)
{
    return {twips_to_pixels(width, dpi), twips_to_pixels(height, dpi)};
}

QRect twips_rect(int x, int y, int width, int height, int dpi)
{
    return {QPoint(twips_to_pixels(x, dpi), twips_to_pixels(y, dpi)), twips_size(width, height, dpi)};
}
