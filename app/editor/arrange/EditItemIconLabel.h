#pragma once

#include "platform/kits/JuxIconLabel.h"

#include <QPoint>

class QMimeData;

// One draggable annotation tool of the tool-bar dialog. A drag carries the kind name as
// "application/x-edititem" (UTF-8) and as text. A press within 100 ms of the last drag's end is
// ignored, so a bounce of the button starts no second drag.
class EditItemIconLabel : public JuxIconLabel
{
    Q_OBJECT
public:
    static constexpr const char* kMimeType = "application/x-edititem";
    // Longer names come from no kind of ours.
    static constexpr int kMaxNameBytes = 64;

    explicit EditItemIconLabel(QWidget* parent);

    QString editItemName() const { return mEditItemName; }
    void setEditItemName(const QString& name) { mEditItemName = name; }
    void startDrag();

    static QMimeData* createMimeData(const QString& name);
    // The kind name of a drop, or empty when the data is not ours or the name is not a
    // registered kind.
    static QString droppedName(const QMimeData* mime);
    // Whether a press now would be a bounce of the last drag.
    static bool inBounceGuard();

signals:
    void sigDragStarted(EditItemIconLabel* label);
    void sigDragFinished(EditItemIconLabel* label);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString mEditItemName;
    QPoint mPressPos;
    bool mDragging = false;
    bool mPressed = false;
};
