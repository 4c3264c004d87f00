// A picture saved as the file name says: PNG for ".png" (any case), JPEG
// otherwise (quality 75, as SaveBitmapAsJpeg). The file is written through
// didactics::WriteFileSafely, so a failed save leaves an old file as it was.
#pragma once

#include <QImage>
#include <QString>

namespace imageio {

// Raises didactics::Error "Cannot write file <name>" (with the reason where
// the writer gives one) when the picture could not be written.
void SavePicture(const QImage& picture, const QString& fileName);

}  // namespace imageio
