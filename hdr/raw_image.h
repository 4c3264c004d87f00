// Headerless raw RGB images: 8-bit R, G, B per pixel, rows packed one after
// another, the first row of the file at the top of every drawn region.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace didactics {

constexpr size_t kGlyphImageBytes = 256 * 256 * 3;  // "cyfry.raw", "stopnie.raw"
constexpr size_t kBarImageBytes = 512 * 32 * 3;     // "pasek.raw"

// The first `bytes` bytes of the file; raises didactics::Error naming the file
// when it cannot be opened or is shorter. Longer files are accepted.
std::vector<uint8_t> ReadRawImage(const std::string& fileName, size_t bytes);

}  // namespace didactics
