// The whole render of the View Editor with any settings: a, b and c as any
// double bit patterns (finite, infinite, NaN) and any angles, on a small map.
// The render must finish without undefined behaviour, every frame blob must
// take part soundly or be left out, and on the smallest maps the fast kernels
// must give the plain oracle's bits.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "tests/view/plain_render.h"
#include "view/render.h"

namespace {

template <class T>
T Take(const uint8_t*& data, size_t& size) {
    T value{};
    const size_t n = size < sizeof(T) ? size : sizeof(T);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

bool SoundOrLeftOut(const didactics::TFrameBlob& b, int M) {
    const didactics::TFrameBlob inert{};
    if (std::memcmp(&b, &inert, sizeof b) == 0) return true;
    for (float v : {b.X, b.Y, b.Z, b.Radius}) {
        if (!(std::fabs(v) <= didactics::kMaxBlobExtent)) return false;
    }
    return b.Col0 >= 0 && b.Row0 >= 0 && b.Col0 <= M - 1 && b.Row0 <= M - 1 &&
           (b.Cols <= 0 || b.Col0 + b.Cols <= M - 1) && (b.Rows <= 0 || b.Row0 + b.Rows <= M - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace didactics;
    const uint8_t shape = Take<uint8_t>(data, size);
    const int sizeExp = 3 + shape % 4;  // 8 .. 64 pixels square
    const bool comparePlain = sizeExp <= 5;
    TRenderSettings settings;
    settings.a = Take<double>(data, size);
    settings.b = Take<double>(data, size);
    settings.c = Take<double>(data, size);
    settings.sunZenithDeg = Take<int32_t>(data, size);
    settings.sunAzimuthDeg = Take<int32_t>(data, size);
    settings.viewZenithDeg = Take<int32_t>(data, size);
    settings.viewAzimuthDeg = Take<int32_t>(data, size);
    const float gloss = static_cast<float>(Take<uint8_t>(data, size)) / 100.0f;

    static std::unique_ptr<TViewRender> fastOf[4], plainOf[4];
    auto& fastRender = fastOf[sizeExp - 3];
    if (!fastRender) fastRender = std::make_unique<TViewRender>(sizeExp);
    fastRender->Prepare(settings);
    fastRender->Calc.SetGloss(gloss);
    fastRender->Run();
    const int M = fastRender->Calc.View->Size;
    for (const TFrameBlob& b : fastRender->Calc.View->FrameBlobs) {
        if (!SoundOrLeftOut(b, M)) __builtin_trap();
    }
    for (const TViewCell& cell : fastRender->Calc.View->Cells) {
        const int grey = CellGrey(cell);
        if (grey < 0 || grey > 255) __builtin_trap();
    }
    if (!comparePlain) return 0;

    auto& plainRender = plainOf[sizeExp - 3];
    if (!plainRender) plainRender = std::make_unique<TViewRender>(sizeExp);
    plainRender->Prepare(settings);
    plainRender->Calc.SetGloss(gloss);
    plainRender->Run(plain::PlainKernels());
    const auto& fastCells = fastRender->Calc.View->Cells;
    const auto& plainCells = plainRender->Calc.View->Cells;
    if (std::memcmp(fastCells.data(), plainCells.data(), fastCells.size() * sizeof fastCells[0]))
        __builtin_trap();
    if (fastRender->Calc.Suns[0]->Cells != plainRender->Calc.Suns[0]->Cells) __builtin_trap();
    return 0;
}
