#pragma once

#include <QByteArray>
#include <QString>

// Reading the clipboard HTML of a copied web image.
namespace DownloadImageHtml {

// The src address of HTML that is one image element and nothing else: the fragment marked by
// StartFragment/EndFragment comments, or (as X11 browsers write it) the whole HTML after an
// optional leading <meta ...> and html/body wrappers. Empty when the HTML is anything else.
// *loneImage tells whether it was one image element (with or without a src).
QString loneImageAddress(const QString& html, bool* loneImage);

// The image address as the HTML meant it: trimmed, entities decoded.
QString decodeAddress(const QString& raw);

// The bytes of a "data:" address ("data:[type][;base64],payload"); false when it is not one
// or does not decode, or the payload is above maxBytes.
bool decodeDataUrl(const QString& address, qint64 maxBytes, QByteArray* bytes);

} // namespace DownloadImageHtml
