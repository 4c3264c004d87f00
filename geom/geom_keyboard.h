// The Geometric Directivity window's keys for what the mouse does: Shift+Left
// and Shift+Right turn the view, Shift+Up and Shift+Down tilt it, + and -
// zoom, [ and ] turn the cut a degree back or on (measuring every quarter
// degree it passes, as the turning by itself does), T starts and stops the
// cut's turning by itself (the right button).
#pragma once
#include <Qt>

class TKier_geom;

// Applies the key; false when it is none of these (the window's own keys
// then see it).
bool GeometricViewKey(TKier_geom& window, int key, Qt::KeyboardModifiers modifiers);
