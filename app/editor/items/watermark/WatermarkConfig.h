#pragma once

#include "editor/MarkConfigBase.h"

#include <QColor>
#include <QString>

// The watermark's settings, "MarkBar.Watermark.*"; the one watermark of a canvas mirrors them.
class WatermarkConfig : public MarkConfigBase
{
public:
    // What the style panel offers; stored or loaded values are kept inside these bounds when
    // drawn so that a tile stays small.
    static constexpr double kMinFontSize = 1.0;
    static constexpr double kMaxFontSize = 200.0;
    static constexpr double kMaxGap = 100.0;

    static WatermarkConfig& instance();

    QString name() const override { return QStringLiteral("Watermark"); }
    void registerConf() override;

    // The colour in use: the shared one while all tools share it.
    QColor currentColor() const;
    void setColor(const QColor& color);

    QString text;
    QColor color = QColor(255, 15, 0);
    double opacity = 30.0;
    double fontSize = 18.0;
    double angle = 315.0;
    double gap = 20.0;
    QString fontFamily;
    int position = 0;
    bool outline = false;
};
