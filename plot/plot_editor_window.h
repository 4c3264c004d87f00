// TPlot_ed: the "Plot Editor" tool window.
#pragma once

#include "app/shell/tool_window.h"

class TPlot_ed : public TToolWindow {
    Q_OBJECT
public:
    explicit TPlot_ed(QWidget* parent = nullptr);

    void AboutPlotEditor1Click() { ShowHelp(); }
};
