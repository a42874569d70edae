#pragma once

#include "widget2/BaseWidget.h"

#include <QMetaObject>
#include <cstdint>

class QLabel;

namespace JuxWidget2 {

class WindowTitleBarButtonGroup;

// An optional full-width bar at the top of a BaseWindow: its own caption buttons at the right
// (the close button always shown), the elided title or a centre widget in the middle, and a
// divider line at the bottom. Overlay appearances keep the default light or dark caption colours
// and draw no background.
class JUXWIDGET2_EXPORT WindowTitleBar : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY sigTitleChanged)
    Q_PROPERTY(bool topmostButtonVisible READ isTopmostButtonVisible WRITE setTopmostButtonVisible)
    Q_PROPERTY(bool minimizeButtonVisible READ isMinimizeButtonVisible WRITE setMinimizeButtonVisible)
    Q_PROPERTY(bool maximizeButtonVisible READ isMaximizeButtonVisible WRITE setMaximizeButtonVisible)
    Q_PROPERTY(
        bool dividerVisible READ isDividerVisible WRITE setDividerVisible NOTIFY sigDividerVisibleChanged)
public:
    enum Appearance
    {
        Standard = 0,
        OverlayOnLight = 1,
        OverlayOnDark = 2,
    };
    Q_ENUM(Appearance)

    explicit WindowTitleBar(QWidget* parent = nullptr);
    ~WindowTitleBar() override;

    void setTitle(const QString& title);
    QString title() const { return mTitle; }
    void setAppearance(Appearance appearance);
    Appearance appearance() const { return mAppearance; }
    void setDividerVisible(bool visible);
    bool isDividerVisible() const { return mDividerVisible; }
    void setTopmostButtonVisible(bool visible);
    void setMinimizeButtonVisible(bool visible);
    void setMaximizeButtonVisible(bool visible);
    void setControlButton(int flags);
    int controlButton() const;
    bool isTopmostButtonVisible() const { return controlButton() & 1; }
    bool isMinimizeButtonVisible() const { return controlButton() & 2; }
    bool isMaximizeButtonVisible() const { return controlButton() & 4; }
    bool isTopmost() const;
    void setCenterWidget(QWidget* widget);
    QWidget* centerWidget() const { return mCenterWidget; }
    QLabel* titleLabel() const { return mTitleLabel; }
    // The caption colours: the bar's own record, or the default record of an overlay appearance.
    SemanticTheme controlTheme() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void sigTitleChanged(QString title);
    void sigDividerVisibleChanged(bool visible);
    void sigTopmostChanged(bool topmost);
    void sigControlButtonChanged(int32_t buttonFlag);
    void sigMinimizeRequested();
    void sigMaximizeRestoreRequested();

protected:
    void setControlsTopAligned(bool topAligned);
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    friend class BaseWindow;

    WindowTitleBarButtonGroup* buttonGroup() const { return mButtonGroup; }
    void updateMetrics();
    void updateControlGeometry();
    void updateCenterGeometry();
    void updateTitleDisplay();
    void updateTitlePalette();
    void releaseCenterWidget();

    QLabel* mTitleLabel;
    QWidget* mCenterWidget = nullptr;
    QMetaObject::Connection mCenterWidgetConnection;
    WindowTitleBarButtonGroup* mButtonGroup;
    QString mTitle;
    bool mDividerVisible = true;
    bool mControlsTopAligned = false;
    Appearance mAppearance = Standard;
};

} // namespace JuxWidget2
