#pragma once

#include <QString>

class QRCodeResult;

// The text of the code nearest the image's top, the leftmost of those; on a full tie the one
// found first. Empty when there is no code.
QString FirstQRCodeText(const QRCodeResult& result);
