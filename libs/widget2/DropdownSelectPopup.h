#pragma once

#include "widget2/BaseWidget.h"
#include "widget2/DropdownItem.h"
#include "widget2/DropdownSelect.h"
#include "widget2/GlyphPathCache.h"

#include <QElapsedTimer>
#include <QVector>

class QPropertyAnimation;

namespace JuxWidget2 {

// The list window a DropdownSelect opens: a frameless, translucent popup with rounded corners
// showing every row at once, below the field or above it when the space below is too small. It
// fades and slides in, follows mouse and keyboard (no wrap-around), marks selected options and
// reports an activated row by its index. Compact rows for the outlined field, comfortable ones
// for the filled and embedded fields.
class JUXWIDGET2_EXPORT DropdownSelectPopup : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(double revealProgress READ revealProgress WRITE setRevealProgress)
public:
    explicit DropdownSelectPopup(QWidget* parent = nullptr);
    ~DropdownSelectPopup() override;

    void setItems(const QVector<DropdownItem>& items, DropdownSelect::SelectMode mode, quint64 value);
    void setValue(quint64 value);
    // Takes effect at the next placement and paint.
    void setComfortable(bool comfortable);
    bool isComfortable() const { return mComfortable; }
    // Opens below or above the owner; nothing without an owner or an activatable row.
    void showFor(QWidget* owner, bool byKeyboard);
    double revealProgress() const { return mRevealProgressValue; }
    void setRevealProgress(double progress);
    bool opensUpward() const { return mOpensUpward; }
    int currentIndex() const { return mCurrentIndex; }
    bool isKeyboardNavigation() const { return mKeyboardNavigation; }

signals:
    void sigHidden();
    void sigItemActivated(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void onPixelRatioChanged() override;

private:
    QSize contentSize(double r, int minimumWidth) const;
    void reposition();
    QRectF itemRect(int index, double r) const;
    int indexAt(QPointF pos, double r) const;
    int nextActivatable(int start, int step) const;
    void activate(int index);
    void closeAnimated(bool restoreFocus);
    void startReveal();
    void onRevealFinished();
    void restoreOwnerFocus();
    double rowHeight(int index) const;
    double margin() const;
    double rowShift(double r) const;

    QVector<DropdownItem> mItems;
    QPropertyAnimation* mRevealAnimation;
    QElapsedTimer mHiddenTimer;
    DropdownSelect::SelectMode mMode = DropdownSelect::Single;
    quint64 mCurrentValue = 0;
    QWidget* mOwner = nullptr;
    int mHoveredIndex = -1;
    int mCurrentIndex = -1;
    int mPressedIndex = -1;
    double mRevealProgressValue = 1.0;
    bool mOpensUpward = false;
    bool mKeyboardNavigation = false;
    bool mComfortable = false;
    bool mClosing = false;
    bool mRestoreFocusOnClose = false;
    int mPendingActivation = -1;
    Internal::GlyphPathCache mCheckMark;
};

} // namespace JuxWidget2
