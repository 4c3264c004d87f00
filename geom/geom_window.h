// TKier_geom: the "Geometric Directivity" tool window.
#pragma once

#include "app/tool_window.h"

class TKier_geom : public TToolWindow {
    Q_OBJECT
public:
    explicit TKier_geom(QWidget* parent = nullptr);

    void AboutGeometricDirectivity1Click() { ShowHelp(); }
};
