#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/SemanticTheme.h"

#include <QChar>
#include <QColor>
#include <QJsonObject>
#include <QPainterPath>
#include <QString>

// The vocabularies of the vector scene files: colour tokens, icon names, font styles and
// alignments, and the shapes that a node's keys describe.
class VELMOTUTORIAL_EXPORT SceneFormat
{
public:
    // The glyph of an "icon" name, or a null QChar.
    static QChar iconForName(const QString& name);
    // The glyph that stands for a whole text value, or a null QChar.
    static QChar iconForText(const QString& value);

    // QFont weight of a "style" text.
    static int fontWeight(const QString& style);
    static bool isItalic(const QString& style);
    // Qt::Alignment flags of the "align" and "vertical" texts.
    static int alignment(const QString& horizontal, const QString& vertical);

    // The colour of a paint object: a known token takes the theme's colour (with the stored
    // alpha, unless it is a "-soft" token); anything else keeps the stored colour.
    static QColor resolveColor(const QJsonObject& paint, const JuxWidget2::SemanticTheme& theme);
    // The colour stored in a paint object's "color" array; transparent for an empty object.
    static QColor storedColor(const QJsonObject& paint);

    // The arc or ring of an "arc" object in the unit square; empty for an empty object.
    static QPainterPath arcPath(const QJsonObject& arc);

    // A finite number of a JSON value, 0 for anything else; keeps absurd values from
    // overflowing later arithmetic.
    static double number(const QJsonValue& value);
};
