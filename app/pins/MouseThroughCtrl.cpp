#include "pins/MouseThroughCtrl.h"

#include "actionsbar/ActionsBar.h"
#include "actionsbar/MoveControl.h"
#include "base/GlobalSettings.h"
#include "notification/JuxFeatureGuidePanel.h"
#include "pins/PinWindowTransfer.h"
#include "systemutils/WindowStateUtils.h"
#include "widget/JuxSlider.h"

#include <QAbstractButton>
#include <QTimer>

MouseThroughCtrl::MouseThroughCtrl(PinWindowTransfer* pin) : QObject(pin), mPin(pin) {}

ActionsBar* MouseThroughCtrl::bar() const
{
    return mBar;
}

JuxFeatureGuidePanel* MouseThroughCtrl::guidePanel() const
{
    return mGuide;
}

MouseThroughCtrl::~MouseThroughCtrl()
{
    if (mGuide) {
        mGuide->deleteLater();
    }
    if (mBar) {
        mBar->deleteLater();
    }
}

void MouseThroughCtrl::setEnabled(bool on)
{
    if (on == mEnabled) {
        updateVisibility();
        if (mEnabled) {
            syncOpacity();
        }
        return;
    }
    mEnabled = on;
    if (on) {
        buildBar();
        syncOpacity();
        if (mGuide) {
            QTimer::singleShot(0, this, [this]() {
                if (mEnabled && mVisible && mGuide) {
                    mGuide->present();
                }
            });
        }
    } else if (mGuide) {
        mGuide->dismiss();
    }
    updateVisibility();
}

void MouseThroughCtrl::buildBar()
{
    if (mBar || !mPin) {
        return;
    }
    mBar = ActionsBar::create(mPin->screenPixelRatio(), ActionsBarModeOwnedWindow, mPin, nullptr);
    if (!mBar) {
        return;
    }
    if (mPin->isWinStaysOnTop()) {
        SetWindowTopmost(mBar, true);
    }
    mBar->clearLayerActions(0);
    mMoveControl = mBar->addMoveControl(mPin, 0);
    connect(mBar, &ActionsBar::sigMove, this, [this](QPoint pos) {
        if (mPin) {
            mPin->move(pos);
        }
    });

    mGuide = new JuxFeatureGuidePanel(mBar);
    mGuide->setAnchorWidgets(mBar, mMoveControl);
    mGuide->setTitleText(tr("<b>Mouse Penetration</b>"));
    mGuide->setDescriptionText(
        tr("After it is enabled, you can use the mouse directly on the controls beneath the "
           "pinned image for temporary operations or comparison."));
    mGuide->setHighlightText(tr("<b>Press and drag the mouse</b> to move the pinned image."));
    mGuide->setNoShowText(tr("Don't show again"), QStringLiteral("MouseThroughCtrl.NoShowGuide"));
    mGuide->setButtonTexts(tr("Enable"), tr("Cancel"));
    connect(mGuide, &JuxFeatureGuidePanel::sigAccepted, this, [this]() {
        if (mGuide) {
            mGuide->dismiss();
        }
    });
    connect(mGuide, &JuxFeatureGuidePanel::sigCancelled, this, [this]() {
        if (mGuide) {
            mGuide->dismiss();
        }
        if (mPin) {
            mPin->setMousePenetration(false);
        }
    });

    mBar->addGapLine(0, 2, 4, 0.5);
    mBar->addLabel(tr("Opacity"), 0, 0);
    // On its layer from the start, so that it is a child's 120 pixels wide, not a window's 640,
    // when the bar takes its size to scale.
    mSlider = new JuxSlider(mBar->getLayer(0));
    mSlider->setTicksVisible(false);
    mSlider->setFixedHeight(32);
    mSlider->setMinimumWidth(120);
    mSlider->setRangeFloat(10, 100);
    mSlider->setSingleStep(1);
    mSlider->setToolTip(tr("Mouse penetration opacity"));
    connect(mSlider, &JuxSlider::valueChanged, this, [this](double value) {
        if (mPin) {
            mPin->setWindowOpacityValue(value / 100.0);
        }
    });
    mBar->addWidget(mSlider, 0);
    QAbstractButton* exit = mBar->addButton(QChar(0xE62E), tr("Exit mouse penetration"), 0);
    connect(exit, &QAbstractButton::clicked, this, [this]() {
        if (mPin) {
            mPin->setMousePenetration(false);
        }
    });
    mBar->addGap(8, 0);
    connect(mPin, &PinWindowTransfer::sigOpacityChanged, this, &MouseThroughCtrl::syncOpacity);
    mBar->prepareReAdjustSize(true);
}

void MouseThroughCtrl::syncOpacity()
{
    if (!mSlider || !mPin) {
        return;
    }
    const bool blocked = mSlider->blockSignals(true);
    mSlider->setValueFloat(mPin->windowOpacityValue() * 100);
    mSlider->blockSignals(blocked);
}

void MouseThroughCtrl::setBarVisible(bool visible)
{
    mVisible = visible;
    updateVisibility();
}

void MouseThroughCtrl::raiseBar()
{
    if (mBar && mBar->isVisible()) {
        mBar->raise();
    }
}

void MouseThroughCtrl::updateVisibility()
{
    if (!mBar) {
        return;
    }
    if (mEnabled && mVisible && mPin) {
        if (!mPlaced) {
            return;
        }
        mBar->show();
        mBar->raise();
    } else {
        mBar->hide();
    }
}

QPoint MouseThroughCtrl::barPosition(const QRect& pinRect, const QRect& screenArea, const QSize& barSize)
{
    int y = pinRect.top() - barSize.height();
    int x = pinRect.left();
    if (screenArea.isValid() && !screenArea.isEmpty()) {
        if (y < screenArea.top()) {
            y = pinRect.bottom();
        }
        if (y < screenArea.top()) {
            y = screenArea.top();
        } else if (y + barSize.height() > screenArea.bottom()) {
            y = screenArea.bottom() - barSize.height();
        }
        if (x < screenArea.left()) {
            x = screenArea.left();
        } else if (x + barSize.width() > screenArea.right()) {
            x = screenArea.right() - barSize.width();
        }
    }
    return QPoint(x, y);
}

void MouseThroughCtrl::updateGeometry(const QRect& pinRect, const QRect& screenArea, double ratio)
{
    if (!mBar) {
        return;
    }
    mBar->resetPixelRatio(static_cast<float>(ratio));
    mBar->setPosMode(PosModeManual);
    mBar->updateLimitRefRectGlobal(screenArea);
    mBar->prepareReAdjustSize(true);
    QRect visible = mBar->calcRealGlobalGeometry();
    if (!visible.isValid() || visible.isEmpty()) {
        visible = QRect(QPoint(0, 0), mBar->sizeHint());
    }
    const QRect widget = mBar->geometry();
    const QPoint at = barPosition(pinRect, screenArea, visible.size());
    mBar->setPosGlobal(
        QPoint(at.x() + widget.left() - visible.left(), at.y() - (visible.top() - widget.top())));
    mPlaced = true;
    if (mBar->isVisible()) {
        mBar->prepareReAdjustSize(true);
        if (mGuide && mGuide->isVisible()) {
            mGuide->alignToAnchorWidgets();
        }
    }
    updateVisibility();
}
