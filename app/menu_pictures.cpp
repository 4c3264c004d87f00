/*
 * Draws four square pictures in code and wraps a picture function as an icon that redraws itself
 * to fit. Each picture hands a drawing lambda to Canvas, which scales the painter so that
 * coordinates, pen widths and font sizes all count in hundredths of the side. DrawnIcon puts the
 * function in a DrawnIconEngine, whose paint asks for a pixmap at device resolution and lays it
 * over the logical rectangle. Nothing is cached, so each paint runs the drawing again.
 */
#include "app/menu_pictures.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>

namespace menu_pictures {
namespace {

// Every picture is drawn on a 100 x 100 canvas and scaled to the button.
QPixmap Canvas(int sizePx, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(sizePx, sizePx);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(sizePx / 100.0, sizePx / 100.0);
    draw(painter);
    return pixmap;
}

// The toolkit asks an icon for a pixmap of the size it will cover in device
// pixels (the logical size times the screen's density); this one draws it.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(QPixmap (*picture)(int)) : picture_(picture) {}
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The shorter side decides, so 200 x 120 gives a picture of 120; the floor of 1 keeps an
        // empty size from giving a null pixmap.
        return picture_(std::max(1, std::min(size.width(), size.height())));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal density = painter->device()->devicePixelRatioF();
        QPixmap drawn = pixmap(rect.size() * density, mode, state);
        // At density 2 a rectangle of 120 units is drawn with 240 pixels; marked with the density,
        // the pixmap covers 120 units again instead of 240.
        drawn.setDevicePixelRatio(density);
        painter->drawPixmap(rect.topLeft(), drawn);
    }
    QIconEngine* clone() const override { return new DrawnIconEngine(picture_); }

private:
    QPixmap (*picture_)(int);
};

}  // namespace

QIcon DrawnIcon(QPixmap (*picture)(int sizePx)) {
    // The icon takes ownership of the engine and deletes it.
    return QIcon(new DrawnIconEngine(picture));
}

QPixmap GeometricDirectivity(int sizePx) {
    return Canvas(sizePx, [](QPainter& p) {
        // A rough disc seen at a slant, cut by a plane, with the red profile.
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(QColor(200, 200, 190));
        p.drawEllipse(QRectF(8, 45, 84, 36));
        p.setPen(QPen(QColor(60, 60, 60), 0.4));
        for (int i = 1; i < 8; ++i)
            p.drawLine(QPointF(8 + i * 10.5, 47), QPointF(8 + i * 10.5, 79));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 150, 140));
        p.drawPolygon(
            QPolygonF({QPointF(20, 20), QPointF(80, 40), QPointF(80, 95), QPointF(20, 75)}));
        QPainterPath profile;
        for (int i = 0; i <= 60; ++i) {
            const double x = 20 + i;
            // The term i / 3.0 gives the profile the slope of the plane's edges, which drop 20
            // over a width of 60. At i = 0 the curve starts at 55 - 6 = 49.
            const double y =
                55 + i / 3.0 - 6 * std::fabs(std::cos(i * 0.25)) - 2 * std::sin(i * 1.3);
            i == 0 ? profile.moveTo(x, y) : profile.lineTo(x, y);
        }
        // Even an open path is filled while a brush is set, so the plane's grey has to go first.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::red, 2.5));
        p.drawPath(profile);
        p.setPen(QPen(QColor(0, 0, 190), 3));
        p.drawLine(QPointF(12, 70), QPointF(12, 58));
        p.drawLine(QPointF(88, 88), QPointF(88, 74));
    });
}

QPixmap HdrDirectivity(int sizePx) {
    return Canvas(sizePx, [](QPainter& p) {
        // A reflectance lobe over a hemisphere, lit by an incoming ray.
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(10, 62, 80, 24));
        // Angles count in sixteenths of a degree, counterclockwise from three o'clock, so this is
        // the upper half. Both rectangles centre on (50, 74), so the arc ends at the ellipse's
        // left and right tips.
        p.drawArc(QRectF(10, 34, 80, 80), 0, 180 * 16);
        QRadialGradient glow(QPointF(62, 48), 30);
        glow.setColorAt(0, QColor(255, 230, 60));
        glow.setColorAt(0.5, QColor(240, 120, 30));
        glow.setColorAt(1, QColor(120, 30, 160));
        p.setBrush(glow);
        QPainterPath lobe;
        lobe.moveTo(50, 74);
        lobe.cubicTo(40, 40, 78, 18, 84, 40);
        lobe.cubicTo(88, 56, 64, 70, 50, 74);
        p.drawPath(lobe);
        p.setPen(QPen(QColor(220, 160, 0), 2.5));
        p.drawLine(QPointF(14, 22), QPointF(48, 72));
        p.setBrush(QColor(220, 160, 0));
        p.drawPolygon(QPolygonF({QPointF(50, 75), QPointF(42, 66), QPointF(49, 64)}));
    });
}

QPixmap ViewEditor(int sizePx) {
    return Canvas(sizePx, [](QPainter& p) {
        // Soft grey blobs on a ground, each with its cast shadow.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(0, 55, 100, 45));
        const QPointF centres[] = {{25, 52}, {50, 46}, {75, 54}, {38, 68}, {64, 70}};
        p.setBrush(QColor(40, 40, 40, 170));
        // The shadows all go down before the first blob, so none darkens a neighbour.
        for (const QPointF& c : centres) p.drawEllipse(QRectF(c.x() + 2, c.y() + 8, 26, 9));
        for (const QPointF& c : centres) {
            // The highlight sits up and left of the centre. The blob's far edge is about 20.8 from
            // it, beyond the radius of 16, where the last colour carries on as a dark rim.
            QRadialGradient shade(c + QPointF(-5, -6), 16);
            shade.setColorAt(0, QColor(255, 255, 255));
            shade.setColorAt(0.6, QColor(150, 150, 150));
            shade.setColorAt(1, QColor(60, 60, 60));
            p.setBrush(shade);
            p.drawEllipse(c, 13, 13);
        }
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(88, 30), QPointF(88, 10));
        p.drawLine(QPointF(88, 10), QPointF(83, 16));
        p.drawLine(QPointF(88, 10), QPointF(93, 16));
    });
}

QPixmap PlotEditor(int sizePx) {
    return Canvas(sizePx, [](QPainter& p) {
        // A surface plot seen from above with coloured isolines, on a stand.
        p.setPen(QPen(QColor(150, 150, 150), 0.8));
        p.drawEllipse(QRectF(8, 20, 84, 64));
        p.drawLine(QPointF(50, 14), QPointF(50, 90));
        p.drawLine(QPointF(2, 52), QPointF(98, 52));
        const QColor colours[] = {QColor(40, 40, 200), QColor(0, 160, 200), QColor(0, 170, 60),
                                  QColor(220, 200, 0), QColor(230, 90, 0),  QColor(200, 0, 0)};
        for (int i = 0; i < 6; ++i) {
            p.setPen(QPen(colours[i], 2));
            // The radii shrink from 36 x 26 to 6 x 4.5 while the centre drifts up and left, so the
            // rings stay nested but lie closer together on that side.
            const double rx = 36 - i * 6, ry = 26 - i * 4.3;
            p.drawEllipse(QPointF(56 - i * 1.5, 50 - i * 1.2), rx, ry);
        }
        p.setPen(Qt::black);
        QFont font("DejaVu Sans");
        font.setPixelSize(9);
        p.setFont(font);
        p.drawText(QPointF(46, 12), "N");
    });
}

}  // namespace menu_pictures
