// MERL files written from analytic BRDFs, for the tests of the import: the
// model evaluated at every cell's centre angles, negative (the format's mark
// of a direction not measured) where the centre's illumination or view lies
// below the horizon, as in the measured files.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "reflectance/measured_brdf.h"

namespace analytic_merl {

using Rgb = std::array<double, 3>;
// A BRDF (1/sr) per red, green, blue for illumination l and view v.
using Model = std::function<Rgb(const didactics::UnitVector& l, const didactics::UnitVector& v)>;

inline std::vector<double> Samples(const Model& model) {
    using didactics::MerlBrdf;
    std::vector<double> samples(3 * MerlBrdf::kSamples);
    for (int h = 0; h < MerlBrdf::kThetaHalf; ++h) {
        for (int d = 0; d < MerlBrdf::kThetaDiff; ++d) {
            for (int p = 0; p < MerlBrdf::kPhiDiff; ++p) {
                didactics::UnitVector l, v;
                didactics::FromHalfDiff(MerlBrdf::CellCentre(h, d, p), l, v);
                const size_t offset = MerlBrdf::Offset(h, d, p);
                const bool above = l.z >= 0.0 && v.z >= 0.0;
                const Rgb rgb = above ? model(l, v) : Rgb{};
                for (int c = 0; c < 3; ++c) {
                    samples[c * MerlBrdf::kSamples + offset] =
                        above ? rgb[c] / MerlBrdf::kScale[c] : -1.0;
                }
            }
        }
    }
    return samples;
}

inline void Write(const Model& model, const std::filesystem::path& file) {
    const std::string bytes = didactics::MerlBrdf::Encode(Samples(model));
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace analytic_merl
