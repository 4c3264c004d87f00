#include "hdr/hdr_window.h"

#include <QWidget>

Tform_hdr::Tform_hdr(QWidget* parent)
    : TToolWindow("About HDR Directivity", "/Helps/H_dir.htm", parent) {
    setWindowTitle("HDR Directivity");
    setCentralWidget(new QWidget(this));
    SetClientSize(800, 581);
}
