// Orthographic depth maps of the blob surface: the sun map (TFast_depth_1)
// and the view map (TFast_depth_2).
//
// A map rotates the shared blob list into its own frame by R = Rx(p2)·Rz(p1)
// (+Z' towards the observer) and sweeps a plane down through M - 1 slice
// levels L_k = 1 - k·2/M. A pixel is found at the first slice where the
// summed blob field f(t) = 1 - 3t² + 2t³ reaches 0.5 and then holds the
// marker -(k + 1). The view map then gives every found pixel a unit normal
// in its frame and the world position of the surface point.
//
// Contracts:
// - SetElements shares the caller's blobs; the list must outlive the map's
//   use of it and must not shrink.
// - Rasterise expects cleared cells (Clear / ClearMarkers) and a SetDirection
//   after the blobs last changed.
// - Sun cell words: a negative word is a marker; any other word is the bit
//   pattern of a non-negative float partial field sum (0 where untouched).
//   View cells after Rasterise: Marker is the marker or exactly 0; Normal and
//   Position are set for found cells and zero elsewhere.
// - Rasterise spreads rows over two threads. Every cell's result depends only
//   on its own sequence of single-precision operations, which follows the
//   slice-by-slice order (pass 2 over active blobs in reverse index order), so
//   the bits never depend on the split or on the vector width.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "view/basic_unit.h"

namespace didactics {

// Largest size exponent of a map: 4096 x 4096 cells (512 MiB of view cells).
// Sizes outside 1 .. kMaxSizeExp raise Error before anything is allocated.
inline constexpr int kMaxSizeExp = 12;

// Largest |coordinate| and |radius| of a frame blob that takes part. Beyond
// it the squares and sums of three squares of the raster's single-precision
// distance test would overflow.
inline constexpr float kMaxBlobExtent = 1e18f;

// The width of the rasteriser's kernels. Every width gives the same bits (see
// the contracts above); the choice sets only the speed, and lets the tests
// check each width against the oracle on any processor.
enum class LaneWidth {
    Widest,  // eight lanes where the processor has AVX2, else four
    Four,    // four lanes (SSE2), on every processor
};

// One blob in a map's frame with its pixel rectangle: columns Col0 .. Col0 +
// Cols - 1 and rows Row0 .. Row0 + Rows - 1 (empty when Cols or Rows <= 0).
struct TFrameBlob {
    float X, Y, Z, Radius;
    float ZTop, ZBottom;
    int32_t Col0, Row0, Cols, Rows;
};
static_assert(sizeof(TFrameBlob) == 40);

struct TViewCell {
    int32_t Marker;
    float Normal[3];    // unit normal in the view frame
    float Position[3];  // surface point in world coordinates
    int32_t Brightness;
};
static_assert(sizeof(TViewCell) == 32);

// What both maps share: the frame, the rotated blobs and the raster size.
class TDepthMapFrame {
public:
    virtual ~TDepthMapFrame() = default;

    float Matrix[3][4] = {};  // R row by row; the fourth entry of a row is 0
    int32_t SliceMarker = 0;  // marker of the last slice rasterised
    float HalfSize = 0.0f;    // M / 2
    float LastIndex = 0.0f;   // M - 1
    float PixelWidth = 0.0f;  // 2 / M, in frame units
    std::vector<TFrameBlob> FrameBlobs;
    const TBlob* Source = nullptr;  // shared, not owned
    int32_t Count = 0;
    int32_t Size = 0;     // M
    int32_t SizeExp = 0;  // s, M = 2^s

    // Gives the map n placeholder blobs (zero radius, never drawn) until
    // SetElements shares real ones. n in 0 .. kMaxBlobCount, else Error.
    void SetCapacity(int n);
    // n in 0 .. kMaxBlobCount, else Error.
    void SetElements(const TBlob* blobs, int n);
    void SetElements(const std::vector<TBlob>& blobs) {
        SetElements(blobs.data(), static_cast<int>(blobs.size()));
    }
    // Z extent and pixel rectangle of every frame blob, in single precision.
    // A blob whose frame centre or radius is not finite or exceeds
    // kMaxBlobExtent in size is left out: it becomes an inert blob (all
    // zero: zero radius at the origin, empty rectangle) that no slice and no
    // normal ever takes.
    void ComputeBounds();

protected:
    // s in 1 .. kMaxSizeExp, else Error and nothing changes.
    void SetSize(int16_t s);
    // Matrix from the angles (radians) and the frame blobs from Source.
    void SetFrame(float p1, float p2);
    // Slices every row of the map on two threads. For each row y, loadRow
    // puts the row's M cell words into words (room for M + 8), the row is
    // sliced there, and takeRow takes the sliced words. keepPartialSums:
    // unfound cells end with the partial sum a slice-by-slice sweep leaves
    // (else only found cells are meaningful). eightLanes: pass 2 on the
    // eight-lane kernels (only where UseCellGroups allows it). alongsidePlan,
    // when given, runs on the other thread while the slice plan is built.
    void SliceAllRows(bool keepPartialSums, bool eightLanes,
                      const std::function<void(int y, int32_t* words)>& loadRow,
                      const std::function<void(int y, const int32_t* words)>& takeRow,
                      const std::function<void()>& alongsidePlan = {});

private:
    std::vector<TBlob> placeholders_;
};

// The sun map: one 32-bit word per cell.
class TFast_depth_1 : public TDepthMapFrame {
public:
    std::vector<int32_t> Cells;
    float SunDirection[3] = {};  // world direction towards the sun (row 2 of R)
    float Intensity = 0.0f;      // S

    void SetResolution(int16_t s);
    void Clear();
    void SetIntensity(float x);
    void SetDirection(float p1, float p2);
    void Rasterise(LaneWidth lanes = LaneWidth::Widest);
};

// The view map: markers, normals, positions and the brightness of shading.
class TFast_depth_2 : public TDepthMapFrame {
public:
    float Inverse[3][4] = {};  // transpose of R, frame to world
    std::vector<TViewCell> Cells;

    void SetResolution(int16_t s);
    void ClearMarkers();
    void ClearBrightness();
    void SetDirection(float p1, float p2);
    void Rasterise(LaneWidth lanes = LaneWidth::Widest);
};

}  // namespace didactics
