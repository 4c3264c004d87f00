/*
 * Packs 32-bit pixels into 24-bit rows, compresses them in memory with TurboJPEG and hands the
 * finished bytes to the file writer. The QImage entry point first brings the bitmap to a 32-bit
 * layout, then forwards its buffer to the raw-pixel function. Encoder failures and
 * didactics::Error from the writer both come back as false.
 */
#include "imageio/jpeg_export.h"

#include <turbojpeg.h>

#include <QFile>

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "common/errors.h"
#include "common/safe_file.h"

namespace imageio {

bool SavePixelsAsJpeg(const uint8_t* bgrx, int width, int height, int bytesPerLine,
                      const std::string& fileName) {
    if (!bgrx || width <= 0 || height <= 0) return false;

    // The encoder takes packed blue-green-red rows, each padded to 4 bytes.
    const int pitch = width * 3 + RowPadding(width);
    // A width of 5 gives 15 colour bytes and 1 pad byte, a pitch of 16. The vector starts zeroed,
    // so the pad bytes are 0.
    std::vector<uint8_t> rows(static_cast<size_t>(pitch) * height);
    for (int y = 0; y < height; ++y) {
        // The source advances by its own stride, which may be longer than width * 4. The row
        // number is widened first so the offset does not overflow int.
        const uint8_t* src = bgrx + static_cast<ptrdiff_t>(y) * bytesPerLine;
        uint8_t* dst = rows.data() + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x, src += 4, dst += 3) {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
        }
    }

    std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
    if (!encoder) return false;
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    const int encoded = tjCompress2(encoder.get(), rows.data(), width, pitch, height, TJPF_BGR,
                                    &jpeg, &jpegSize, TJSAMP_420, 75, 0);
    // The null pointer made the encoder allocate the buffer, which must go back through tjFree. It
    // is owned before the result is checked, so a failed call releases it too.
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> jpegOwner(jpeg, tjFree);
    if (encoded != 0 || !jpeg) return false;

    // The whole picture is encoded before the file is touched, and the writer
    // replaces an old file only once the new one is complete on disk.
    try {
        didactics::WriteFileSafely(fileName,
                                   std::span(reinterpret_cast<const std::byte*>(jpeg), jpegSize));
    } catch (const didactics::Error&) {
        return false;
    }
    return true;
}

}  // namespace imageio

bool SaveBitmapAsJpeg(QImage& bitmap, const QString& fileName) {
    if (bitmap.isNull()) return false;
    // Both accepted formats hold a pixel in 32 bits with the colours in the same places; the
    // fourth byte is skipped when packing, so alpha has no effect.
    if (bitmap.format() != QImage::Format_RGB32 && bitmap.format() != QImage::Format_ARGB32) {
        bitmap.convertTo(QImage::Format_RGB32);
    }
    const QImage& pixels = bitmap;  // const access: no detach
    return imageio::SavePixelsAsJpeg(pixels.constBits(), pixels.width(), pixels.height(),
                                     static_cast<int>(pixels.bytesPerLine()),
                                     QFile::encodeName(fileName).toStdString());
}
