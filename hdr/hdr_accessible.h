// What a screen reader learns of the HDR Directivity window: the plot and the
// section chart as images whose descriptions are made from the state (the
// data set, the illumination's zenith and azimuth, where the plot is highest
// and its value there).
#pragma once
#include <QString>

class Tform_hdr;

// The plot's and the section chart's descriptions as they are now, in the
// window's language.
QString DescribeHdrPlot(const Tform_hdr& window);
QString DescribeHdrSection(const Tform_hdr& window);
// Names both pictures and hooks their descriptions to the window; once, as
// the window is built.
void SetUpHdrAccessibility(Tform_hdr& window);
