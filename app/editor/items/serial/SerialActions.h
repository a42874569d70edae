#pragma once

#include "editor/EditActions.h"
#include "editor/EditCtrlSizeCtrl.h"
#include "editor/items/serial/EmbeddedTextActions.h"
#include "editor/items/serial/SerialIndexAdjustWidget.h"
#include "editor/items/serial/SerialSytleLabel.h"
#include "widget/ArrowHeadComboBox.h"

#include <QColor>
#include <QComboBox>
#include <QCursor>
#include <QFont>
#include <QPointer>

#include <QAbstractButton>

class QTimer;
class TrigerGraphicEditManage;

// The numbered marker tool's option set. It owns the tool's next number: one more than the
// largest number of the default format on the canvas (and, with global numbering, at least the
// number kept across canvases), stepped with Z and X. Its other controls write the tool
// defaults.
class SerialActions : public EditActions
{
    Q_OBJECT
public:
    explicit SerialActions(QObject* parent);
    // The label controls belong to the bar as a QObject but live only as long as this panel.
    ~SerialActions() override;

    void refreshWidgets() override;
    const QCursor* cursor() const override;
    void setActionsBar(ActionsBar* bar, int layer) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Recomputes the next number on the next event-loop turn (many requests, one computation).
    void refresh();
    int nextIndex() const { return mNextIndex; }
    void adjustNextIndex(int delta);
    void setNextIndex(int n);
    // A new marker took n - 1.
    void takeNextIndexFrom(int n);
    // The number a new marker takes: the next number, or with global numbering a larger one that
    // another canvas has reached meanwhile.
    int indexForNewMarker();
    void recomputeNextIndex();
    // The number dialog: a new next number, or with global numbering a reset to the minimum.
    void openIndexDialog();
    // The ring colour of the outlined style follows the canvas under the pointer: true when it
    // changed (the cursor then needs rebuilding).
    bool updateAutoColour() const;
    QColor autoColour() const { return mAutoColour; }
    bool isCursorStale() const { return mCursorStale; }
    QComboBox* serialTypeBox() const { return mSerialType; }
    SerialSytleLabel* badge() const { return mBadge; }
    SerialIndexAdjustWidget* adjustWidget() const { return mAdjust; }
    EditCtrl::SizeCtrl* sizeCtrl() const { return mSize; }
    EmbeddedTextActions* embeddedTextActions() const { return mEmbedded; }
    QAbstractButton* guideLineButton() const { return mGuideLine; }
    ArrowHeadComboBox* arrowHeadBox() const { return mArrowHead; }

    static EditActions* create(QObject* parent);

public slots:
    void onSerialTypeChanged(int index);
    void onColorChanged(const QColor& color);
    void onStyleChanged(int style);
    void onSizeChanged(double size);
    void onGuideLineClicked(bool checked);
    void onEmbeddedTextFontChanged(const QFont& font);
    void onEmbeddedTextSizeFactorChanged(double factor);
    void onEmbeddedTextOutlineChanged(bool outline);
    void onArrowTypeChanged(int type);

private:
    TrigerGraphicEditManage* manage() const;
    void publish(int next, bool refreshCursor, bool byHand = false);
    // The larger of the cached and the stored global number; never below the minimum.
    int globalFloor();
    // After a stored default changed: a new cursor and a restyled focused marker.
    void announceChange();

    QTimer* mTimer = nullptr;
    int mNextIndex = 1;
    int mCachedGlobal = -1;
    int mSeenStored = -1;
    mutable QCursor mCursor;
    mutable bool mCursorStale = true;
    mutable QColor mAutoColour;
    QPointer<QComboBox> mSerialType;
    QPointer<SerialSytleLabel> mBadge;
    QPointer<SerialIndexAdjustWidget> mAdjust;
    QPointer<EditCtrl::SizeCtrl> mSize;
    QPointer<EmbeddedTextActions> mEmbedded;
    QPointer<QAbstractButton> mGuideLine;
    QPointer<ArrowHeadComboBox> mArrowHead;
};
