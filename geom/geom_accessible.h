// What a screen reader learns of the Geometric Directivity window: the scene
// as an image whose description is made from what the scene shows (the cut's
// azimuth, the readout's quantities, the ring's smoothest and roughest
// directions).
#pragma once
#include <QString>

#include "geom/geometric_scene.h"

class TKier_geom;

// The scene's description, in the window's language.
QString DescribeGeometricScene(const didactics::GeometricScene& scene);
// Names the scene and hooks its description to the window; once, as the
// window is built.
void SetUpGeometricAccessibility(TKier_geom& window);
