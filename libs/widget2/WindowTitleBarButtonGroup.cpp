#include "widget2/WindowTitleBarButtonGroup.h"

#include "systemutils/WindowStateUtils.h"
#include "widget2/WindowTitleButton.h"

#include <QDebug>
#include <QHBoxLayout>
#include <cmath>

namespace JuxWidget2 {

WindowTitleBarButtonGroup::WindowTitleBarButtonGroup(QWidget* parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("windowTitleBarButtonGroup"));
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);

    struct Spec
    {
        int kind;
        const char* name;
        const char* text;
    };
    const Spec specs[] = {
        {WindowTitleButton::KindTopmost, "windowTopmostButton", QT_TR_NOOP("Keep window on top")},
        {WindowTitleButton::KindMinimize, "windowMinimizeButton", QT_TR_NOOP("Minimize window")},
        {WindowTitleButton::KindMaximize, "windowMaximizeButton", QT_TR_NOOP("Maximize window")},
        {WindowTitleButton::KindClose, "windowCloseButton", QT_TR_NOOP("Close window")},
    };
    WindowTitleButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new WindowTitleButton(specs[i].kind, this);
        buttons[i]->setObjectName(QString::fromLatin1(specs[i].name));
        buttons[i]->setAccessibleName(tr(specs[i].text));
        buttons[i]->setToolTip(tr(specs[i].text));
        mLayout->addWidget(buttons[i]);
    }
    mTopmostButton = buttons[0];
    mMinimizeButton = buttons[1];
    mMaximizeButton = buttons[2];
    mCloseButton = buttons[3];
    connect(mTopmostButton, &QAbstractButton::clicked, this, &WindowTitleBarButtonGroup::onTopmostClicked);
    connect(mMinimizeButton, &QAbstractButton::clicked, this,
            &WindowTitleBarButtonGroup::sigMinimizeRequested);
    connect(mMaximizeButton, &QAbstractButton::clicked, this,
            &WindowTitleBarButtonGroup::sigMaximizeRestoreRequested);
    connect(mCloseButton, &QAbstractButton::clicked, this, [this] {
        if (QWidget* w = window()) {
            w->close();
        }
    });
    updateMetrics();
    setControlButton(15);
    syncWindowState();
}

void WindowTitleBarButtonGroup::setControlButton(int flags)
{
    flags &= 15;
    if (flags == mControlButton) {
        return;
    }
    mControlButton = flags;
    mTopmostButton->setVisible(flags & 1);
    mMinimizeButton->setVisible(flags & 2);
    mMaximizeButton->setVisible(flags & 4);
    mCloseButton->setVisible(flags & 8);
    updateMetrics();
    emit sigControlButtonChanged(flags);
}

void WindowTitleBarButtonGroup::setButtonHeight(double height)
{
    if (!std::isfinite(height) || height <= 0) {
        qWarning() << "[WindowTitleBarButtonGroup::setButtonHeight] Invalid button height";
        return;
    }
    if (height != mButtonHeight) {
        mButtonHeight = height;
        updateMetrics();
    }
}

void WindowTitleBarButtonGroup::updateMetrics()
{
    const double r = PixelRatio();
    const int h = qMax(1, qRound(r * mButtonHeight));
    const int icon = qMax(1, qRound(r * 24));
    const int w = qMax(1, qRound(mButtonHeight * 32 * 0.03125 * r));
    int count = 0;
    for (WindowTitleButton* b : {mTopmostButton, mMinimizeButton, mMaximizeButton, mCloseButton}) {
        b->setIconSize(icon);
        b->setFixedSize(w, h);
    }
    for (int bit : {1, 2, 4, 8}) {
        count += (mControlButton & bit) ? 1 : 0;
    }
    setFixedSize(w * count, h);
    mLayout->invalidate();
    mLayout->activate();
}

void WindowTitleBarButtonGroup::onPixelRatioChanged()
{
    updateMetrics();
}

void WindowTitleBarButtonGroup::onTopmostClicked()
{
    QWidget* w = window();
    if (!w) {
        return;
    }
    mTopmost = !mTopmost;
    SetWindowTopmost(w, mTopmost, JuxWindowTypeDefault);
    mTopmostButton->setTopmostChecked(mTopmost);
    emit sigTopmostChanged(mTopmost);
}

void WindowTitleBarButtonGroup::syncTopmostState(bool topmost)
{
    mTopmost = topmost;
    mTopmostButton->setTopmostChecked(topmost);
}

void WindowTitleBarButtonGroup::syncWindowState()
{
    const bool maximized = window() && window()->isMaximized();
    mMaximizeButton->setMaximized(maximized);
    const QString text = maximized ? tr("Restore window") : tr("Maximize window");
    mMaximizeButton->setAccessibleName(text);
    mMaximizeButton->setToolTip(text);
}

void WindowTitleBarButtonGroup::setNativeMaximizeHovered(bool hovered)
{
    mMaximizeButton->setNativeHovered(hovered);
}

void WindowTitleBarButtonGroup::setNativeMaximizePressed(bool pressed)
{
    mMaximizeButton->setDown(pressed);
}

WindowTitleBarButtonGroup::HitRegion WindowTitleBarButtonGroup::hitRegionAt(const QPoint& point) const
{
    if (!isEnabled() || !rect().contains(point)) {
        return HitNone;
    }
    if (!mMaximizeButton->isHidden() && mMaximizeButton->geometry().contains(point)) {
        return HitMaximizeButton;
    }
    for (WindowTitleButton* b : {mTopmostButton, mMinimizeButton, mCloseButton}) {
        if (!b->isHidden() && b->geometry().contains(point)) {
            return HitButton;
        }
    }
    return HitNone;
}

} // namespace JuxWidget2
