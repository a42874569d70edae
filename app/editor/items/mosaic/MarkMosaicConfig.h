#pragma once

#include "editor/MarkConfigBase.h"

#include <QPen>

// The mosaic tool's defaults: "MarkBar.Mosaic.*".
class MarkMosaicConfig : public MarkConfigBase
{
public:
    static constexpr double kDefaultPenWidth = 12.0;
    // The panel's upper bounds; a saved map asking for more is held to them.
    static constexpr double kMaxMosaicStrength = 28.0;
    static constexpr double kMaxBlurStrength = 50.0;
    enum MosaicMode
    {
        Mosaic = 0,
        Blur = 1,
        SmartErase = 2,
    };
    enum PathMode
    {
        Stroke = 1,
        Rectangle = 2,
    };

    static MarkMosaicConfig& instance();

    QString name() const override { return QStringLiteral("Mosaic"); }
    void registerConf() override;

    double usablePenWidth() const;
    // White, solid, the width, round cap and join.
    QPen mosaicPen() const;

    int pathMode = Stroke;
    double penWidth = kDefaultPenWidth;
    int mosaicMode = Mosaic;
    double mosaicStrength = 5.0;
    double blurStrength = 10.0;
    double rectRoundRadius = 0.0;
};
