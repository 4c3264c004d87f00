#include "gl/offscreen.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

#include "gl/gl_util.h"
#include "gl/ogl_panel.h"

namespace gl {

QImage RenderOffscreen(QSize sizePx, const std::function<void()>& draw) {
    TOGLPanel::MakeSharedContextCurrent();
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || sizePx.isEmpty()) return {};
    // The depth and stencil buffer a panel draws with, so depth tests decide
    // exactly as on screen.
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    QOpenGLFramebufferObject target(sizePx, format);
    if (!target.isValid() || !target.bind()) return {};
    context->functions()->glViewport(0, 0, sizePx.width(), sizePx.height());
    draw();
    glFlush();
    // The alpha bytes are read but not used: RGBX takes every pixel as opaque.
    QImage picture(sizePx, QImage::Format_RGBX8888);
    const PixelStoreScope keepPixelStore;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, sizePx.width(), sizePx.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.bits());
    target.release();
    DIDACTICS_GL_CHECK();
    return picture.mirrored().convertToFormat(QImage::Format_RGB32);
}

QImage RenderPanelPicture(const TOGLPanel& panel, const std::function<void()>& setUp,
                          const std::function<void()>& draw) {
    return RenderOffscreen(panel.PictureSizePx(), [&] {
        const DrawingScope keep;
        const MatrixScope keepMatrices;
        setUp();
        draw();
    });
}

}  // namespace gl
