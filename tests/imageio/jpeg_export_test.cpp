/*
 * Saves small pictures with SaveBitmapAsJpeg and judges the outcome from the files: Decode reads
 * the picture back through TurboJPEG, Content reads the raw bytes, and folder listings show
 * anything left behind. A failing save must return false and leave earlier files as they were.
 * Saves that could hang, or that need a limit on the whole process, run through RunInChild; the
 * lambda's result comes back as a code, and 0 means the save was refused.
 */
#include "imageio/jpeg_export.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "tests/support/file_faults.h"

namespace {

using test_support::RunInChild;

struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> bgr;
};

// Sizes stay 0 when the header cannot be read, as with a missing file, which yields no bytes. When
// only the pixel data fail, the sizes are set but bgr is empty, so callers test bgr before
// indexing it.
Decoded Decode(const QString& fileName) {
    std::ifstream in(fileName.toStdString(), std::ios::binary);
    std::vector<unsigned char> jpeg((std::istreambuf_iterator<char>(in)), {});
    Decoded out;
    tjhandle decoder = tjInitDecompress();
    int subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(decoder, jpeg.data(), jpeg.size(), &out.width, &out.height,
                            &subsampling, &colourspace) == 0) {
        out.bgr.resize(static_cast<size_t>(out.width) * out.height * 3);
        // A pitch of 0 means rows of exactly width * 3 bytes, and flags of 0 put the top row
        // first; the tests index the buffer on both assumptions.
        if (tjDecompress2(decoder, jpeg.data(), jpeg.size(), out.bgr.data(), out.width, 0,
                          out.height, TJPF_BGR, 0) != 0) {
            out.bgr.clear();
        }
    }
    tjDestroy(decoder);
    return out;
}

// A smooth picture (JPEG keeps it well) whose upper half is reddish and lower
// half bluish, so an upside-down file is caught.
QImage TestPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // v runs from 0 in the top row to 1 in the bottom one, so red falls from 220 to 60
            // while blue rises from 60 to 220. The max keeps a single row or column from dividing
            // by zero.
            const double v = static_cast<double>(y) / std::max(1, height - 1);
            const int red = static_cast<int>(220 - 160 * v);
            const int blue = static_cast<int>(60 + 160 * v);
            const int green = 80 + (x * 40) / std::max(1, width - 1);
            image.setPixel(x, y, qRgb(red, green, blue));
        }
    }
    return image;
}

TEST(RowPadding, MakesRowsAMultipleOfFourBytes) {
    // At three bytes a pixel, width 5 makes 15 bytes and needs 1 more, 6 makes 18 and needs 2, and
    // 7 makes 21 and needs 3.
    EXPECT_EQ(imageio::RowPadding(1024), 0);
    EXPECT_EQ(imageio::RowPadding(5), 1);
    EXPECT_EQ(imageio::RowPadding(6), 2);
    EXPECT_EQ(imageio::RowPadding(7), 3);
    EXPECT_EQ(imageio::RowPadding(4), 0);
}

TEST(SaveBitmapAsJpeg, DecodesBackUprightWithinJpegError) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // These widths cover the row paddings 1, 2, 3 and 0.
    for (const int width : {5, 6, 7, 1024}) {
        const int height = width == 1024 ? 64 : 16;
        QImage picture = TestPicture(width, height);
        const QString name = dir.filePath(QString("w%1.jpg").arg(width));
        ASSERT_TRUE(SaveBitmapAsJpeg(picture, name)) << width;
        const Decoded decoded = Decode(name);
        ASSERT_EQ(decoded.width, width);
        ASSERT_EQ(decoded.height, height);
        ASSERT_FALSE(decoded.bgr.empty());
        double sumError = 0;
        int worst = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const QRgb source = picture.pixel(x, y);
                const uint8_t* p = &decoded.bgr[(static_cast<size_t>(y) * width + x) * 3];
                const int errors[3] = {std::abs(p[0] - qBlue(source)),
                                       std::abs(p[1] - qGreen(source)),
                                       std::abs(p[2] - qRed(source))};
                for (int e : errors) {
                    sumError += e;
                    worst = std::max(worst, e);
                }
            }
        }
        EXPECT_LT(sumError / (width * height * 3.0), 4.0) << width;
        EXPECT_LT(worst, 24) << width;
        // Top row red, bottom row blue: the file is upright.
        const uint8_t* top = &decoded.bgr[0];
        const uint8_t* bottom = &decoded.bgr[(static_cast<size_t>(height - 1) * width) * 3];
        // Red and blue are 160 apart in the source's top and bottom rows, so a margin of 100
        // leaves 60 for compression loss.
        EXPECT_GT(top[2], top[0] + 100) << width;
        EXPECT_GT(bottom[0], bottom[2] + 100) << width;
    }
}

