#pragma once

#include "utils/ClipMetaData.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QUrl>

#include <functional>

class QMimeData;

// The one place the program puts content on the clipboard. An image goes with its "VelmoData"
// record and, by the setting "System.Clipboard.CopyImageFileFormat", a temporary image file.
namespace ClipboardUtils {

// How an image copy ended, told on the GUI thread once the clipboard holds the image.
struct ImageCopyResult
{
    bool clipboardSet = false;
    // A file was wanted but could not be written: the image went on the clipboard without it.
    bool fileFailed = false;
};
using ImageCopyCallback = std::function<void(const ImageCopyResult&)>;

bool ClipSetText(const QString& text);
bool ClipSetHtml(const QString& text, const QString& html);
bool ClipSetFile(const QString& localPath);
bool ClipSetUrls(const QList<QUrl>& urls);
bool ClipSetUrl(const QUrl& url);

// False for an empty image or a bad file-name pattern: the clipboard is left as it was and the
// callback is not called.
bool ClipSetImage(const QImage& image, const ClipMetaData* meta, ImageCopyCallback done = {});
bool ClipSetImage(const QPixmap& pixmap, const ClipMetaData* meta, ImageCopyCallback done = {});
bool ClipSetImageQtFormat(const QImage& image, const ClipMetaData* meta, ImageCopyCallback done = {});

// Writes the file and adds its MIME formats to the data; true when the file was written.
bool SaveClipboardImage(const QImage& image, const QString& path, QMimeData* mime, int quality,
                        bool writeExif, const QDateTime& time);

// File format value of the setting: its extension ("png" for values without one).
QString ClipFileExtension(int format);
// The format to use for an image: "Auto" (4) becomes PNG for an image with a pixel that is
// not fully opaque, else no file (-1).
int ResolveClipFileFormat(int format, const QImage& image);

} // namespace ClipboardUtils
