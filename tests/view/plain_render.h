// The plain renderer: the depth maps and the shading written out step by
// step, slice by slice and blob by blob, in scalar single precision. It is
// slow on purpose and serves as the oracle that the product's fast path must
// match bit for bit.
#pragma once

#include <vector>

#include "view/basic_unit.h"
#include "view/depth_maps.h"
#include "view/render.h"
#include "view/shading.h"

namespace didactics::plain {

// Frame blobs of `blobs` under the map's Matrix, with their bounds.
std::vector<TFrameBlob> FrameBlobs(const TDepthMapFrame& map, const TBlob* blobs, int n);

// Slicing of the sun map's cells, in place, from the map's FrameBlobs.
void Rasterise(TFast_depth_1& sun);
// Slicing, then normals (every blob for every found cell) and positions.
void Rasterise(TFast_depth_2& view);

void ShadeAll(TFast_Calc& calc);

// The three above as the kernels of TViewRender::Run.
const TRenderKernels& PlainKernels();

}  // namespace didactics::plain
