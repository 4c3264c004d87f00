#include "gl/ogl_panel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPlatformSurfaceEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "common/errors.h"
#include "gl/window_covering.h"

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

constexpr qint64 kFrameNs = 1'000'000'000 / TOGLPanel::kFramesPerSecond;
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

QSurfaceFormat TOGLPanel::WindowFormat() {
    QSurfaceFormat format = PanelFormat();
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    return format;
}

void TOGLPanel::PrepareApplication() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QSurfaceFormat::setDefaultFormat(PanelFormat());
}

namespace {
QOpenGLContext* gHandedOverContext = nullptr;
}

QOpenGLContext* TOGLPanel::SharedContext() {
    return gHandedOverContext ? gHandedOverContext : QOpenGLContext::globalShareContext();
}

void TOGLPanel::SetSharedContext(QOpenGLContext* context) {
    gHandedOverContext = context;
}

void TOGLPanel::MakeSharedContextCurrent() {
    if (QOpenGLContext* shared = SharedContext()) {
        shared->makeCurrent(SharedSurface());
    }
}

// The panel's native window. It draws nothing by itself: the panel draws
// into it. What the window system tells it (exposed, resized) asks the panel
// for a frame; the pointer and keys it receives go on to the panel.
class TOGLPanel::Surface : public QWindow {
public:
    explicit Surface(TOGLPanel* panel) : panel_(panel) {
        setSurfaceType(QWindow::OpenGLSurface);
        setFormat(TOGLPanel::WindowFormat());
        // Keyboard focus stays with the tool window's controls, as with a
        // panel that takes no focus.
        setFlag(Qt::WindowDoesNotAcceptFocus);
    }

protected:
    void exposeEvent(QExposeEvent*) override {
        if (isExposed()) panel_->RequestFrame();
    }
    void resizeEvent(QResizeEvent*) override { panel_->RequestFrame(); }
    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseMove:
                // Moves without a button reach the panel only where it
                // tracks the mouse, as they would reach a widget.
                if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton &&
                    !panel_->hasMouseTracking()) {
                    return true;
                }
                [[fallthrough]];
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Enter:
            case QEvent::Leave: {
                // The window fills the panel from its corner, so positions
                // in the window are positions in the panel.
                const std::unique_ptr<QEvent> copy(event->clone());
                QCoreApplication::sendEvent(panel_, copy.get());
                event->setAccepted(copy->isAccepted());
                return true;
            }
            case QEvent::PlatformSurface:
                // The panel lets go of the window while it still exists; a
                // window made again later is bound afresh.
                if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                    QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
                    panel_->ReleaseWindow();
                }
                return QWindow::event(event);
            default:
                return QWindow::event(event);
        }
    }

private:
    TOGLPanel* panel_;
};

TOGLPanel::TOGLPanel(QWidget* owner) : QWidget(owner) {
    // The native window covers the whole panel; nothing to erase beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    frameTimer_ = new QTimer(this);
    frameTimer_->setSingleShot(true);
    frameTimer_->setTimerType(Qt::PreciseTimer);
    connect(frameTimer_, &QTimer::timeout, this, [this] { Tick(); });
    clock_.start();
    MakeSharedContextCurrent();
}

TOGLPanel::~TOGLPanel() {
    ReleaseWindow();
    delete context_;
    context_ = nullptr;
    // The native window goes while the panel is whole: going, it asks the
    // panel to let go of it.
    delete container_;
}

void TOGLPanel::SetDesignSize(QSize size) {
    designSize_ = size;
    // Not shown yet, the panel starts at the design size.
    if (!isVisible()) resize(size);
    setMinimumSize((size.width() * kLeastPercent + 99) / 100,
                   (size.height() * kLeastPercent + 99) / 100);
}

QSize TOGLPanel::PictureSize() const {
    return designSize_.isEmpty() ? size() : designSize_;
}

QSize TOGLPanel::PictureSizePx() const {
    const QSize size = PictureSize();
    const qreal ratio = devicePixelRatioF();
    return {qRound(size.width() * ratio), qRound(size.height() * ratio)};
}

float TOGLPanel::PictureAspect() const {
    const QSize size = PictureSize();
    return static_cast<float>(size.width()) / static_cast<float>(std::max(1, size.height()));
}

