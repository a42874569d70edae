#pragma once

#include "editor/MarkConfigBase.h"

// The eraser tool's defaults: "MarkBar.Eraser.*".
class MarkEraserConfig : public MarkConfigBase
{
public:
    static constexpr double kDefaultPenWidth = 12.0;
    enum PathMode
    {
        FreeHand = 1,
        Rectangle = 2,
    };

    static MarkEraserConfig& instance();

    QString name() const override { return QStringLiteral("Eraser"); }
    void registerConf() override;

    double usablePenWidth() const;

    int pathMode = FreeHand;
    double penWidth = kDefaultPenWidth;
    double rectRoundRadius = 0.0;
};
