#pragma once

#include "editor/MarkConfigBase.h"

#include <QPen>

// The auto mosaic tool's defaults: "MarkBar.AutoMosaic.*".
class MarkAutoMosaicConfig : public MarkConfigBase
{
public:
    static MarkAutoMosaicConfig& instance();

    QString name() const override { return QStringLiteral("AutoMosaic"); }
    void registerConf() override;

    // 0 mosaic, 1 blur; any other stored value counts as mosaic.
    int usableMode() const { return (mosaicMode == 0 || mosaicMode == 1) ? mosaicMode : 0; }
    // White, width 1, solid, round cap and join.
    static QPen regionPen();

    int mosaicMode = 0;
    double mosaicStrength = 5.0;
    double blurStrength = 10.0;
    bool syncEnabled = true;
};
