#pragma once

#include "widget2/BaseWidget.h"
#include "widget2/DropdownItem.h"

#include <QVector>

namespace JuxWidget2 {

class FloatingPanelTransition;

// The floating card a Multi drop-down field shows when the cursor rests on it with two or more
// options selected: one chip per selected option, wrapped into rows, with a pointer arrow towards
// the field. It prefers the space above the field and never takes focus or mouse input.
class JUXWIDGET2_EXPORT DropdownSelectPreview : public BaseWidget
{
public:
    struct PreviewChip
    {
        QString text;
        QRectF rect;
    };

    explicit DropdownSelectPreview(QWidget* parent = nullptr);
    ~DropdownSelectPreview() override;

    // With a null owner or fewer than 2 items the preview only hides.
    void showFor(QWidget* owner, const QVector<DropdownItem>& items);
    // Hides without the fade-out.
    void hideImmediately();

    const QVector<PreviewChip>& chips() const { return mChips; }
    QRectF bodyRect() const { return mBodyRect; }
    QRectF arrowRect() const { return mArrowRect; }
    bool isPlacedAbove() const { return mPlacedAbove; }
    FloatingPanelTransition* transition() const { return mTransition; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void onPixelRatioChanged() override;

private:
    void relayout();

    QVector<DropdownItem> mItems;
    QVector<PreviewChip> mChips;
    QWidget* mOwner = nullptr;
    FloatingPanelTransition* mTransition;
    QRectF mBodyRect;
    QRectF mArrowRect;
    bool mPlacedAbove = true;
    bool mFadeOnHide = true;
};

} // namespace JuxWidget2
