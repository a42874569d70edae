#pragma once

#include "platform/kits/JuxOcrTextLine.h"
#include "widget/JuxImageView.h"

#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

class QPainter;

// One block of an image translation result as the result view paints it: its outline in
// logical pixels of the image, the recognised lines and both texts, colours and text geometry.
struct ImageTranslateBlock
{
    QPolygonF polygon;
    QList<JuxOcr::TextLine> sourceLines;
    QString sourceText;
    QString translatedText;
    QColor foreground = Qt::black;
    QColor background = Qt::white;
    int textDirection = 0; // 1: vertical columns
    int textAlignment = 0; // 0 start, 1 centred, 2 end
    double averageLineThickness = 0;
    int fitSize = 0;
    int fontSize = 0;
    bool recognitionSucceeded = true;
    bool statusOk = true;
};

namespace ImageTranslateBlocks {

// The blocks of a result ("blocks", else "data"."blocks"); blocks without any outline point
// are dropped.
QList<ImageTranslateBlock> readBlocks(const QJsonObject& result);
ImageTranslateBlock readBlock(const QJsonObject& object);
// "box", else "points", else "rect", else "pt0".."pt3".
QPolygonF readPolygon(const QJsonObject& object);
// A colour name, or an array of red, green, blue and optional alpha; else the fallback.
QColor readColor(const QJsonValue& value, const QColor& fallback);

// What is painted: "Translation failed", the translation, or "Unable to recognize".
QString displayText(const ImageTranslateBlock& block);
// The service sent the source back unchanged: nothing to paint over.
bool isUnchanged(const ImageTranslateBlock& block);
// The frame the text is set in (shrunk by 1 on the left and right) and, when the corners give
// one, the transform from it to the scene; `mapped` tells which.
QRectF textFrame(const ImageTranslateBlock& block, QTransform* transform, bool* mapped);

// Paints the block's display text into its frame; horizontal text is laid out at `scale` times
// its size (a tile's resolution) and drawn scaled back.
void paintBlockText(QPainter* painter, const ImageTranslateBlock& block, double scale, const QFont& baseFont);

// Selectable character boxes of a text laid out in the block as it is painted.
void addLayoutCharacterBoxes(JuxImageView::TextSelectionData& selection, const ImageTranslateBlock& block,
                             int blockIndex, const QString& text, int fontSize, double scale, const QFont& baseFont);
// Character boxes of the recognised source lines; false when none was added.
bool addOcrLineCharacterBoxes(JuxImageView::TextSelectionData& selection, const ImageTranslateBlock& block,
                              int blockIndex);

} // namespace ImageTranslateBlocks
