// Tform_hdr: the "HDR Directivity" tool window.
#pragma once

#include "app/shell/tool_window.h"

class Tform_hdr : public TToolWindow {
    Q_OBJECT
public:
    explicit Tform_hdr(QWidget* parent = nullptr);

    void AboutHDRDirectivity1Click() { ShowHelp(); }
};
