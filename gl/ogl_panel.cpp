#include "gl/ogl_panel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include "common/errors.h"

namespace {
// One offscreen surface for the shared context, created on first use by the
// GUI thread and kept until the application object goes away.
QOffscreenSurface* SharedSurface() {
    static QOffscreenSurface* surface = [] {
        auto* s = new QOffscreenSurface(nullptr, QCoreApplication::instance());
        s->setFormat(TOGLPanel::PanelFormat());
        s->create();
        return s;
    }();
    return surface;
}
}  // namespace

QSurfaceFormat TOGLPanel::PanelFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(16);
    format.setStencilBufferSize(0);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

void TOGLPanel::PrepareApplication() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QSurfaceFormat::setDefaultFormat(PanelFormat());
}

void TOGLPanel::MakeSharedContextCurrent() {
    if (QOpenGLContext* shared = QOpenGLContext::globalShareContext()) {
        shared->makeCurrent(SharedSurface());
    }
}

TOGLPanel::TOGLPanel(QWidget* owner) : QOpenGLWidget(owner) {
    setFormat(PanelFormat());
    // Continuous redraw repaints the whole panel; no background erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    MakeSharedContextCurrent();
}

TOGLPanel::~TOGLPanel() = default;

void TOGLPanel::paintGL() {
    if (!WriteME) return;
    didactics::Guarded([&] {
        // Device pixels, so a high-DPI screen is filled; aspect ratios and mouse
        // positions stay in the widget's own pixels.
        const qreal ratio = devicePixelRatioF();
        viewportWidth_ = qRound(width() * ratio);
        viewportHeight_ = qRound(height() * ratio);
        context()->functions()->glViewport(0, 0, viewportWidth_, viewportHeight_);
        if (FirstPaint && UstawienieRC) {
            UstawienieRC(this);
            FirstPaint = false;
        }
        if (Odrysowanie) Odrysowanie(this);
    });
    update();
}
