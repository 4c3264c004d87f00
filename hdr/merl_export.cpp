#include "hdr/merl_export.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <span>

#include "common/errors.h"
#include "common/safe_file.h"
#include "hdr/directivity_data.h"
#include "hdr/measured_import.h"
#include "hdr/model_data_set.h"
#include "reflectance/measured_brdf.h"

namespace didactics {

namespace {

constexpr int kSources = TDatas::kSources;
constexpr int kViews = TDatas::kCrossings;

struct Corners {
    std::array<int, 3> Index{};  // crossings of the mesh
    std::array<double, 3> Weight{};
};

double Area(double ax, double ay, double bx, double by, double cx, double cy) {
    return std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) / 2.0;
}

// The mesh triangle around a direction in the window's polar projection and
// the barycentric weights of its corners; false outside the mesh.
bool CornersOf(const TDatas& mesh, const UnitVector& d, Corners& out) {
    const double zenith = std::acos(std::clamp(d.z, -1.0, 1.0));
    const double azimuth = std::atan2(d.y, d.x);
    float x, y;
    TDatas::PolarProjection(azimuth, zenith, x, y);
    const int t = mesh.TriangleAt(x, y);
    if (t < 0) return false;
    const SphereVertex* v = &mesh.Sphere->Triangles[3 * static_cast<size_t>(t)];
    const double whole = Area(v[0].X, v[0].Y, v[1].X, v[1].Y, v[2].X, v[2].Y);
    if (!(whole > 0.0)) return false;
    out.Weight[0] = Area(x, y, v[1].X, v[1].Y, v[2].X, v[2].Y) / whole;
    out.Weight[1] = Area(x, y, v[0].X, v[0].Y, v[2].X, v[2].Y) / whole;
    out.Weight[2] = 1.0 - out.Weight[0] - out.Weight[1];
    for (int n = 0; n < 3; ++n) out.Index[n] = static_cast<int>(v[n].Z);
    return true;
}

}  // namespace

MerlExport MerlSamplesOf(const TDatas& data) {
    constexpr size_t n = MerlBrdf::kSamples;
    MerlExport out;
    out.Samples.assign(3 * n, -1.0);
    if (data.Reduced.size() != TDatas::kBlockValues) return out;
    std::array<int, kViews> sourceOf;
    sourceOf.fill(-1);
    for (int s = 0; s < kSources; ++s) sourceOf[data.SourcePoints[s]] = s;
    constexpr size_t kPlane = size_t{kSources} * kViews;
    // Components 2, 1, 0 are red, green and blue.
    constexpr int kComponentOf[3] = {2, 1, 0};

    for (int th = 0; th < MerlBrdf::kThetaHalf; ++th) {
        for (int td = 0; td < MerlBrdf::kThetaDiff; ++td) {
            for (int pd = 0; pd < MerlBrdf::kPhiDiff; ++pd) {
                UnitVector l, v;
                FromHalfDiff(MerlBrdf::CellCentre(th, td, pd), l, v);
                if (!(l.z > 0.0) || !(v.z > 0.0)) continue;
                // Turned together until the light lies at azimuth 0.
                const double horizontal = std::hypot(l.x, l.y);
                const double c = horizontal > 0.0 ? l.x / horizontal : 1.0;
                const double s = horizontal > 0.0 ? l.y / horizontal : 0.0;
                const UnitVector light{horizontal, 0.0, l.z};
                const UnitVector view{c * v.x + s * v.y, -s * v.x + c * v.y, v.z};
                Corners lights, views;
                if (!CornersOf(data, light, lights) || !CornersOf(data, view, views)) continue;
                std::array<int, 3> sources;
                bool surrounded = true;
                for (int k = 0; k < 3; ++k) {
                    sources[k] = sourceOf[lights.Index[k]];
                    surrounded = surrounded && sources[k] >= 0;
                }
                if (!surrounded) continue;
                const size_t offset = MerlBrdf::Offset(th, td, pd);
                for (int channel = 0; channel < 3; ++channel) {
                    const float* block = data.Reduced.data() + kComponentOf[channel] * kPlane;
                    double value = 0.0;
                    for (int a = 0; a < 3; ++a) {
                        const float* row = block + static_cast<size_t>(sources[a]) * kViews;
                        for (int b = 0; b < 3; ++b) {
                            value += lights.Weight[a] * views.Weight[b] * row[views.Index[b]];
                        }
                    }
                    const double brdf = std::max(0.0, value) / std::numbers::pi;
                    out.Samples[channel * n + offset] = brdf / MerlBrdf::kScale[channel];
                }
                ++out.Measured;
            }
        }
    }
    return out;
}

MerlExport WriteMerlFile(const TDatas& data, const std::string& fileName) {
    MerlExport out = MerlSamplesOf(data);
    if (out.Measured == 0) {
        throw Error(fileName + ": the data set has no value to write as a MERL BRDF");
    }
    for (const double sample : out.Samples) {
        if (!std::isfinite(sample)) {
            throw Error(fileName + ": the data set holds a value that is not a number");
        }
    }
    const std::string bytes = MerlBrdf::Encode(out.Samples);
    WriteFileSafely(fileName, std::as_bytes(std::span(bytes.data(), bytes.size())));
    return out;
}

MerlExport WriteMerlFile(const MeasuredDataSet& set, const std::string& fileName) {
    TDatas data;
    data.Title = set.Title;
    data.Reduced = set.Block;
    return WriteMerlFile(data, fileName);
}

}  // namespace didactics
