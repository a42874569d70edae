#pragma once

#include "widget2/BaseWidget.h"

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace JuxWidget2 {

class IconButton;

// The optional header strip of a folder tree: the section title with the folder count, an expand
// arrow that fades in on hover and an add button that fades in while the pointer or the focus is
// on the strip. Input only asks the owner to switch (sigExpandedChanged); the owner decides and
// calls setExpanded.
class JUXWIDGET2_EXPORT JuxFolderTreeSectionLabel : public BaseWidget
{
    Q_OBJECT
public:
    explicit JuxFolderTreeSectionLabel(QWidget* parent = nullptr);
    ~JuxFolderTreeSectionLabel() override;

    void setExpanded(bool expanded);
    bool isExpanded() const { return mExpanded; }
    void setText(const QString& text);
    QString text() const { return mTitle; }
    void setCount(int count);
    int count() const { return mCount; }

    double headerHoverProgress() const { return mHeaderHoverProgress; }
    void setHeaderHoverProgress(double progress);
    double arrowAngle() const { return mArrowAngle; }
    void setArrowAngle(double angle);
    // For tests: the clickable title area and the add button.
    QRectF headerRect() const;
    IconButton* addButton() const { return mAddButton; }
    bool isAddButtonWanted() const { return mAddButtonShown; }

    QSize sizeHint() const override;

signals:
    // A request to switch to the given state.
    void sigExpandedChanged(bool expanded);
    void sigAddRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;

private:
    QFont titleFont() const;
    QString countText() const { return QStringLiteral("(%1)").arg(mCount); }
    void setHeaderHovered(bool hovered);
    void updateAddButton();
    void updateAddButtonLater();
    void updateAccessibleName();

    IconButton* mAddButton;
    QGraphicsOpacityEffect* mOpacityEffect;
    QVariantAnimation* mButtonFade;
    QVariantAnimation* mHoverFade;
    QVariantAnimation* mArrowTurn;
    QString mTitle;
    int mCount = 0;
    double mHeaderHoverProgress = 0.0;
    double mArrowAngle = 90.0;
    bool mExpanded = true;
    bool mAddButtonShown = false;
    bool mHeaderHovered = false;
    bool mFocusVisible = false;
    bool mPressed = false;
};

} // namespace JuxWidget2
