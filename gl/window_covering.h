// Whether the window system reports a top-level window wholly covered by
// other windows. Qt keeps such a window "exposed" on X11, so the panel asks
// the X server itself (visibility events); elsewhere nothing is known and
// windows count as uncovered.
#pragma once

class QWindow;

namespace gl {

// Starts following the covering of `window` (shown, top-level); calling it
// again for the same window does nothing.
void WatchCovering(QWindow* window);

// True while `window` is reported wholly covered.
bool IsCovered(const QWindow* window);

}  // namespace gl
