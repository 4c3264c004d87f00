// TDatas: one directional-reflectance data set of the HDR Directivity window.
//
// For 74 illumination (source) directions and 297 viewing directions - the
// crossings of the size-13 sphere mesh - it holds one value in three
// components over three parameter dimensions. It reads the set from an index
// text file and one small binary file per (block, component, source), reduces
// the parameter dimensions and the components to one value per (source, view)
// pair, blends the rows of the three source directions around a chosen
// illumination and answers the value towards any viewing direction, located in
// the polar projection of the mesh's triangles.
//
// Calling order: constructor, LoadIndex, LoadSamples, CollapseParameters,
// MixComponents, then any number of (SelectSource, FillPlotGrid). Loading
// raises didactics::Error naming the file; nothing here needs a toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hdr/data_set_manifest.h"
#include "hdr/sphere.h"
#include "hdr/triangle_locator.h"

namespace didactics {

struct PlotPoint {
    float X = 0.0f, Y = 0.0f, Value = 0.0f, W = 0.0f;
};

// Row i runs along X = 2i/64 - 1, column j along Y = 2j/64 - 1; Value 0 marks a
// point without a value.
constexpr int kPlotSide = 65;
using PlotGrid = std::array<std::array<PlotPoint, kPlotSide>, kPlotSide>;

// How SelectSource, ValueAt and FillPlotGrid find the triangle around a
// direction. Both find the same one; the scan is the literal reading, kept to
// compare against.
enum class TriangleLookup {
    Grid,  // TriangleAt: the few triangles whose bounds reach the point's cell
    Scan,  // TriangleAtByScan: every triangle
};

class TDatas {
public:
    static constexpr int kCrossings = 297;  // viewing directions
    static constexpr int kTriangles = 532;
    static constexpr int kSources = 74;
    static constexpr int kComponents = 3;
    static constexpr size_t kBlockValues = size_t{kComponents} * kSources * kCrossings;
    static constexpr size_t kBlockBytes = kBlockValues * sizeof(float);
    // Loading refuses index files whose blocks would need more than this.
    static constexpr size_t kMaxSampleBytes = size_t{1} << 30;
    // Every sample file holds at least this many bytes: 297 triples of fields.
    static constexpr size_t kSampleFileBytes = size_t{kCrossings} * 3 * 4;

    TDatas();

    // The most sample bytes an index may ask for (lowered by the fuzz targets).
    size_t SampleByteLimit = kMaxSampleBytes;

    int Count1 = 0, Count2 = 0, Count3 = 0;
    // Blocks [a][b][d], each [c][s][v]; a outermost.
    std::vector<float> Samples;
    std::string Title;
    std::vector<std::string> Folders;  // [a][b][d]
    // Where folders the index names relative lie: the index's own folder
    // (empty: the working folder).
    std::string DataFolder;
    std::unique_ptr<TSphere> Sphere;
    std::array<int, kSources> SourcePoints{};
    std::vector<float> Reduced;  // [c][s][v]
    std::vector<float> Mixed;    // [s][v]
    std::array<float, kCrossings> Current{};
    // The run that wrote the set, from the manifest beside its index; empty
    // for a set without one.
    std::string RunId;

    size_t BlockIndex(int a, int b, int d) const {
        return (static_cast<size_t>(a) * Count2 + b) * Count3 + d;
    }
    float* Block(int a, int b, int d) {
        return Samples.data() + BlockIndex(a, b, d) * kBlockValues;
    }
    const std::string& Folder(int a, int b, int d) const { return Folders[BlockIndex(a, b, d)]; }

