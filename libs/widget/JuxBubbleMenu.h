#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <QWidget>

class QAction;
class QPushButton;

struct JuxBubbleMenuItem
{
    QAction* action = nullptr;
    QRect rect;
    bool selected = false;
};

// A dark speech-bubble popup with a row of large icon-and-text items beside an anchor rectangle,
// a round close button and an optional sub-menu above or below the row. It triggers its actions
// without closing, closes on a press outside it and deletes itself on close.
class JUXWIDGET_EXPORT JuxBubbleMenu : public QWidget
{
    Q_OBJECT
public:
    explicit JuxBubbleMenu(QWidget* parent = nullptr);
    ~JuxBubbleMenu() override;

    void addAction(QAction* action);
    void setSubMenu(QWidget* subMenu);
    void setActionSelected(QAction* action, bool selected);
    void popup(const QRect& anchor, const QRect& bounds);
    int iconSize() const { return mIconSize; }
    double pixelRatio() const { return mPixelRatio; }

    bool isArrowDown() const { return mArrowDown; }
    QRect bubbleRect() const { return mBubbleRect; }
    QPoint bodyOffset() const { return mBodyOffset; }
    double arrowX() const { return mArrowX; }
    QRect itemRect(int index) const;
    QPushButton* closeButton() const { return mCloseButton; }

signals:
    void closeButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int scaled(int metric) const { return static_cast<int>(metric * mPixelRatio); }
    int itemAt(const QPoint& pos) const;
    int subMenuHeight() const;
    QSize subMenuSize() const;
    void computeItemWidths();
    void placeBody();
    void applyPlainGeometry();
    void layoutItems();
    void placeCloseButton();
    void layoutWithSubMenu();
    QPainterPath outline() const;

    QList<JuxBubbleMenuItem*> mItems;
    QVector<int> mItemWidths;
    QPointer<QWidget> mSubMenu;
    QRect mAnchor;
    QRect mBounds;
    bool mArrowDown = true;
    double mPixelRatio = 1.0;
    int mItemCornerRadius = 10;
    int mIconTopMargin = 8;
    int mIconTextSpacing = 0;
    int mTextBottomMargin = 0;
    int mFontSize = 12;
    int mMinItemWidth = 62;
    int mItemHeight = 62;
    int mIconSize = 20;
    int mItemSpacing = 0;
    int mItemHorizontalPadding = 6;
    int mMenuPadding = 6;
    int mBorderRadius = 16;
    int mArrowWidth = 9;
    int mArrowHeight = 9;
    int mSubMenuSpacing = 8;
    QRect mBubbleRect;
    QPoint mBodyOffset;
    double mArrowX = 0;
    int mHoveredIndex = -1;
    int mPressedIndex = -1;
    QPushButton* mCloseButton = nullptr;
    QColor mBackgroundColor{50, 50, 50, 255};
    QColor mBorderColor{80, 80, 80, 180};
    QColor mTextColor = Qt::white;
    QColor mHoverColor{120, 120, 120, 50};
};
