// TIncidenceChart: the HDR Directivity plot's section in the plane of
// incidence as a flat chart beside the 3D plot, where its values can be read
// off numbered axes: the relative reflectance (1 towards the zenith) against
// the signed viewing zenith from -90 to 90 degrees, positive on the
// illumination's side. The illumination's zenith is marked on its side and
// the mirror direction on the other; a kept reference section is drawn in a
// second colour and named in a legend.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "hdr/hdr_state.h"

class TIncidenceChart : public QWidget {
public:
    static constexpr int kWidth = 330;
    static constexpr int kFontPx = 12;  // axis numbers and captions

    explicit TIncidenceChart(QWidget* parent = nullptr);

    // What the chart shows: the section, the plotted illumination's zenith
    // (nothing before one was selected) and a reference section with its
    // name (empty: none).
    // What the vertical axis measures, written above it.
    void SetQuantity(const QString& quantity) {
        quantity_ = quantity;
        update();
    }
    const QString& Quantity() const { return quantity_; }
    // The least room above the highest value, as a share of it.
    static constexpr double kHeadroom = 0.05;
    void SetSection(std::vector<didactics::SectionPoint> section,
                    std::optional<float> illumZenithDegrees,
                    std::vector<didactics::SectionPoint> reference = {},
                    const QString& referenceName = {});

    // The directional albedo of the plotted illumination, written under the
    // chart as "sends back 31 % of the light" (nothing when empty).
    void SetAlbedo(std::optional<double> albedo);
    std::optional<double> Albedo() const { return albedo_; }
    QString AlbedoText() const;

    const std::vector<didactics::SectionPoint>& Section() const { return section_; }
    std::optional<float> IllumZenith() const { return illumZenith_; }
    // The top of the value axis: a round number at or above every value shown
    // (1 at least).
    double TopValue() const { return top_; }
    // The value axis' step between numbered ticks.
    double ValueStep() const { return step_; }
    // The area inside the axes, and where a (signed zenith, value) point lies
    // in the widget.
    QRectF PlotArea() const;
    QPointF At(double signedZenithDegrees, double relative) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<didactics::SectionPoint> section_, reference_;
    std::optional<float> illumZenith_;
    std::optional<double> albedo_;
    QString referenceName_;
    QString quantity_ = "reflectance factor R (1 towards the zenith)";
    double top_ = 1.0, step_ = 0.2;
};
