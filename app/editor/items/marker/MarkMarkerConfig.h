#pragma once

#include "editor/MarkConfigBase.h"

#include <QColor>
#include <QPen>

// The highlighter tool's defaults: "MarkBar.Marker.*". Its colour is its own, never the common one.
class MarkMarkerConfig : public MarkConfigBase
{
public:
    static constexpr double kDefaultPenWidth = 12.0;
    // How much of a "Translucent" stroke's alpha stays.
    static constexpr double kTranslucencyFactor = 0.5;
    enum PathMode
    {
        Rectangle = 2,
        Ellipse = 3,
        Stroke = 5,
    };
    enum BlendMode
    {
        Multiply = 0,
        Translucent = 1,
    };

    static MarkMarkerConfig& instance();

    QString name() const override { return QStringLiteral("Marker"); }
    void registerConf() override;

    double usablePenWidth() const;
    // Solid colour, the width, round cap and join.
    QPen markerPen() const;

    double rectRoundRadius = 0.0;
    double penWidth = kDefaultPenWidth;
    int pathMode = Stroke;
    int blendMode = Multiply;
    QColor color = QColor(255, 255, 0, 255);
};
