#include "geom/static_layer_cache.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>

#include "gl/gl_util.h"

namespace didactics {

StaticLayerCache::StaticLayerCache() = default;

StaticLayerCache::~StaticLayerCache() {
    // Without the owning context the object cannot be deleted here; Qt frees it
    // with its context.
    if (framebuffer_ && !QOpenGLContext::currentContext()) (void)framebuffer_.release();
}

void StaticLayerCache::Release() {
    framebuffer_.reset();
    valid_ = false;
}

bool StaticLayerCache::Present(const StaticLayerKey& key, const std::function<void()>& drawLayer) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (unsupported_ || !context) return false;
    // A layer seen for the first time is not kept yet: while the view moves
    // every frame has a new one, and drawing it aside only to copy it once
    // costs a whole-frame copy. Kept from its second frame on.
    const bool repeated = seen_ && key == lastKey_;
    lastKey_ = key;
    seen_ = true;
    if (!(valid_ && key == key_) && !repeated) return false;
    if (!QOpenGLFramebufferObject::hasOpenGLFramebufferObjects() ||
        !QOpenGLFramebufferObject::hasOpenGLFramebufferBlit()) {
        unsupported_ = true;
        return false;
    }
    QOpenGLExtraFunctions* gl = context->extraFunctions();
    GLint target = 0;  // the panel's framebuffer, bound by the panel for this paint
    gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);

    if (!framebuffer_ || framebuffer_->width() != key.WidthPx ||
        framebuffer_->height() != key.HeightPx) {
        framebuffer_ = std::make_unique<QOpenGLFramebufferObject>(
            key.WidthPx, key.HeightPx, QOpenGLFramebufferObject::CombinedDepthStencil);
        valid_ = false;
        if (!framebuffer_->isValid()) {
            framebuffer_.reset();
            unsupported_ = true;
            gl->glBindFramebuffer(GL_FRAMEBUFFER, target);
            return false;
        }
    }
    if (!valid_ || !(key == key_)) {
        gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_->handle());
        drawLayer();
        key_ = key;
        valid_ = true;
        ++redraws_;
    }
    // Errors left by the drawing (or by the frame before it) are said here, so
    // that the check after the copy sees only the copy's own.
    gl::ReportErrors("before the plane layer was copied");
    // Stencil goes along although nobody uses it: with the whole packed
    // depth-stencil copied, drivers copy the bytes as they are, while depth
    // alone goes through a conversion that may move values by one unit, and
    // surfaces at equal depth (the ring on the band) would then flicker.
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_->handle());
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    gl->glBlitFramebuffer(0, 0, key.WidthPx, key.HeightPx, 0, 0, key.WidthPx, key.HeightPx,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                          GL_NEAREST);
    const bool copied = gl::ReportErrors("copying the plane layer") == 0;
    gl->glBindFramebuffer(GL_FRAMEBUFFER, target);
    if (!copied) {
        // The panel's depth format differs from ours: a blit cannot convert it.
        Release();
        unsupported_ = true;
    }
    return copied;
}

}  // namespace didactics
