#include "gl/ogl_panel.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTimer>
#include <QWindow>
#include <algorithm>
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
    frameTimer_ = new QTimer(this);
    frameTimer_->setSingleShot(true);
    frameTimer_->setTimerType(Qt::PreciseTimer);
    connect(frameTimer_, &QTimer::timeout, this, [this] { Tick(); });
    clock_.start();
    MakeSharedContextCurrent();
}

TOGLPanel::~TOGLPanel() = default;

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
    if (!isVisible()) return false;
    const QWidget* top = window();
    if (top->isMinimized()) return false;
    const QWindow* handle = top->windowHandle();
    return handle && handle->isExposed() && !gl::IsCovered(handle);
}

void TOGLPanel::showEvent(QShowEvent* event) {
    QOpenGLWidget::showEvent(event);
    gl::WatchCovering(window()->windowHandle());
    // What changed while the panel was hidden shows now.
    RequestFrame();
}

void TOGLPanel::Tick() {
    if (!waiting_ && !continuous_) return;
    if (!CanBeSeen()) {
        frameTimer_->start(kUnseenPollMs);
        return;
    }
    // The toolkit paints soon; a request from here on asks for the frame
    // after that one.
    waiting_ = false;
    lastTickNs_ = nextTickNs_;
    update();
}

void TOGLPanel::paintGL() {
    if (WriteME && CanBeSeen()) {
        didactics::Guarded([&] {
            try {
                // Device pixels, so a high-DPI screen is filled; aspect ratios and
                // mouse positions stay in the widget's own pixels.
                const qreal ratio = devicePixelRatioF();
                context()->functions()->glViewport(0, 0, qRound(width() * ratio),
                                                   qRound(height() * ratio));
                if (FirstPaint && UstawienieRC) {
                    UstawienieRC(this);
                    FirstPaint = false;
                }
                if (Odrysowanie) Odrysowanie(this);
                emit FrameDrawn();
            } catch (...) {
                // Reported once; the frames that fail after it stay quiet.
                if (std::exchange(failing_, true)) return;
                throw;
            }
            failing_ = false;
        });
    }
    bool animating = false;
    didactics::Guarded([&] { animating = Animating && Animating(); });
    if (continuous_ || animating) RequestFrame();
}
