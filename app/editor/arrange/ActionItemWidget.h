#pragma once

#include <QFrame>
#include <QPoint>

#include <memory>

class HandleDragGesture;
class JuxIconLabel;
class JuxStyledComboBox;
class QHBoxLayout;
class QLabel;
struct BtnActionInfo;

// One row of the feature-area dialog: a drag handle, the button's glyph and text, and where the
// button stands (on the bar, in the "More" menu, nowhere). Drags of the handle are reported to
// the dialog, which moves the rows.
class ActionItemWidget : public QFrame
{
    Q_OBJECT
public:
    enum VisibilityMode
    {
        AlwaysShow = 0,
        InMoreMenu = 1,
        AlwaysHide = 2,
    };
    Q_ENUM(VisibilityMode)

    ActionItemWidget(BtnActionInfo* info, double pixelRatio, QWidget* parent);
    ~ActionItemWidget() override;

    BtnActionInfo* info() const { return mInfo; }
    VisibilityMode visibilityMode() const;
    void setVisibilityMode(VisibilityMode mode);
    JuxStyledComboBox* visibilityCombo() const { return mVisibilityCombo; }
    QWidget* handle() const;

    // The combo index of an area code: anything unknown shows as "Always Show".
    static VisibilityMode modeOfArea(int area);
    static int areaOfMode(int mode);

signals:
    void sigDragStarted(ActionItemWidget* widget);
    void sigDragging(ActionItemWidget* widget, QPoint globalPos);
    void sigDragFinished(ActionItemWidget* widget);
    void sigVisibilityModeChanged(ActionItemWidget* widget, ActionItemWidget::VisibilityMode mode);

public slots:
    void onVisibilityModeChanged(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    BtnActionInfo* mInfo = nullptr;
    double mPixelRatio = 1.0;
    QHBoxLayout* mLayout = nullptr;
    JuxIconLabel* mHandleIcon = nullptr;
    JuxIconLabel* mActionIcon = nullptr;
    QLabel* mNameLabel = nullptr;
    JuxStyledComboBox* mVisibilityCombo = nullptr;
    std::unique_ptr<HandleDragGesture> mGesture;
};
