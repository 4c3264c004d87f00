/*
 * Tracks whether X11 windows are fully obscured by listening to the X server's visibility events.
 * WatchCovering enters a window in a table as uncovered and selects those events for it; an
 * application-wide filter then updates the entry as events arrive, and IsCovered just reads it
 * without asking the server. Built without DIDACTICS_HAVE_XCB, watching does nothing and no window
 * counts as covered.
 */
#include "gl/window_covering.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#if defined(DIDACTICS_HAVE_XCB)
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#endif

namespace gl {

#if defined(DIDACTICS_HAVE_XCB)

namespace {

// Sees every X event before the toolkit does and keeps the visibility state
// of the windows being followed (true: wholly covered).
class CoveringFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks events produced by SendEvent, so it is masked off before the type
        // is compared.
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
        const auto* visibility = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
        const auto known = covered.find(visibility->window);
        if (known != covered.end()) {
            known->second = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
        }
        return false;  // the toolkit may want it too
    }
    std::unordered_map<uint32_t, bool> covered;
};

// Made on first use, which needs a living application object; both callers test qGuiApp first.
CoveringFilter* Filter() {
    static CoveringFilter* filter = [] {
        auto* f = new CoveringFilter;
        QCoreApplication::instance()->installNativeEventFilter(f);
        return f;
    }();
    return filter;
}

}  // namespace

void WatchCovering(QWindow* window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !window) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // A window already in the table keeps its recorded state and costs no round trip to the
    // server.
    if (!Filter()->covered.emplace(id, false).second) return;
    // Add visibility events to what the toolkit already asked for.
    xcb_connection_t* connection = x11->connection();
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, id), nullptr);
    if (!attributes) return;
    // Setting the event mask replaces this client's whole selection, so without the old bits the
    // toolkit would stop receiving its own events.
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

bool IsCovered(const QWindow* window) {
    if (!window || !qGuiApp || !qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        return false;
    }
    const auto& covered = Filter()->covered;
    const auto known = covered.find(static_cast<uint32_t>(window->winId()));
    return known != covered.end() && known->second;
}

#else

void WatchCovering(QWindow*) {}
bool IsCovered(const QWindow*) {
    return false;
}

#endif

}  // namespace gl
