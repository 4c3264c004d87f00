/*
 * Computes the direction labels around a plot and the texture cells that hold their texts.
 * StandLabels picks positions by plot type and gives each label a cell number, which LabelCellText
 * turns into text and LabelCellOf into texture coordinates.
 */
#include "plot/plot_stand.h"

#include <array>
#include <cmath>
#include <numbers>

namespace didactics {
namespace {

// Cells 0 to 12 must stay in 30-degree steps, because CellOfAzimuth computes the index.
constexpr std::array<std::string_view, kLabelCellCount> kCellTexts = {
    "N",    "30°",  "60°",  "90°",  "120°", "150°", "180°", "210°",
    "240°", "270°", "300°", "330°", "360°", "150°", "180°", "210°"};

constexpr float kLabelRadius = 1.1f;   // just outside the stand's lines (1.05)
constexpr int kSphericalStepDeg = 30;  // 12 labels around the rim
constexpr int kNormalStepDeg = 60;     // 7 labels along the sweep axis

// The cell that says `azimuthDeg` (a multiple of 30 from 0 to 360).
int CellOfAzimuth(int azimuthDeg) {
    // 360 gives cell 12, apart from "N" in cell 0.
    return azimuthDeg / 30;
}

}  // namespace

double SweepAzimuthDeg(double sweep, int rows) {
    // Avoids dividing by zero for a single sweep.
    if (rows < 2) return 0.0;
    return 360.0 * sweep / static_cast<double>(rows - 1);
}

std::string_view LabelCellText(int cell) {
    if (cell < 0 || cell >= kLabelCellCount) return {};
    return kCellTexts[static_cast<size_t>(cell)];
}

LabelCellCorner LabelCellOf(int cell) {
    // Cell 10 gives U 0.5 and V 0.25.
    return {cell < 8 ? 0.0f : 0.5f, 0.125f * static_cast<float>(cell % 8)};
}

std::vector<StandLabel> StandLabels(int plotType) {
    std::vector<StandLabel> labels;
    if (plotType == static_cast<int>(PlotType::Normal)) {
        // Beside the right edge, at the sweep axis' own azimuths.
        for (int azimuth = 0; azimuth <= 360; azimuth += kNormalStepDeg) {
            // Maps 0..360 to -1..1, so 60 lands at about -0.67.
            const float y = static_cast<float>(azimuth) / 180.0f - 1.0f;
            labels.push_back({CellOfAzimuth(azimuth), azimuth, kLabelRadius, y, 0.0f, 0.0f});
        }
    } else if (plotType == static_cast<int>(PlotType::Spherical)) {
        // Stops before 360, which would fall on "N"; the normal plot's axis has two separate ends
        // and labels both.
        for (int azimuth = 0; azimuth < 360; azimuth += kSphericalStepDeg) {
            const double angle = azimuth * std::numbers::pi / 180.0;
            labels.push_back({CellOfAzimuth(azimuth), azimuth,
                              static_cast<float>(kLabelRadius * std::cos(angle)),
                              static_cast<float>(kLabelRadius * std::sin(angle)), 0.0f,
                              static_cast<float>(azimuth)});
        }
    }
    return labels;
}

}  // namespace didactics
