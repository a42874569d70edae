#pragma once

#include "tutorial/engine/SceneFlatOutline.h"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>

#include <memory>

class SceneTextLayout;

// One prepared node of a vector scene layer.
struct MotionGraphicNode
{
    QJsonObject json; // the scene's object, "children" rewritten to node-table indices
    QString name;
    QString type; // empty until prepared
    // Read from the scene once at preparation, so that painting compares no strings.
    enum class StrokeAlign { None, Inside, Center, Outside };
    bool isText = false;
    bool isEllipse = false;
    bool hasFillPaths = false;
    StrokeAlign strokeAlign = StrokeAlign::None;
    QString text; // translated; empty for icon texts and non-text nodes
    QChar icon;
    QFont font;
    QColor fill;
    QColor stroke;
    QRectF rect;
    QRectF layoutRect; // rect, grown or moved to fit measured texts
    QTransform matrix; // linear part only
    QVector<int> children;
    double opacity = 1.0;
    double radius = 0.0;
    double strokeWidth = 0.0;
    int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool clip = false;
    bool multiply = false;
    QPixmap vectorCache;
    // The text's layout, kept between frames; made on the first paint.
    mutable std::shared_ptr<SceneTextLayout> textLayout;
    mutable SceneFlatOutline outline; // the filled shape, kept between frames
    QPainterPath textPath;            // only for texts with a visible stroke
    QPainterPath arcPath;             // in the unit square
    double rotationPeriod = 0.0;
};
