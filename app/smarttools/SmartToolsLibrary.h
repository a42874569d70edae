#pragma once

#include "smarttools/objdet/DetectedRegion.h"

#include <QImage>
#include <QPair>
#include <QRect>
#include <QString>
#include <QVector>

#include <vector>

// The program's way into the smart tools' engines (VelmoSmartTools), which bring OpenCV and ONNX
// Runtime with them and are therefore loaded at their first use rather than at the start. When the
// library cannot be loaded, each call answers as its engine does on failure (OnDemandLibrary has
// logged why).
class SmartToolsLibrary
{
public:
    // The inpainting entry in `mode` (0 synthesis, 1 network, 2 either): a null image when the
    // library is missing or the input is unusable.
    static QImage inpaintImage(const QImage& image, const QImage& mask, int mode);
    // The shielded-rectangle detection on `image`, leaving out `shielded`: empty when the
    // library is missing.
    static std::vector<DetectedRegion> detectRegions(const QImage& image, const QVector<QRect>& shielded);
    // The telephone numbers of every region in the text (character ranges, both ends included):
    // empty when the library is missing.
    static QVector<QPair<int, int>> findPhoneNumbers(const QString& text);
};
