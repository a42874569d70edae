#include "screenshot/ShotInfoButtonBar.h"

#include "screenshot/ShotConfSetters.h"
#include "editor/FloatPanelRoundRadius.h"
#include "screenshot/FloatPanelShadow.h"
#include "screenshot/RefreshButton.h"
#include "screenshot/RoundedButton.h"
#include "screenshot/ScreenShotView.h"
#include "base/ShotSettings.h"

ShotInfoButtonBar::ShotInfoButtonBar(ScreenShotView* view, QWidget* parent) : JuxInfoBar(parent), mView(view)
{
    setObjectName(QStringLiteral("ShotInfoButtonBar"));
    setProperty("NoBackground", true);
    setFrameShape(QFrame::NoFrame);
    setDirection(QBoxLayout::TopToBottom);
    setSpacing(4);
}

void ShotInfoButtonBar::makeRound(QPushButton* button)
{
    const double factor = scale();
    const int side = factor > 0 ? qRound(40 * factor) : 40;
    button->setFixedSize(side, side);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setProperty("IndependentRoundBtn", true);
}

void ShotInfoButtonBar::createButtons()
{
    if (mRoundedButton || !mView) {
        return;
    }
    ScreenShotView* view = mView;

    mRoundedButton = new RoundedButton(view, this);
    createIconButton(0xE640, tr("Rounded corner screenshot"), mRoundedButton);
    mRoundedButton->radiusPanel()->setPreferDirection(FloatPanel::PreferDirectionSide);
    mRoundedButton->radiusPanel()->setArrowSize(0);
    makeRound(mRoundedButton);

    mKeepRatioButton = createIconButton(0xF301, tr("Keep aspect ratio"));
    makeRound(mKeepRatioButton);
    mKeepRatioButton->setCheckable(true);
    mKeepRatioButton->setChecked(view->getShotRectRatio() > 0);
    connect(mKeepRatioButton, &QPushButton::clicked, this, &ShotInfoButtonBar::onKeepRatioClicked);

    if (!mQrButton) {
        mQrButton = createIconButton(0xE76E, tr("Decode QR code"));
        makeRound(mQrButton);
        mQrButton->setCheckable(true);
        mQrButton->hide();
    }

    mRoundedButton->syncFromSettings();

    mShadowButton = new ButtonWithFloatPanel(this);
    mShadowButton->setCheckable(true);
    mShadowButton->setChecked(ShotSettings::getBool(QStringLiteral("PostProcess.Shot.Enable"), false));
    mShadowButton->setDispalyArrow(false);
    auto* shadowPanel = new FloatPanelShadow(mShadowButton);
    shadowPanel->setPreferDirection(FloatPanel::PreferDirectionSide);
    shadowPanel->setArrowSize(0);
    mShadowButton->setPanel(shadowPanel);
    createIconButton(0xE8C0, tr("Shadow or border"), mShadowButton);
    makeRound(mShadowButton);
    connect(mShadowButton, &QPushButton::clicked, this,
            [](bool checked) { setConfPostProcessShotEnable(checked); });
    connect(shadowPanel, &FloatPanel::sigVisibleChanged, view,
            &ScreenShotView::onShadowPreviewPanelVisibleChanged);
    connect(shadowPanel, &FloatPanelShadow::sigShadowParamsUpdated, view,
            &ScreenShotView::sigUpdatePreviewShadowBoard);

    mRefreshButton = new RefreshButton(this);
    createIconButton(0xE66B, tr("Refresh screenshot (hold to refresh continuously)"), mRefreshButton);
    makeRound(mRefreshButton);
    connect(mRefreshButton, &RefreshButton::refreshStarted, view, [view] { view->refreshPreview(true); });
    connect(mRefreshButton, &RefreshButton::refreshStopped, view, [view] {
        view->refreshPreview(false);
        view->refreshCurrentArea();
    });

    updateButtonsVisibility();
}

void ShotInfoButtonBar::onKeepRatioClicked(bool checked)
{
    if (!mView) {
        return;
    }
    const QRect r = mView->getShotRect();
    if (checked && r.height() > 0) {
        mKeepRatioButton->setToolTip(tr("Don't Keep aspect ratio"));
        mView->setShotRectRatio(double(r.width()) / r.height());
    } else {
        mKeepRatioButton->setToolTip(tr("Keep aspect ratio"));
        mView->setShotRectRatio(-1);
    }
}

void ShotInfoButtonBar::updateButtonsVisibility()
{
    if (!mView || !mRoundedButton) {
        return;
    }
    setButtonsVisible(mView->getScreenshotStatus() > ScreenShotView::StatusPresetSelected);
}

void ShotInfoButtonBar::setButtonsVisible(bool visible)
{
    if (!mView || !mRoundedButton) {
        return;
    }
    const bool shapeFree = visible && !mView->isPathSelectMode();
    mRoundedButton->setVisible(shapeFree);
    mKeepRatioButton->setVisible(shapeFree);
    mShadowButton->setVisible(visible);
    mQrButton->hide();
}

void ShotInfoButtonBar::syncKeepRatio()
{
    if (mView && mKeepRatioButton) {
        mKeepRatioButton->setChecked(mView->getShotRectRatio() > 0);
    }
}

void ShotInfoButtonBar::setRoundRadiusFromView(double radius)
{
    if (mRoundedButton) {
        mRoundedButton->setRadiusFromView(radius);
    }
}

bool ShotInfoButtonBar::isRefreshing() const
{
    return mRefreshButton && mRefreshButton->isSpinning();
}

void ShotInfoButtonBar::startRefresh()
{
    if (!mRefreshButton) {
        return;
    }
    mRefreshButton->startSpin();
    emit mRefreshButton->refreshStarted();
}

void ShotInfoButtonBar::stopRefresh()
{
    if (!mRefreshButton) {
        return;
    }
    mRefreshButton->stopSpin();
    emit mRefreshButton->refreshStopped();
}
