#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QByteArray>
#include <QImage>

namespace JuxAuth {

// Avatar bytes from the network as an image for a square of `side` pixels: only the common web
// formats (PNG, JPEG, GIF, WebP), never allocated beyond a few megapixels; a larger JPEG is
// decoded scaled down to the square, other large images are refused. Null when unusable.
JUXAUTH_EXPORT QImage decodeAvatarImage(const QByteArray& bytes, int side);

} // namespace JuxAuth
