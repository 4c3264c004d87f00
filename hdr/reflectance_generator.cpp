#include "hdr/reflectance_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <thread>

#include "common/angles.h"
#include "common/errors.h"
#include "common/random.h"
#include "hdr/data_set_writer.h"
#include "hdr/directivity_data.h"

namespace didactics::examples {

namespace {

std::string Hundredths(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", static_cast<int>(std::lround(value * 100.0f)));
    return text;
}

}  // namespace

// Unit vector with z up: zenith 0 gives (0, 0, 1); at the horizon azimuth 0 points to -y and 90
// degrees to -x.
Vec3 MeshDirection(double azimuth, double zenith) {
    return {-std::sin(azimuth) * std::sin(zenith), -std::cos(azimuth) * std::sin(zenith),
            std::cos(zenith)};
}

ReliefPatch::ReliefPatch(const Relief& relief, int samplesPerSide)
    : reflectance::ReliefPatch([relief](float x, float y) { return relief.SurfaceHeight(x, y); },
                               Relief::kPeriod, samplesPerSide) {}

Relief ExampleRelief(float reliefAmplitude, float reliefCross, float bumpAmplitude, bool vGrooves) {
    PseudoRandom generator;
    for (int n = 0; n < 128 * 128; ++n) generator.Uniform();
    Relief relief;
    relief.FillBumpTable(generator);
    relief.ReliefAmplitude = reliefAmplitude;
    relief.ReliefCross = reliefCross;
    relief.VGrooves = vGrooves;
    relief.BumpAmplitude = bumpAmplitude;
    return relief;
}

std::vector<std::vector<float>> ComputeBlocks(const Relief& relief, int samplesPerSide,
                                              int threads) {
    return ComputeBlocks(relief, samplesPerSide, threads, {kShininess.begin(), kShininess.end()},
                         kWavebands);
}

std::vector<std::vector<float>> ComputeBlocks(const Relief& relief, int samplesPerSide, int threads,
                                              const std::vector<int>& shininess,
                                              const Wavebands& bands, int bounces,
                                              const std::function<bool()>& stopRequested) {
    const TDatas mesh;
    std::vector<Vec3> directions;
    for (int v = 0; v < TDatas::kCrossings; ++v) {
        const SphereDirection& d = mesh.Sphere->Directions[v];
        directions.push_back(MeshDirection(d.Azimuth, d.Zenith));
    }
    ReliefPatch patch(relief, samplesPerSide);
    patch.PrepareDirections(directions, threads, stopRequested);
    reflectance::TransportOptions options;
    options.Bounces = bounces;
    options.Threads = threads;
    options.StopRequested = stopRequested;
    const std::vector<int> lights(mesh.SourcePoints.begin(), mesh.SourcePoints.end());
    const std::vector<double> r = patch.Transport(lights, shininess, bands, options);

    std::vector<std::vector<float>> blocks(shininess.size(),
                                           std::vector<float>(TDatas::kBlockValues));
    for (size_t k = 0; k < shininess.size(); ++k) {
        for (int c = 0; c < 3; ++c) {
            for (int s = 0; s < TDatas::kSources; ++s) {
                for (int v = 0; v < TDatas::kCrossings; ++v) {
                    blocks[k][(static_cast<size_t>(c) * TDatas::kSources + s) * TDatas::kCrossings +
                              v] =
                        static_cast<float>(
                            r[((k * 3 + c) * TDatas::kSources + s) * TDatas::kCrossings + v]);
                }
            }
        }
    }
    return blocks;
}

void WriteExampleFolder(const std::string& folder, int samplesPerSide, int threads,
                        std::span<const DataFolderFile> files) {
    DataFolderPlan plan;
    plan.SamplesPerSide = samplesPerSide;
    plan.Threads = threads;
    WriteDataFolder(folder, plan, {}, files);
}

void WriteDataFolder(const std::string& folder, const DataFolderPlan& folderPlan,
                     const DataFolderProgress& progress, std::span<const DataFolderFile> files) {
    // Each relief's blocks go to disk as soon as they are computed; the
    // folder takes its place only once the last file is written.
    DataFolderWriter writer(folder);
    const DataSetPlan ridges[2] = {{"Inter_dat.ttxt.txt", "ridged",
                                    "Ridged relief: reflectance factor R (pi x BRDF) over relief "
                                    "amplitude, bump amplitude and "
                                    "shininess",
                                    0.0f},
                                   {"Inter_dat2.ttxt.txt", "crossed",
                                    "Crossed relief: reflectance factor R (pi x BRDF) over relief "
                                    "amplitude, bump amplitude and "
                                    "shininess",
                                    1.0f}};
    const DataSetPlan grooves[2] = {
        {"Inter_dat.ttxt.txt", "vgrooves",
         "V-grooves: reflectance factor R (pi x BRDF) over groove height, bump amplitude and "
         "shininess",
         0.0f},
        {"Inter_dat2.ttxt.txt", "vgrooves_across",
         "V-grooves across: reflectance factor R (pi x BRDF) over groove height, bump amplitude "
         "and "
         "shininess",
         1.0f}};
    const DataSetPlan* plans = folderPlan.VGrooves ? grooves : ridges;
    const std::vector<float>& reliefs = folderPlan.ReliefAmplitudes;
    const std::vector<float>& bumps = folderPlan.BumpAmplitudes;
    const std::vector<int>& shininess = folderPlan.Shininess;
    const int total = static_cast<int>(2 * reliefs.size() * bumps.size());
    int done = 0;
    for (int set = 0; set < 2; ++set) {
        const DataSetPlan& plan = plans[set];
        // Folder names [a][b][d], as the index lists them.
        std::vector<std::string> folders(reliefs.size() * bumps.size() * shininess.size());
        for (size_t a = 0; a < reliefs.size(); ++a) {
            for (size_t b = 0; b < bumps.size(); ++b) {
                const Relief relief =
                    ExampleRelief(reliefs[a], plan.ReliefCross, bumps[b], folderPlan.VGrooves);
                const auto blocks =
                    ComputeBlocks(relief, folderPlan.SamplesPerSide, folderPlan.Threads, shininess,
                                  folderPlan.Bands, folderPlan.Bounces, folderPlan.StopRequested);
                for (size_t d = 0; d < shininess.size(); ++d) {
                    char name[96];
                    std::snprintf(name, sizeof name, "%s_relief%s_bumps%s_shine%03d",
                                  plan.FolderPrefix.c_str(), Hundredths(reliefs[a]).c_str(),
                                  Hundredths(bumps[b]).c_str(), shininess[d]);
                    folders[(a * bumps.size() + b) * shininess.size() + d] = name;
                    writer.WriteBlock(name, blocks[d].data());
                }
                if (progress) progress(++done, total);
            }
        }
        writer.WriteIndex(plan.IndexName, plan.Title, static_cast<int>(reliefs.size()),
                          static_cast<int>(bumps.size()), static_cast<int>(shininess.size()),
                          folders);
    }
    for (const DataFolderFile& file : files) writer.WriteFile(file.Name, file.Bytes);
    bool marked = false;
    for (const DataFolderFile& file : files) marked = marked || file.Name == kDataFolderMarker;
    if (!marked) {
        writer.WriteFile(
            kDataFolderMarker,
            "Example directional-reflectance data sets of the ridged and the crossed relief.\n"
            "Choose this file to load the data sets of its folder.\n");
    }
    writer.Commit();
}

}  // namespace didactics::examples
