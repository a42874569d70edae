#pragma once

#include "platform/kits/VelmoIconGlobal.h"

#include <QAbstractButton>
#include <QColor>

// A flat button that paints one icon-font glyph centred at its icon size. The glyph takes, in
// this order, the pressed colour while down, the checked colour while checked, the hover colour
// under the mouse and the icon colour, each when valid, else the palette's button text (which a
// style sheet's "color" sets). A code point that the icon font lacks is drawn as a character of
// the button's font. Style sheets set the properties with "qproperty-" rules. A button with no
// accessible name of its own is named by its tooltip: the glyph says nothing to a screen reader.
class VELMOICON_EXPORT JuxIconButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(int iconSize READ iconSize WRITE setIconSize)
    Q_PROPERTY(int padding READ padding WRITE setPadding)
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(QColor pressedColor READ pressedColor WRITE setPressedColor)
    Q_PROPERTY(QColor checkedColor READ checkedColor WRITE setCheckedColor)
public:
    explicit JuxIconButton(QWidget* parent = nullptr);

    QChar iconChar() const { return mGlyph; }
    void setIconChar(const QChar& glyph);
    int iconSize() const { return mIconSize; }
    void setIconSize(int pixels);
    int padding() const { return mPadding; }
    void setPadding(int pixels);
    QColor iconColor() const { return mIconColor; }
    void setIconColor(const QColor& colour);
    QColor hoverColor() const { return mHoverColor; }
    void setHoverColor(const QColor& colour);
    QColor pressedColor() const { return mPressedColor; }
    void setPressedColor(const QColor& colour);
    QColor checkedColor() const { return mCheckedColor; }
    void setCheckedColor(const QColor& colour);

    // The colour the glyph is painted in now.
    QColor currentColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QChar mGlyph;
    int mIconSize = 16;
    int mPadding = 4;
    QColor mIconColor;
    QColor mHoverColor;
    QColor mPressedColor;
    QColor mCheckedColor;
    // The accessible name last taken from the tooltip; a name set otherwise is kept.
    QString mNameFromTip;
};
