#pragma once

#include "desktopbar/DesktopBarAction.h"

#include <QFrame>
#include <QPoint>

#include <memory>

class HandleDragGesture;
class JuxStyledComboBox;
class QHBoxLayout;
class QLabel;

// One row of the button customisation dialog: a drag handle, the button's icon and name, and a
// drop-down saying where the button is shown. Dragging the handle is reported to the dialog,
// which moves the rows.
class ToolBallActionItemWidget : public QFrame
{
    Q_OBJECT
public:
    // Also the drop-down's item index.
    enum VisibilityMode
    {
        AlwaysShow = 0,
        MoreTools = 1,
        AlwaysHide = 2,
    };
    Q_ENUM(VisibilityMode)

    ToolBallActionItemWidget(const DesktopBarAction& action, double pixelRatio, QWidget* parent);
    ~ToolBallActionItemWidget() override;

    const DesktopBarAction& action() const { return mAction; }
    int visibilityMode() const;
    void setVisibilityMode(int mode);
    bool isDragging() const;
    // Forgets a press or drag under way without reporting it (the dialog ends the drag itself).
    void abandonDrag();
    QLabel* handleIcon() const { return mHandleIcon; }
    JuxStyledComboBox* visibilityCombo() const { return mVisibilityCombo; }

signals:
    void sigDragStarted(ToolBallActionItemWidget* widget);
    void sigDragging(ToolBallActionItemWidget* widget, QPoint globalPos);
    void sigDragFinished(ToolBallActionItemWidget* widget);
    void sigVisibilityModeChanged(ToolBallActionItemWidget* widget,
                                  ToolBallActionItemWidget::VisibilityMode mode);

public slots:
    void onVisibilityModeChanged(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int scaled(double value) const { return int(mPixelRatio * value); }

    DesktopBarAction mAction;
    double mPixelRatio = 1.0;
    QHBoxLayout* mLayout = nullptr;
    QLabel* mHandleIcon = nullptr;
    QLabel* mActionIcon = nullptr;
    QLabel* mNameLabel = nullptr;
    JuxStyledComboBox* mVisibilityCombo = nullptr;
    std::unique_ptr<HandleDragGesture> mGesture;
};
