#pragma once

#include "platform/kits/VelmoIconGlobal.h"

#include <QColor>
#include <QFrame>

// A frame that paints one icon-font glyph centred at its icon size, in the icon colour when valid,
// else the palette's window text (a style sheet's "color").
class VELMOICON_EXPORT JuxIconLabel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int iconSize READ iconSize WRITE setIconSize)
    Q_PROPERTY(int padding READ padding WRITE setPadding)
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor)
public:
    explicit JuxIconLabel(QWidget* parent = nullptr);

    QChar iconChar() const { return mGlyph; }
    void setIconChar(const QChar& glyph);
    int iconSize() const { return mIconSize; }
    void setIconSize(int pixels);
    int padding() const { return mPadding; }
    void setPadding(int pixels);
    QColor iconColor() const { return mIconColor; }
    void setIconColor(const QColor& colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QChar mGlyph;
    int mIconSize = 16;
    int mPadding = 4;
    QColor mIconColor;
};