    // The index text: title, the three counts, the folder names. Raises on a
    // count that is not a number, a count below 1, blocks above
    // kMaxSampleBytes, or fewer folder lines than the counts promise. Reads
    // the manifest beside it when there is one (ManifestNameOf), and refuses
    // an index in a folder that a writer left unfinished.
    void LoadIndex(const std::string& fileName);
    // The same from text already in memory; fileName only names it in errors.
    void ParseIndex(const std::string& text, const std::string& fileName);
    // A folder of the index as a path: inside DataFolder where it is relative.
    std::string ResolvedFolder(const std::string& folder) const;
    // Every sample file that Folders names, into Samples. With a manifest,
    // each folder must hold the files it lists, and no others: a folder that
    // does not raises one message naming it.
    void LoadSamples();
    // The name of the sample file of component c and source position s.
    std::string SampleFileName(const std::string& folder, int c, int s) const;
    // Reads one sample file's 297 values into out (kCrossings floats), and
    // adds the file to checksum when one is given.
    static void ReadSampleFile(const std::string& fileName, float* out,
                               SampleChecksum* checksum = nullptr);
    // Relief data sets written before the files held the reflectance factor
    // itself carried R * cos(theta_V); they are known by their title line,
    // and LoadSamples divides the cosine out.
    static constexpr const char* kCosineTitles[] = {
        "Ridged relief: reflectance factor over relief amplitude, bump amplitude and shininess",
        "Crossed relief: reflectance factor over relief amplitude, bump amplitude and shininess"};
    static bool CarriesViewCosine(const std::string& title);
    void RemoveViewCosine();
    // The values of one sample file from its bytes; false when too short.
    static bool DecodeSampleBytes(const unsigned char* bytes, size_t size, float* out);

    // What the set sends back for the illumination of the last SelectSource:
    // the directional albedo of Current on the set's own mesh (see
    // reflectance/reflectance_figures.h).
    double CurrentAlbedo() const;
    // The mean |R(a, b) - R(b, a)| of the mixed values over the pairs of
    // sources (each pair's directions are both in the set).
    double ReciprocityError() const;

    void CollapseParameters(float t3, float t2, float t1);
    void MixComponents(float x);
    bool SelectSource(float azimuth, float zenith, TriangleLookup lookup = TriangleLookup::Grid);
    float ValueAt(float azimuth, float zenith, TriangleLookup lookup = TriangleLookup::Grid) const;
    void FillPlotGrid(PlotGrid& grid, float azimuth,
                      TriangleLookup lookup = TriangleLookup::Grid) const;

    // The value FillPlotGrid gives the plot point (x, y) of a grid turned by
    // azimuth: relative to the value towards the zenith, 0 where r >= 0.95 or
    // without a usable zenith value. Any point of the disc, not only nodes.
    float PlotValueAt(float azimuth, float x, float y,
                      TriangleLookup lookup = TriangleLookup::Grid) const;

    static float LagrangeAt(int n, const float* values, float x);
    static bool InTriangle(const SphereVertex* triangle, float x, float y);

    // The last of the 532 triangles that contains (x, y), or -1. The fast
    // lookup serves the program; TriangleAtByScan is the literal scan of
    // every triangle that it must always agree with.
    int TriangleAt(float x, float y) const { return Locator.Find(x, y); }
    int TriangleAtByScan(float x, float y) const;

    // The flat polar projection: zenith to the origin, 90 degrees from it to
    // the unit circle, the azimuth as polar angle. Radians in.
    static void PolarProjection(double azimuth, double zenith, float& x, float& y);

private:
    void ProjectTriangles();
    int Locate(float x, float y, TriangleLookup lookup) const {
        return lookup == TriangleLookup::Scan ? TriangleAtByScan(x, y) : TriangleAt(x, y);
    }
    float PlotValue(float azimuth, float x, float y, float norm, TriangleLookup lookup) const;
    // Barycentric weights of (x, y) in triangle t and its corner crossings.
    void Weights(int t, float x, float y, double w[3], int corner[3]) const;

    TriangleLocator Locator;
    std::string indexName_;
    std::optional<DataSetManifest> manifest_;
};

}  // namespace didactics
