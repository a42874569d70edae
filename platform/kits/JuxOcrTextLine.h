#pragma once

#include "platform/kits/JuxOcrTextBox.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace JuxOcr {

// One recognised line: its characters, its (possibly turned) box and, per character, the left
// edge, middle and right edge along the line in the box's own x coordinate.
struct VELMOPLATFORMKITS_EXPORT TextLine
{
    QString text;
    TextBox box;
    QList<float> charLefts;
    QList<float> charCenters;
    QList<float> charRights;
    bool vertical = false;

    int characterCount() const { return charCenters.size(); }
    // The per-character lists and the text agree in length.
    bool isConsistent() const;
    bool operator==(const TextLine& other) const;

    // Every coordinate times the factor.
    void scaleCoordinates(double factor);

    // The JSON form kept in translation results: "text", "box" (the four corners as [x, y]),
    // "leftPos", "centerPos", "rightPos" (numbers) and "vertical".
    QJsonObject toJson() const;
    // Reads that form back; members that are missing or of another type read as empty, a box
    // of other than four points as no box.
    static TextLine fromJson(const QJsonObject& object);
};

} // namespace JuxOcr
