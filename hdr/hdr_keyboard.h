// The HDR Directivity window's keys for what the mouse does (the arrows
// themselves move the light): Shift+Left and Shift+Right turn the view,
// Shift+Up and Shift+Down tilt it, T starts and stops the slow spin (the right
// button), Ctrl+arrows move a reading point over the panel whose value the
// status line tells, as it does for the pointer (Ctrl+Shift: larger steps).
#pragma once
#include <Qt>

#include "shell/keyboard.h"

class Tform_hdr;

// Applies the key; false when it is none of these (the window's own keys
// then see it).
bool HdrViewKey(Tform_hdr& window, shell::ReadingPoint& reading, int key,
                Qt::KeyboardModifiers modifiers);
