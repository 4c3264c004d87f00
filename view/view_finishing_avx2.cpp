// The eight-lane finishing kernel. This file alone is built for AVX2 (the
// caller picks it only where the processor has it); it calls nothing but the
// kernel body and intrinsics, so no shared inline code is built for AVX2.
#include "view/view_finishing.h"
#include "view/view_finishing_lanes.h"

namespace didactics {

void FinishViewRow8(const FinishRowInput& in, int y, const int32_t* words, TViewCell* cells) {
    FinishRowLanes<Lanes8>(in, y, words, cells);
}

}  // namespace didactics
