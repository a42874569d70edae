#pragma once

#include "platform/kits/JuxIconButton.h"
#include "widget/JuxWidgetGlobal.h"

#include <QDialog>
#include <QPointer>
#include <QRect>

#include <functional>

class JuxIconLabel;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// A borderless, translucent dialog whose visible body is a rounded, shadowed container with a
// title bar of glyph buttons. It drags by any empty spot of the body, optionally resizes by the
// body's edges, maximises into the work area, minimises, pins on top and keeps a task-bar entry.
// Derived dialogs put their content in with setMainWidget and add sheets through the constructor.
class JUXWIDGET_EXPORT JuxDialog : public QDialog
{
    Q_OBJECT
public:
    enum ResizeEdge
    {
        EdgeNone = 0,
        EdgeLeft = 1,
        EdgeRight = 2,
        EdgeTop = 4,
        EdgeBottom = 8,
    };

    explicit JuxDialog(QWidget* parent = nullptr, QList<QString> extraStyleSheets = {},
                       Qt::WindowFlags flags = {});
    ~JuxDialog() override;

    void setMainWidget(QWidget* widget);
    QWidget* mainWidget() const { return mMainWidget; }
    void setTitleIconChar(const QChar& glyph);

    void showMinimizeButton(bool show);
    void showMaximizeButton(bool show);
    void showTopmostButton(bool show);
    bool hasMinimizeButton() const { return mMinimizeButton != nullptr; }
    bool hasMaximizeButton() const { return mMaximizeButton != nullptr; }
    bool hasTopmostButton() const { return mTopmostButton != nullptr; }

    void setTopmost(bool topmost, bool windowTypeFlag);
    bool isTopmost() const { return mTopmost; }
    bool isMaximizedByDialog() const { return mMaximized; }

    void enableSizeAdjustment(bool enable);
    bool sizeAdjustmentEnabled() const { return mSizeAdjustment; }

    // A dialog holding work that closing would throw away asks first: `mayClose` runs for the
    // user's ways of closing it (Escape, the title bar's close button, the window manager's
    // close) and returns false to keep the dialog open. The program's own close() asks nothing.
    void setCloseQuestion(std::function<bool()> mayClose) { mCloseQuestion = std::move(mayClose); }
    // Closes as the user's ways of closing do: after the question, when there is one.
    void closeAsUser();

    QWidget* container() const { return mContainer; }
    // Cut to its body, without the see-through shadow margin (no compositing manager runs).
    bool isCutToBody() const { return mCutToBody; }
    QWidget* titleBar() const { return mTitleBar; }

signals:
    void sigTopmostChanged(bool topmost);

protected slots:
    virtual void onWindowResizeStarted() {}
    virtual void onWindowResizeFinished(bool changed) { Q_UNUSED(changed) }
    // After the dialog took a new theme: what it styles beyond its own sheet (its menus) follows.
    virtual void onThemeChanged() {}

protected:
    double currentPixelRatio() const { return mAppliedRatio > 0 ? mAppliedRatio : 1.0; }
    int outerShadowMargin() const;
    void refreshStyleSheet(double pixelRatio);
    bool isWindowDragging() const { return mDragging; }
    void syncDragOffsetToCursor();
    // Whether a press on this widget (or nothing) may start a window drag.
    bool isDraggableAt(QWidget* widget) const;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int hitTestResizeEdge(const QPoint& pos) const;
    void updateCursorForResizeEdge(int edge);
    void toggleMaximizeRestore();
    void updateMaximizeButtonState();
    void minimizeToTaskbar();
    void updateTaskbarVisibility();
    void applyTopmostToWindow();
    int titleButtonIconSize() const;
    JuxIconButton* makeTitleButton(const QString& name, QChar glyph, const QString& tip);
    void removeTitleButton(QPointer<JuxIconButton>& button);

    std::function<bool()> mCloseQuestion;
    QVBoxLayout* mOuterLayout = nullptr;
    QWidget* mContainer = nullptr;
    QVBoxLayout* mContainerLayout = nullptr;
    QWidget* mTitleBar = nullptr;
    QHBoxLayout* mTitleLayout = nullptr;
    JuxIconLabel* mTitleIcon = nullptr;
    QLabel* mTitleText = nullptr;
    QPointer<JuxIconButton> mTopmostButton;
    QPointer<JuxIconButton> mMinimizeButton;
    QPointer<JuxIconButton> mMaximizeButton;
    JuxIconButton* mCloseButton = nullptr;
    QPointer<QWidget> mMainWidget;

    bool mTopmost = false;
    bool mWindowTypeFlag = false;
    bool mSizeAdjustment = false;
    bool mCutToBody = false;
    bool mDragging = false;
    bool mResizing = false;
    QPoint mDragOffset;
    QPoint mResizePressPoint;
    QRect mResizeStartGeometry;
    int mResizeEdge = EdgeNone;
    QRect mRestoreGeometry;
    bool mMaximized = false;
    double mAppliedRatio = 0;
    QStringList mStyleSheets;
};
