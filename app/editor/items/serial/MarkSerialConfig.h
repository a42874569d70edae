#pragma once

#include "editor/MarkConfigBase.h"

#include <QColor>
#include <QFont>

// The numbered marker tool's defaults, "MarkBar.Serial.*".
class MarkSerialConfig : public MarkConfigBase
{
public:
    static MarkSerialConfig& instance();

    QString name() const override { return QStringLiteral("Serial"); }
    void registerConf() override;

    QColor currentColor() const;
    void setColor(const QColor& color);
    // The lowest number a marker of the default format gets.
    static int minimumIndex();

    QColor color = QColor(255, 15, 0);
    double penWidth = 16.0;
    int styleType = 0;
    QColor textColor = QColor(Qt::white);
    int serialType = 0;
    int arrowType = 12;
    int embeddedTextIndicate = 1;
    QFont embeddedTextFont;
    double embeddedTextSizeFactor = 0.6;
    bool embeddedTextOutline = true;
};
