#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The translation result kept by pins: its block geometry in logical pixels of the image.
namespace TranslateResultJson {

// Members the request's blocks decide in a merged reply block: outlines, lines, line thickness.
bool isGeometryKey(const QString& key);

// The block array of a result: "blocks", or "data"."blocks" when that is empty.
QJsonArray resultBlocks(const QJsonObject& result, bool* fromData = nullptr);

// Points ([x, y, ...]) with x and y times the factor; other elements kept.
QJsonArray scalePointArray(const QJsonArray& points, double factor);
// Each entry of the array member as its number (0 for a non-number) times the factor.
void scaleNumberArray(QJsonObject& object, const QString& key, double factor);
// Every geometry member of a block ("box", "points", "rect", "pt0".."pt3",
// "averageLineThickness", the lines' boxes and positions) times the factor.
void scaleBlockGeometry(QJsonObject& block, double factor);
// A result whose "coordinateSpace" is not "logical" has its geometry divided by the image's
// ratio (at least 1) and is marked "logical".
void convertResultToLogical(QJsonObject& result, double imageDevicePixelRatio);

} // namespace TranslateResultJson