void TOGLPanel::ReleaseWindow() {
    if (!context_) return;
    // The frame's framebuffer is freed in the context it lives in.
    if (target_ && surface_ && surface_->handle()) context_->makeCurrent(surface_);
    target_.reset();
    // Mesa's GLX lets go of the native window a context was last bound to,
    // and of the window's colour buffers with it, only when that context is
    // bound to something else, and only while the window still exists:
    // otherwise the buffers stay until the X connection closes, for every
    // panel closed. One binding to a small surface of the context's own,
    // freed at once, lets the window's go now.
    {
        QOffscreenSurface elsewhere;
        elsewhere.setFormat(context_->format());
        elsewhere.create();
        if (elsewhere.isValid()) context_->makeCurrent(&elsewhere);
        context_->doneCurrent();
    }
}

void TOGLPanel::MakeSurface() {
    if (surface_) return;
    surface_ = new Surface(this);
    container_ = QWidget::createWindowContainer(surface_, this);
    container_->setFocusPolicy(Qt::NoFocus);
    container_->setGeometry(rect());
    container_->show();
}

bool TOGLPanel::MakeContext() {
    if (context_) return true;
    if (!surface_ || !surface_->handle()) return false;
    auto* context = new QOpenGLContext;
    context->setFormat(WindowFormat());
    context->setShareContext(SharedContext());
    if (!context->create()) {
        delete context;
        return false;
    }
    context_ = context;
    return true;
}

void TOGLPanel::makeCurrent() {
    if (MakeContext() && context_->makeCurrent(surface_)) BindTarget();
}

bool TOGLPanel::BindTarget() {
    const qreal ratio = devicePixelRatioF();
    const QSize sizePx(std::max(1, qRound(width() * ratio)), std::max(1, qRound(height() * ratio)));
    if (!target_ || target_->size() != sizePx) {
        // The depth and stencil buffer of the offscreen pictures.
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        target_ = std::make_unique<QOpenGLFramebufferObject>(sizePx, format);
        if (!target_->isValid() || !target_->bind()) return false;
        // A new size comes with the viewport over all of it, for work done
        // before the next frame sets it.
        context_->functions()->glViewport(0, 0, sizePx.width(), sizePx.height());
        return true;
    }
    return target_->isValid() && target_->bind();
}

void TOGLPanel::doneCurrent() {
    if (context_) context_->doneCurrent();
}

void TOGLPanel::SetPaced(bool paced) {
    paced_ = paced;
    if (waiting_ || continuous_) ScheduleFrame();
}

void TOGLPanel::SetContinuous(bool continuous) {
    continuous_ = continuous;
    if (continuous_) RequestFrame();
}

void TOGLPanel::RequestFrame() {
    if (waiting_) return;  // drawn with the frame already asked for
    waiting_ = true;
    ScheduleFrame();
}

