#pragma once

#include <QRect>
#include <QSize>

// The form is laid out in twips (1/1440 inch); widgets want pixels. Going
// through the screen's logical DPI keeps the form's proportions to its text
// at any display scaling.
int twips_to_pixels(int twips, int dpi);
QSize twips_size(int width, int height, int dpi);
QRect twips_rect(int x, int y, int width, int height, int dpi);
