#pragma once

#include <QByteArray>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVariantMap>

// One comment on a line segment: its text and the glyph and box paths, placed on the segment's
// centre and turned with it (kept upright).
struct EmbedTextPath
{
    int id = 0;
    QString text;
    QPainterPath boxPath;
    QPainterPath glyphPath;
    QPointF centre;
    double angle = 0;
    bool follow = true;

    // Texts on segments turned past these angles are turned over, so that they stay upright.
    static bool isUpsideDown(double angle) { return angle > 95 && angle < 265; }

    void rebuild(const QFont& font);
    void moveTo(const QPointF& newCentre, double newAngle);
    // The rotation the text is drawn with (degrees, QLineF convention).
    double drawnRotation() const;

    QVariantMap toMap() const;
    QByteArray toBytes() const;
    // False for a map that is no comment (no integer "id").
    static bool fromMap(const QVariantMap& map, EmbedTextPath* out);
};
