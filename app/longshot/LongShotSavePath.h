#pragma once

#include <QString>

// File names of long screenshots: PNG holds up to 2,000,000 pixels a side, JPEG 65,000.
namespace LongShotSavePath {

// The quick save's format rule: a suffix other than png/jpg/jpeg, or JPEG for a length above
// 65,000, becomes ".png" beside it (made unique when asked).
QString fitSuffix(const QString& path, int length, bool makeUnique);
// Whether the chosen file can hold the image; the user-facing reason when not.
bool canWrite(const QString& path, int length, QString* reason);

} // namespace LongShotSavePath