void TOGLPanel::ScheduleFrame() {
    const qint64 now = clock_.nsecsElapsed();
    // Frames keep to a grid of 1/60 s from the last one, so rounding the
    // timer to whole milliseconds does not add up; a frame asked for after a
    // pause comes at once.
    nextTickNs_ = paced_ && lastTickNs_ >= 0 ? std::max(now, lastTickNs_ + kFrameNs) : now;
    frameTimer_->start(static_cast<int>((nextTickNs_ - now + 500'000) / 1'000'000));
}

bool TOGLPanel::CanBeSeen() const {
    if (!isVisible() || !surface_ || !surface_->isExposed()) return false;
    const QWidget* top = window();
    if (top->isMinimized()) return false;
    const QWindow* handle = top->windowHandle();
    return handle && handle->isExposed() && !gl::IsCovered(handle);
}

void TOGLPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    MakeSurface();
    gl::WatchCovering(window()->windowHandle());
    // What changed while the panel was hidden shows now.
    RequestFrame();
}

void TOGLPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (container_) container_->setGeometry(rect());
}

void TOGLPanel::paintEvent(QPaintEvent*) {
    RequestFrame();
}

void TOGLPanel::Tick() {
    if (!waiting_ && !continuous_) return;
    if (!CanBeSeen()) {
        frameTimer_->start(kUnseenPollMs);
        return;
    }
    // A request from here on asks for the frame after this one.
    waiting_ = false;
    lastTickNs_ = nextTickNs_;
    DrawFrame();
}

bool TOGLPanel::Render() {
    bool drawn = false;
    didactics::Guarded([&] {
        try {
            // Device pixels (the framebuffer's size), so a high-DPI screen is
            // filled; aspect ratios and mouse positions stay in the widget's
            // own pixels.
            const QSize sizePx = target_->size();
            context_->functions()->glViewport(0, 0, sizePx.width(), sizePx.height());
            if (FirstPaint && UstawienieRC) {
                UstawienieRC(this);
                FirstPaint = false;
            }
            if (Odrysowanie) {
                Odrysowanie(this);
                drawn = true;
            }
        } catch (...) {
            // Reported once; the frames that fail after it stay quiet.
            if (std::exchange(failing_, true)) return;
            throw;
        }
        failing_ = false;
    });
    return drawn;
}

namespace {

// Four strips along the edges of the bound draw framebuffer, with the scissor
// and clear state put back as they were.
void ClearEdges(QOpenGLFunctions* gl, QSize sizePx, int widthPx, const float rgb[3]) {
    GLfloat clear[4] = {};
    GLint box[4] = {};
    gl->glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    gl->glGetIntegerv(GL_SCISSOR_BOX, box);
    const GLboolean scissor = gl->glIsEnabled(GL_SCISSOR_TEST);
    gl->glEnable(GL_SCISSOR_TEST);
    gl->glClearColor(rgb[0], rgb[1], rgb[2], 1.0f);
    const int w = sizePx.width(), h = sizePx.height();
    const int strips[4][4] = {{0, 0, w, widthPx},
                              {0, h - widthPx, w, widthPx},
                              {0, 0, widthPx, h},
                              {w - widthPx, 0, widthPx, h}};
    for (const auto& s : strips) {
        gl->glScissor(s[0], s[1], s[2], s[3]);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }
    gl->glClearColor(clear[0], clear[1], clear[2], clear[3]);
    gl->glScissor(box[0], box[1], box[2], box[3]);
    if (!scissor) gl->glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void TOGLPanel::DrawFocusFrame(QSize sizePx) {
    const int widthPx =
        std::max(1, static_cast<int>(std::lround(kFocusFramePx * devicePixelRatioF())));
    ClearEdges(context_->functions(), sizePx, widthPx, kFocusFrameRgb);
}

void TOGLPanel::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (ShowFocusFrame) RequestFrame();
}

void TOGLPanel::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (ShowFocusFrame) RequestFrame();
}

void TOGLPanel::DrawFrame() {
    if (WriteME && MakeContext() && context_->makeCurrent(surface_) && BindTarget()) {
        // Without a redraw handler nothing is shown.
        if (Render()) {
            // The frame goes to the window's back buffer as it is, pixel for
            // pixel, and stays in its framebuffer for reading back.
            QOpenGLExtraFunctions* gl = context_->extraFunctions();
            const QSize sizePx = target_->size();
            gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, context_->defaultFramebufferObject());
            gl->glBlitFramebuffer(0, 0, sizePx.width(), sizePx.height(), 0, 0, sizePx.width(),
                                  sizePx.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
            if (ShowFocusFrame && hasFocus()) DrawFocusFrame(sizePx);
            context_->swapBuffers(surface_);
            target_->bind();
            emit FrameDrawn();
        }
    }
    bool animating = false;
    didactics::Guarded([&] { animating = Animating && Animating(); });
    if (continuous_ || animating) RequestFrame();
}

QImage TOGLPanel::grabFramebuffer() {
    if (!WriteME || !MakeContext() || !context_->makeCurrent(surface_) || !BindTarget()) return {};
    Render();
    const QSize sizePx = target_->size();
    // The alpha bytes are read but not used: RGBX takes every pixel as opaque.
    QImage picture(sizePx, QImage::Format_RGBX8888);
    QOpenGLFunctions* gl = context_->functions();
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, sizePx.width(), sizePx.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.bits());
    return picture.mirrored().convertToFormat(QImage::Format_RGB32);
}
