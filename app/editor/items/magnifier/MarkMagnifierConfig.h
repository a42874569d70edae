#pragma once

#include "editor/MarkConfigBase.h"

#include <QColor>
#include <QPen>

// The magnifier tool's defaults: "MarkBar.Magnifier.*".
class MarkMagnifierConfig : public MarkConfigBase
{
public:
    static constexpr double kDefaultPenWidth = 2.0;
    static constexpr double kMinMagnification = 1.0;
    static constexpr double kMaxMagnification = 8.0;

    static MarkMagnifierConfig& instance();

    QString name() const override { return QStringLiteral("Magnifier"); }
    void registerConf() override;

    // The colour rule of the tools that share the common colour.
    void setColor(const QColor& color);
    // The outline pen of source, display and link.
    QPen magnifierPen() const;
    // The stored magnification held to 1..8.
    double usableMagnification() const;

    double penWidth = kDefaultPenWidth;
    int pathMode = 3;
    double rectRoundRadius = 0.0;
    bool eraserMark = true;
    bool showShadow = false;
    QColor strokeColor = QColor(255, 15, 0, 255);
    double magnification = 1.5;
    int zoomType = 1;
    int linkType = 0;
};
