#pragma once

#include <QJsonDocument>
#include <QRectF>

// The screenshot's QR codes that lie wholly inside an area, with their corners relative to the
// area's top-left. Entries whose "posList" holds fewer than eight numbers are skipped; the
// longer of the two lists is cut to the shorter. Empty when nothing is left.
QJsonDocument codesInsideArea(const QJsonDocument& codes, const QRectF& area);

// The screenshot's own code result ({"codes": [{"text", "points": four [x, y]}]}) as the
// "textList"/"posList" document; a document already in that form is returned as it is.
QJsonDocument codeListDocument(const QJsonDocument& shotCodes);
