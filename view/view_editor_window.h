// TView_Ed: the "View Editor" tool window.
#pragma once

#include "app/tool_window.h"

class TView_Ed : public TToolWindow {
    Q_OBJECT
public:
    explicit TView_Ed(QWidget* parent = nullptr);

    void AboutViewEditor1Click() { ShowHelp(); }
};
