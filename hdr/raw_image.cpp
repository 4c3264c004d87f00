#include "hdr/raw_image.h"

#include <cstdio>

#include "common/errors.h"
#include "common/text_file.h"

namespace didactics {

std::vector<uint8_t> ReadRawImage(const std::string& fileName, size_t bytes) {
    std::FILE* file = OpenRegularFileStream(fileName);
    std::vector<uint8_t> pixels(bytes);
    const size_t got = std::fread(pixels.data(), 1, bytes, file);
    std::fclose(file);
    if (got != bytes) {
        ThrowReadBeyondEnd(
            fileName,
            Message(DIDACTICS_TR_NOOP("Message", "it holds {got} bytes, the image {size}"))
                .Whole("got", static_cast<long long>(got))
                .Whole("size", static_cast<long long>(bytes)));
    }
    return pixels;
}

}  // namespace didactics
