#pragma once

#include "editor/MarkConfigBase.h"

#include <QColor>

// The arrow tool's defaults: "MarkBar.Arrow.*".
class MarkArrowConfig : public MarkConfigBase
{
public:
    static constexpr double kDefaultPenWidth = 12.0;
    static constexpr int kFirstLineShape = 1;
    static constexpr int kLastLineShape = 10;

    static MarkArrowConfig& instance();

    QString name() const override { return QStringLiteral("Arrow"); }
    void registerConf() override;

    void setColor(const QColor& color);
    double usablePenWidth() const;
    // A style no entry carries (a newer or hand-edited file) reads as the first style.
    static int usableLineShape(int shape);

    int lineShape = kFirstLineShape;
    QColor color = QColor(255, 15, 0);
    double penWidth = kDefaultPenWidth;
    int penStyle = 1;
};
