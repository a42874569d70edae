#pragma once

#include "editor/MarkConfigBase.h"

#include <QColor>

// The broken-line tool's defaults: "MarkBar.BrokenLine.*".
class MarkBrokenLineConfig : public MarkConfigBase
{
public:
    static constexpr double kDefaultPenWidth = 12.0;

    static MarkBrokenLineConfig& instance();

    QString name() const override { return QStringLiteral("BrokenLine"); }
    void registerConf() override;

    void setColor(const QColor& color);
    double usablePenWidth() const;
    // A head type the arrow-head boxes do not offer reads as none.
    static int usableHeadType(int type);

    QColor color = QColor(255, 15, 0);
    double penWidth = kDefaultPenWidth;
    int penStyle = 1;
    int straightCurveMode = 0;
    bool fill = false;
    int startArrowType = 0;
    int endArrowType = 0;
};
