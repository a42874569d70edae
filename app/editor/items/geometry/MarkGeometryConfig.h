#pragma once

#include "editor/MarkConfigBase.h"

#include <QColor>

// The geometry tool's defaults: "MarkBar.Geometry.*".
class MarkGeometryConfig : public MarkConfigBase
{
public:
    static constexpr double kDefaultPenWidth = 12.0;

    static MarkGeometryConfig& instance();

    QString name() const override { return QStringLiteral("Geometry"); }
    void registerConf() override;

    // The colour rule of the tools that share the common colour.
    void setColor(const QColor& color);
    // The stored width when it is a usable one, else the default.
    double usablePenWidth() const;

    int pathMode = 2;
    double penWidth = kDefaultPenWidth;
    double rectRoundRadius = 0.0;
    int penStyle = 1;
    QColor color = QColor(255, 15, 0);
    bool filling = false;
};
