// A copy of the part of the frame that stays the same while only the cut
// turns: the plane, the range band and the ground shadow, colour and depth.
//
// Redrawing the 25 000 lit triangles and 32 000 grid segments of the plane is
// most of a frame under a software renderer, yet with the view still it gives
// the same pixels every time. The cache draws that layer into its own
// framebuffer object when anything it depends on changes (the key) and
// otherwise copies colour and depth into the panel's framebuffer, so the rest
// of the frame is drawn and depth-tested exactly as over a fresh layer.
//
// The framebuffer object belongs to the panel's own context: Present and
// Release run with that context current (framebuffer objects are not shared
// between contexts). Without framebuffer-object support Present returns
// false and the caller draws the layer itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "common/camera.h"

class QOpenGLFramebufferObject;

namespace didactics {

// Everything the static layer's pixels depend on.
struct StaticLayerKey {
    int WidthPx = 0, HeightPx = 0;
    Camera SceneCamera;  // its matrices (the aspect, distance, tilt and turn)
    bool Split = false;
    float SplitOffset = 0, SplitCos = 0, SplitSin = 0;  // 0 unless split
    bool ShowRange = false;
    float RangeMin = 0, RangeMax = 0;  // 0 unless shown
    uint64_t ListsGeneration = 0;      // bumped when a plane list is recompiled
    bool Subtracting = false;          // the blend mode of the shadow
    bool operator==(const StaticLayerKey&) const = default;
};

class StaticLayerCache {
public:
    StaticLayerCache();
    ~StaticLayerCache();

    // Leaves the panel's framebuffer holding the layer as `drawLayer` (which
    // clears and draws it with the current matrices) would have left it.
    // Returns false, having done nothing, when the cache cannot be used or
    // when `key` differs from the previous frame's (the layer is kept from
    // the second frame that asks for it, not while the view keeps moving);
    // the caller then draws the layer itself.
    bool Present(const StaticLayerKey& key, const std::function<void()>& drawLayer);

    // Frees the framebuffer object; the owning context must be current.
    void Release();

    int Redraws() const { return redraws_; }  // how often the layer was drawn

private:
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer_;
    StaticLayerKey key_;      // of the kept layer
    StaticLayerKey lastKey_;  // asked for by the previous frame
    bool seen_ = false;       // lastKey_ holds a frame's key
    bool valid_ = false;
    bool unsupported_ = false;
    int redraws_ = 0;
};

}  // namespace didactics
