#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QPixmap>
#include <QString>

class QLabel;

namespace JuxAuth {

// A square copy of `source` with sides 2 × radius (rounded): only scaled, or with `rounded` also
// cut to a rounded square with corner radius `radius` (a circle when it is half the side). A null
// source, a radius of 0 or less, or an unreasonably large one give a null pixmap.
JUXAUTH_EXPORT QPixmap roundedPixmap(const QPixmap& source, double radius, bool rounded);

// Downloads the image at `url` (absolute http or https only) and shows it in `label`, square with
// the label's height in device pixels (even), rounded when asked. Every call downloads anew; the
// last reply to arrive wins; a reply for a destroyed label is dropped. Undecodable data, a failed
// download or a refused address leave it as it is (the default avatar its owner put there) and log.
JUXAUTH_EXPORT void setNetImageToQLabel(QLabel* label, const QString& url, bool rounded);

} // namespace JuxAuth
