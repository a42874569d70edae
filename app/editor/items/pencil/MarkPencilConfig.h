#pragma once

#include "editor/MarkConfigBase.h"

#include <QColor>

// The pencil tool's defaults: "MarkBar.Pencil.*".
class MarkPencilConfig : public MarkConfigBase
{
public:
    static constexpr double kDefaultPenWidth = 16.0;

    static MarkPencilConfig& instance();

    QString name() const override { return QStringLiteral("Pencil"); }
    void registerConf() override;

    // The colour rule of the tools that share the common colour.
    void setColor(const QColor& color);
    double usablePenWidth() const;

    QColor color = QColor(255, 15, 0);
    double penWidth = kDefaultPenWidth;
    int penStyle = 1;
};
