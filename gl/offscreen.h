// Pictures drawn off screen: the same drawing as a panel's, into a
// framebuffer object of the shared context, so a picture does not depend on
// the window being shown, uncovered or on the screen it is on.
#pragma once

#include <QImage>
#include <QSize>
#include <functional>

class TOGLPanel;

namespace gl {

// Makes the shared context current, draws into a new framebuffer of the given
// size in device pixels (colour and a depth buffer like a panel's) with the
// viewport set to all of it, and returns what was drawn, rows from the top,
// as RGB32 (alpha dropped: the panels are opaque). The OpenGL state that
// draw changes is its own to restore. An empty image when there is no
// OpenGL context or the framebuffer cannot be made.
QImage RenderOffscreen(QSize sizePx, const std::function<void()>& draw);

// A panel's picture drawn off screen at its picture size in device pixels
// (TOGLPanel::PictureSizePx: the design size, whatever the panel's now):
// setUp (the panel's own first-paint set-up) then draw, with the attributes
// and matrices they change put back afterwards, so the shared context the
// picture is drawn in keeps its own state.
QImage RenderPanelPicture(const TOGLPanel& panel, const std::function<void()>& setUp,
                          const std::function<void()>& draw);

}  // namespace gl
