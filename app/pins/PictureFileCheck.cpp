#include "pins/PictureFileCheck.h"

#include "pins/kinds/image/MimeDataImageHelper.h"

#include <QFileInfo>
#include <QImageReader>

namespace PictureFileCheck {

namespace {

bool claimsToBeAPicture(const QString& path)
{
    if (!QImageReader::imageFormat(path).isEmpty()) {
        return true;
    }
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    return !suffix.isEmpty() && QImageReader::supportedImageFormats().contains(suffix);
}

} // namespace

Result check(const QString& path)
{
    Result result;
    const QFileInfo info(path);
    if (!info.isFile() || !claimsToBeAPicture(path)) {
        return result;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        result.problem = Problem::Damaged;
        result.detail = reader.errorString();
        return result;
    }
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MimeDataImageHelper::kMaxPixels) {
        result.problem = Problem::TooLarge;
        result.detail = QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height());
        return result;
    }
    if (reader.read().isNull()) {
        result.problem = Problem::Damaged;
        result.detail = reader.errorString();
    }
    return result;
}

} // namespace PictureFileCheck
