#pragma once

#include "editor/MarkConfigBase.h"

#include <QColor>

// The spotlight tool's defaults: "MarkBar.HighLight.*".
class MarkHighLightConfig : public MarkConfigBase
{
public:
    static MarkHighLightConfig& instance();

    QString name() const override { return QStringLiteral("HighLight"); }
    void registerConf() override;

    void setStrokeColor(const QColor& color);
    // A sharp rectangle as the tool default draws mask and outline without smoothing.
    bool isSmooth() const { return !(pathMode == 2 && rectRoundRadius == 0.0); }

    int pathMode = 2;
    double rectRoundRadius = 0.0;
    double opacity = 70.0;
    bool stroke = false;
    double strokeWidth = 6.0;
    QColor strokeColor = QColor(255, 15, 0);
};
