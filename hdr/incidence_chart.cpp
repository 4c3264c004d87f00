#include "hdr/incidence_chart.h"

#include "hdr/hdr_draw.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

using didactics::SectionPoint;

namespace {

// Margins in pixels around the plot area. The top one holds two lines of text, the bottom one the
// tick numbers, the axis caption and the reference's name, so a larger font needs larger margins.
constexpr double kLeft = 44.0, kRight = 14.0, kTop = 44.0, kBottom = 62.0;

// The smallest of 1, 2 and 5 times a power of ten that splits top into at
// most six steps.
double RoundStep(double top) {
    // top must be positive, or the logarithm is not finite; SetSection passes at least 1. For top
    // = 1, raw is 0.167 and power 0.1, so 0.1 is too small and the step becomes 0.2, giving five
    // steps.
    const double raw = top / 6.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * power >= raw) return m * power;
    }
    // Reached when rounding in the logarithm or the power leaves raw just above ten times power.
    return 10.0 * power;
}

double HighestValue(const std::vector<SectionPoint>& section) {
    // Starting from 0 means an empty section, or one without usable values, has no influence on
    // the axis. The points skipped here are the ones paintEvent leaves as gaps.
    double highest = 0.0;
    for (const SectionPoint& p : section) {
        if (p.HasValue && std::isfinite(p.Relative))
            highest = std::max<double>(highest, p.Relative);
    }
    return highest;
}

}  // namespace

TIncidenceChart::TIncidenceChart(QWidget* parent) : QWidget(parent) {
    setFixedWidth(kWidth);
    setAutoFillBackground(false);
}

void TIncidenceChart::SetAlbedo(std::optional<double> albedo) {
    if (albedo == albedo_) return;
    albedo_ = albedo;
    update();
}

QString TIncidenceChart::AlbedoText() const {
    if (!albedo_) return {};
    return QCoreApplication::translate("TIncidenceChart", "sends back %1 % of the light")
        .arg(QLocale().toString(std::lround(100.0 * *albedo_)));
}

void TIncidenceChart::SetSection(std::vector<SectionPoint> section,
                                 std::optional<float> illumZenithDegrees,
                                 std::vector<SectionPoint> reference,
                                 const QString& referenceName) {
    section_ = std::move(section);
    reference_ = std::move(reference);
    illumZenith_ = illumZenithDegrees;
    referenceName_ = referenceName;
    const double highest = std::max({1.0, HighestValue(section_), HighestValue(reference_)});
    step_ = RoundStep(highest);
    // The top gridline stands clearly above the highest value, so a curve
    // that reaches a whole step (a flat section at 1) does not lie on the
    // chart's border.
    top_ = std::ceil(highest * (1.0 + kHeadroom) / step_ - 1e-9) * step_;
    update();
}

QRectF TIncidenceChart::PlotArea() const {
    // The lower limit of one pixel keeps the area from turning negative when the widget is smaller
    // than its margins.
    return QRectF(kLeft, kTop, std::max(1.0, width() - kLeft - kRight),
                  std::max(1.0, height() - kTop - kBottom));
}

QPointF TIncidenceChart::At(double signedZenithDegrees, double relative) const {
    const QRectF area = PlotArea();
    // Widget y grows downwards, so values are subtracted from the bottom edge. At a width of 330
    // the area is 272 wide, and zenith 0 falls at 44 + 136 = 180.
    return {area.left() + (signedZenithDegrees + 90.0) / 180.0 * area.width(),
            area.bottom() - relative / top_ * area.height()};
}

void TIncidenceChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    QFont font = painter.font();
    font.setPixelSize(kFontPx);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QRectF area = PlotArea();

    // Title and axes with numbered ticks.
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(0, 4, width(), metrics.height()), Qt::AlignHCenter,
        QCoreApplication::translate("TIncidenceChart", "Section in the plane of incidence"));
    painter.setPen(QPen(QColor(220, 220, 220), 1));
    for (int zenith = -90; zenith <= 90; zenith += 30) {
        painter.drawLine(At(zenith, 0), At(zenith, top_));
    }
    const int steps = static_cast<int>(std::lround(top_ / step_));
    for (int k = 1; k <= steps; ++k) painter.drawLine(At(-90, k * step_), At(90, k * step_));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    for (int zenith = -90; zenith <= 90; zenith += 30) {
        const QPointF tick = At(zenith, 0);
        painter.drawLine(tick, tick + QPointF(0, 4));
        const QString text = QString::number(zenith);
        painter.drawText(QRectF(tick.x() - 20, tick.y() + 5, 40, metrics.height()),
                         Qt::AlignHCenter, text);
    }
    for (int k = 0; k <= steps; ++k) {
        const QPointF tick = At(-90, k * step_);
        painter.drawLine(tick, tick - QPointF(4, 0));
        const QString text = QLocale().toString(k * step_, 'g', 3);
        painter.drawText(QRectF(0, tick.y() - metrics.height() / 2.0, kLeft - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    }
    painter.drawText(
        QRectF(0, area.bottom() + 6 + metrics.height(), width(), metrics.height()),
        Qt::AlignHCenter,
        QCoreApplication::translate("TIncidenceChart", "viewing zenith (°), light's side +"));
    painter.drawText(QRectF(0, 8 + metrics.height(), width(), metrics.height()), Qt::AlignHCenter,
                     quantity_);

    // The illumination and its mirror direction.
    if (illumZenith_) {
        const double zenith = *illumZenith_;
        painter.setPen(QPen(QColor(230, 150, 0), 2));
        painter.drawLine(At(zenith, 0), At(zenith, top_));
        painter.drawText(QRectF(At(zenith, top_).x() - 40, area.top() + 2, 80, metrics.height()),
                         Qt::AlignHCenter, QCoreApplication::translate("TIncidenceChart", "light"));
        painter.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
        painter.drawLine(At(-zenith, 0), At(-zenith, top_));
        painter.drawText(QRectF(At(-zenith, top_).x() - 40, area.top() + 2, 80, metrics.height()),
                         Qt::AlignHCenter,
                         QCoreApplication::translate("TIncidenceChart", "mirror"));
    }

    // The curves, broken where the plot has no value.
    const auto curve = [&](const std::vector<SectionPoint>& section, const QPen& pen) {
        QPainterPath path;
        bool open = false;
        for (const SectionPoint& p : section) {
            if (!p.HasValue || !std::isfinite(p.Relative)) {
                open = false;
                continue;
            }
            const QPointF at = At(p.SignedZenithDegrees, p.Relative);
            if (open) {
                path.lineTo(at);
            } else {
                path.moveTo(at);
                open = true;
            }
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    };
    // What the relief sends back of this light, above the reference's name.
    if (albedo_) {
        const double line = reference_.empty() ? 1.0 : 2.0;
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(0, height() - line * (metrics.height() + 4), width(), metrics.height()),
            Qt::AlignHCenter, AlbedoText());
    }
    if (!reference_.empty()) {
        const QColor referenceColour =
            QColor::fromRgbF(didactics::kHdrReferenceColour[0], didactics::kHdrReferenceColour[1],
                             didactics::kHdrReferenceColour[2]);
        curve(reference_, QPen(referenceColour, 2, Qt::DashLine));
        painter.setPen(referenceColour);
        // The whole line, in a smaller font where it would not fit the chart
        // (a Polish line is longer): never cut at its ends.
        const QString line =
            QCoreApplication::translate("TIncidenceChart", "reference: %1").arg(referenceName_);
        QFont small = font;
        while (small.pixelSize() > 7 && QFontMetrics(small).horizontalAdvance(line) > width() - 8) {
            small.setPixelSize(small.pixelSize() - 1);
        }
        painter.setFont(small);
        painter.drawText(QRectF(0, height() - metrics.height() - 4, width(), metrics.height()),
                         Qt::AlignHCenter | Qt::AlignBottom, line);
        painter.setFont(font);
    }
    curve(section_, QPen(QColor(0, 60, 200), 2));
}
