#pragma once

// Models the tests of several libraries start from.
#include "design/installation.h"
#include "design/quad_design.h"

// An installation over a ground, at a height of the boom, of a wire.
inline Installation over(Ground ground, double height, WireMaterial material = WireMaterial::Perfect)
{
    Installation i;
    i.ground = ground;
    i.height = height;
    i.material = material;
    return i;
}

// The Pre-calc model of 14.15 MHz, with the boxes' rounding, where it stands.
inline QuadDesign precalc_model(const Installation& installation = Installation())
{
    return QuadDesign{14.15, 0.001, 2.667, 2.816, 3.001, installation};
}