TEST(SaveBitmapAsJpeg, ConvertsOtherFormatsToThirtyTwoBitsInPlace) {
    QTemporaryDir dir;
    QImage picture = TestPicture(7, 7).convertToFormat(QImage::Format_RGB888);
    ASSERT_TRUE(SaveBitmapAsJpeg(picture, dir.filePath("rgb888.jpg")));
    // The conversion changes the caller's own image, so a caller that needs the old format must
    // keep a copy.
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    const Decoded decoded = Decode(dir.filePath("rgb888.jpg"));
    EXPECT_EQ(decoded.width, 7);
}

TEST(SaveBitmapAsJpeg, UnwritablePathGivesFalseAndLeavesNoFile) {
    QTemporaryDir dir;
    QImage picture = TestPicture(8, 8);
    const QString missingFolder = dir.filePath("no-such-folder/picture.jpg");
    EXPECT_FALSE(SaveBitmapAsJpeg(picture, missingFolder));
    EXPECT_FALSE(QFile::exists(missingFolder));
    // A folder where the file should go.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.jpg"));
    EXPECT_FALSE(SaveBitmapAsJpeg(picture, dir.filePath("taken.jpg")));
    QImage empty;
    EXPECT_FALSE(SaveBitmapAsJpeg(empty, dir.filePath("empty.jpg")));
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.jpg")));
}

QByteArray Content(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A full disk made safely: a file size limit in a child process, its signal
// ignored, so the write fails with EFBIG. The picture saved before stays.
TEST(SaveBitmapAsJpeg, FullDiskGivesFalseAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath("picture.jpg");
    QImage small = TestPicture(8, 8);
    ASSERT_TRUE(SaveBitmapAsJpeg(small, name));
    const QByteArray old = Content(name);
    ASSERT_LT(old.size(), 4096);
    // Noise does not compress: its file is far over the limit.
    QImage large(256, 256, QImage::Format_RGB32);
    // The fixed seed and unsigned wrap-around give the same noise on every run. The shift drops
    // the low bits, the least random ones in such a generator, and leaves 24 bits of colour.
    uint32_t seed = 1;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            seed = seed * 1664525u + 1013904223u;
            large.setPixel(x, y, seed >> 8);
        }
    }
    const int code = RunInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // An unprivileged process cannot raise a lowered hard limit again, so this has to happen
        // in the child. Code 3 tells a limit that could not be set from a save that went wrong.
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        return SaveBitmapAsJpeg(large, name) ? 1 : 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Content(name), old);
    // Hidden entries are listed too, so a temporary file left by the failed save would show up.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"picture.jpg"});
}

TEST(SaveBitmapAsJpeg, NamesThatAreNotPlainFilesGiveFalseWithoutBlocking) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.jpg");
    // Opening a pipe for writing normally waits for a reader, and there is none here, so the save
    // is tried in a child process.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    QImage picture = TestPicture(8, 8);
    // The second name below would mean this file if it were cut at its NUL character, so the file
    // exists beforehand and its bytes are compared afterwards.
    ASSERT_TRUE(SaveBitmapAsJpeg(picture, dir.filePath("a")));
    const QByteArray kept = Content(dir.filePath("a"));
    for (const QString& name : {pipe, dir.filePath("a") + QChar(0) + "b.jpg"}) {
        const int code = RunInChild([&] { return SaveBitmapAsJpeg(picture, name) ? 1 : 0; });
        EXPECT_EQ(code, 0) << "1: saved, 114: blocked";
    }
    EXPECT_TRUE(QFileInfo(pipe).isFile() == false && QFileInfo::exists(pipe));
    EXPECT_EQ(Content(dir.filePath("a")), kept);
    // QDir::System is the filter that makes a pipe appear in the list.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"a", "pipe.jpg"}));
}

}  // namespace
