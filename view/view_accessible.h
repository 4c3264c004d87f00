// What a screen reader learns of the View Editor: the three shape boxes named
// a, b and c, the sliders with their angles, the basic-unit field, and the
// pictures as images described by their mean brightness.
#pragma once
#include <QString>

class TView_Ed;

// The rendered picture's description as it is now, in the window's language.
QString DescribeViewPicture(const TView_Ed& window);
// Names the controls and hooks the pictures' descriptions; once, as the
// window is built.
void SetUpViewAccessibility(TView_Ed& window);
