#include "imageio/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <span>

#include "common/errors.h"
#include "common/safe_file.h"
#include "imageio/jpeg_export.h"

namespace imageio {

void SavePicture(const QImage& picture, const QString& fileName) {
    if (QFileInfo(fileName).suffix().compare("png", Qt::CaseInsensitive) == 0) {
        // Encoded in memory first, so nothing touches the file unless the
        // whole picture is ready.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG")) didactics::ThrowWriteFailed(fileName.toStdString());
        didactics::WriteFileSafely(
            QFile::encodeName(fileName).toStdString(),
            std::as_bytes(std::span(bytes.constData(), static_cast<size_t>(bytes.size()))));
        return;
    }
    QImage bitmap = picture;
    // Saying nothing when the picture was not written would let the student
    // believe it was.
    if (!SaveBitmapAsJpeg(bitmap, fileName)) didactics::ThrowWriteFailed(fileName.toStdString());
}

}  // namespace imageio
