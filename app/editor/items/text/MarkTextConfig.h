#pragma once

#include "editor/MarkConfigBase.h"

#include <QColor>
#include <QString>

// The text tool's defaults, "MarkBar.Text.*". New text boxes take them; a box given the focus by
// a click writes its style back.
class MarkTextConfig : public MarkConfigBase
{
public:
    static constexpr double kDefaultSize = 30.0;
    static constexpr double kMaxSize = 100.0;
    static constexpr double kMinSize = 5.0;
    static constexpr double kMaxOutlineSize = 50.0;
    static constexpr double kMaxPadding = 50.0;
    static constexpr double kMaxRounded = 30.0;

    static MarkTextConfig& instance();

    QString name() const override { return QStringLiteral("Text"); }
    void registerConf() override;

    QColor currentColor() const;
    // The shared colour while all tools share it, else the text tool's own.
    void setColor(const QColor& color);

    bool bold = true;
    bool italic = false;
    QString family;
    double size = kDefaultSize;
    bool outline = true;
    QColor outlineColor = QColor(Qt::white);
    double outlineSize = 10.0;
    bool background = false;
    QColor backgroundColor = QColor(Qt::white);
    double backgroundRounded = 5.0;
    double backgroundOpacity = 100.0;
    double backgroundPadding = 10.0;
    QColor backgroundCustomColor = QColor(Qt::white);
    QColor color = QColor(255, 15, 0);
};

// A font size as the size box shows it: a whole number without decimals, else two decimals.
QString formatFontSize(double size);
