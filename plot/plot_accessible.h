// What a screen reader learns of the Plot Editor: its sliders, boxes, table
// and lists named by their labels, and the plot as an image whose
// description is made from the measurement (channel, measurement, where the
// plot is highest and lowest and its values there).
#pragma once
#include <QString>

class TPlot_ed;

// The plot's description as it is now, in the window's language.
QString DescribePlot(const TPlot_ed& window);
// Names the controls and hooks the plot's description; once, as the window
// is built.
void SetUpPlotAccessibility(TPlot_ed& window);
