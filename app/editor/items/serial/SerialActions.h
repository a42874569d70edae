#pragma once

#include "editor/EditActions.h"

#include <QComboBox>
#include <QCursor>
#include <QPointer>
#include <QPushButton>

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
    bool isCursorStale() const { return mCursorStale; }
    QComboBox* serialTypeBox() const { return mSerialType; }
    QPushButton* numberButton() const { return mNumberButton; }

    static EditActions* create(QObject* parent);

public slots:
    void onSerialTypeChanged(int index);
    void onColorChanged(const QColor& color);

private:
    TrigerGraphicEditManage* manage() const;
    void publish(int next, bool refreshCursor, bool byHand = false);
    // The larger of the cached and the stored global number; never below the minimum.
    int globalFloor();

    QTimer* mTimer = nullptr;
    int mNextIndex = 1;
    int mCachedGlobal = -1;
    int mSeenStored = -1;
    mutable QCursor mCursor;
    mutable bool mCursorStale = true;
    QPointer<QComboBox> mSerialType;
    QPointer<QPushButton> mNumberButton;
};
