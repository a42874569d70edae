#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QAbstractButton>
#include <QColor>
#include <QPainterPath>

class QMenu;
class QStyleOption;

// A flat button showing an icon-font glyph and an optional title, centred as one group, sized by
// the pixel ratio (icon 16, gap 2, paddings 8, title 14 pt). Glyphs of the icon table are painted
// as outlines, optionally stroked; other characters as text. "popupActive" is true while a child
// menu of the button is open, so the style sheet keeps its hover look.
class JUXWIDGET_EXPORT JuxFlatButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(bool primary READ isPrimary WRITE setPrimary)
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor)
    Q_PROPERTY(QColor hoverIconColor READ hoverIconColor WRITE setHoverIconColor)
    Q_PROPERTY(QColor pressedIconColor READ pressedIconColor WRITE setPressedIconColor)
    Q_PROPERTY(double iconStrokeWidth READ iconStrokeWidth WRITE setIconStrokeWidth)
public:
    explicit JuxFlatButton(QWidget* parent = nullptr);
    JuxFlatButton(const QChar& glyph, const QString& title, QWidget* parent = nullptr);

    QChar iconChar() const { return mGlyph; }
    void setIconChar(const QChar& glyph);
    QString title() const { return text(); }
    void setTitle(const QString& title);
    // Hidden, the button shows its glyph alone and tells its title as its tooltip (a row too
    // narrow for every title).
    void setTitleShown(bool shown);
    bool isTitleShown() const { return mTitleShown; }
    // The size the button asks for with its title shown.
    QSize fullSizeHint() const;
    QColor iconColor() const { return mIconColor; }
    void setIconColor(const QColor& colour);
    QColor hoverIconColor() const { return mHoverIconColor; }
    void setHoverIconColor(const QColor& colour);
    QColor pressedIconColor() const { return mPressedIconColor; }
    void setPressedIconColor(const QColor& colour);
    double iconStrokeWidth() const { return mIconStrokeWidth; }
    void setIconStrokeWidth(double width);
    bool isPrimary() const { return mPrimary; }
    void setPrimary(bool primary);
    double pixelRatio() const;
    // 0 or less: the ratio of the button's window.
    void setPixelRatio(double ratio);

    int iconSize() const { return mIconSize; }
    int iconTitleSpacing() const { return mSpacing; }
    int horizontalPadding() const { return mHorizontalPadding; }
    int verticalPadding() const { return mVerticalPadding; }
    // The path painted for the glyph (empty for glyphs drawn as text), rebuilt on demand.
    QPainterPath iconPath();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyFixedMetrics();
    QString shownTitle() const;
    int contentWidth(const QFontMetrics& metrics) const;
    QColor currentIconColor(const QStyleOption& option) const;
    void setPopupActive(bool active);
    bool hasVisibleChildPopupMenu() const;
    void watchChildPopupMenus();
    void watchPopupMenu(QMenu* menu);
    void clearPointerState();

    QChar mGlyph;
    QPainterPath mIconPath;
    int mCachedPathSize = -1;
    int mIconSize = 0;
    int mSpacing = 0;
    int mHorizontalPadding = 0;
    int mVerticalPadding = 0;
    int mFixedHeight = 0;
    double mPixelRatio = -1.0;
    bool mApplyingMetrics = false;
    bool mPrimary = false;
    bool mTitleShown = true;
    bool mTitleTip = false;
    QColor mIconColor;
    QColor mHoverIconColor;
    QColor mPressedIconColor;
    double mIconStrokeWidth = 0;
};
