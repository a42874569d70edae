#include "screenshot/ShotInfoBar.h"

#include "notification/JuxFeatureGuidePanel.h"
#include "screenshot/FloatRectInfo.h"
#include "base/ShotSettings.h"
#include "style/PixelRatio.h"
#include "utils/JuxLocalStorage.h"
#include "widget/ButtonWithFloatPanel.h"

#include <QEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <QtMath>

namespace {

int roundHalfUp(double value)
{
    return qFloor(value + 0.5);
}

} // namespace

ShotInfoBar::ShotInfoBar(QWidget* parent) : JuxInfoBar(parent)
{
    setObjectName(QStringLiteral("ShotInfoBar"));
    setProperty("NoBackground", true);
    mSizeButton = new ButtonWithFloatPanel(this);
    mSizeButton->setObjectName(QStringLiteral("ShotInfoSizeButton"));
    mSizeButton->setCheckable(false);
    mSizeButton->setDispalyArrow(false);
    mSizeButton->setProperty("panelVisible", false);
    // Most shots never open the size panel; made with the bar, it was most of the first
    // overlay's bar making (its layout, switches and native window flags).
    mSizeButton->setPanelMaker([this]() -> FloatPanel* {
        mRectInfoPanel = new FloatRectInfo(mSizeButton);
        mRectInfoPanel->setPreferDirection(FloatPanel::PreferDirectionAbove);
        connect(mRectInfoPanel, &FloatRectInfo::sigRectInfoParamsUpdated, this, &ShotInfoBar::updateSizeText);
        connect(mRectInfoPanel, &FloatPanel::sigVisibleChanged, this, &ShotInfoBar::onPanelVisibleChanged);
        mRectInfoPanel->setDisplayEnable(mPanelEnabled);
        return mRectInfoPanel;
    });
    createTextButton(tr("Current screenshot area, click to set manually"), mSizeButton);
    connect(mSizeButton, &QPushButton::clicked, this, &ShotInfoBar::sigAdjustRectRequested);
    mAddAreaButton = createIconButton(0xE6E5, tr("Add capture area"));
    mRemoveAreaButton = createIconButton(0xE6E6, tr("Remove capture area"));
    for (QPushButton* button : {mAddAreaButton, mRemoveAreaButton}) {
        button->setProperty("CaptureAreaButton", true);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
    }
    connect(mAddAreaButton, &QPushButton::clicked, this, [this] {
        dismissGuide();
        emit sigAddCaptureArea();
    });
    connect(mRemoveAreaButton, &QPushButton::clicked, this, [this] {
        dismissGuide();
        emit sigRemoveCaptureArea();
    });
    resize(sizeHint());
}

QString ShotInfoBar::formatSizeText(const QRect& rect, int displayItems, int unit, double ratio)
{
    const double divisor = unit == 1 && ratio > 0 ? ratio : 1.0;
    QString text;
    if (displayItems & ShowPosition) {
        text += QStringLiteral("%1,%2  ")
                    .arg(roundHalfUp(rect.x() / divisor))
                    .arg(roundHalfUp(rect.y() / divisor));
    }
    if (displayItems & ShowSize) {
        text += QStringLiteral("%1 \u00D7 %2 ")
                    .arg(roundHalfUp(rect.width() / divisor))
                    .arg(roundHalfUp(rect.height() / divisor));
    }
    if (displayItems & ShowUnit) {
        text += unit != 0 ? QStringLiteral(" dp") : QStringLiteral(" px");
    }
    return text;
}

void ShotInfoBar::setShotRect(const QRect& rect, bool panelEnabled)
{
    if (rect != mShotRect) {
        mShotRect = rect;
        updateSizeText();
    }
    if (panelEnabled != mPanelEnabled) {
        mPanelEnabled = panelEnabled;
        if (mRectInfoPanel) {
            mRectInfoPanel->setDisplayEnable(panelEnabled);
        }
    }
}

FloatRectInfo* ShotInfoBar::rectInfoPanel()
{
    mSizeButton->makePanel();
    return mRectInfoPanel;
}

void ShotInfoBar::onPanelVisibleChanged(bool visible)
{
    mSizeButton->setProperty("panelVisible", visible);
    mSizeButton->style()->unpolish(mSizeButton);
    mSizeButton->style()->polish(mSizeButton);
    mSizeButton->update();
}

void ShotInfoBar::markGuideDismissed()
{
    const QString key = QLatin1String(kGuideDismissedKey);
    if (!LocalStorage.get(key, false).toBool()) {
        LocalStorage.set(key, true);
        LocalStorage.save();
    }
}

void ShotInfoBar::dismissGuide()
{
    if (mGuidePanel) {
        markGuideDismissed();
        mGuidePanel->dismiss();
    }
}

void ShotInfoBar::showMultiWindowGuide()
{
    const QString key = QLatin1String(kGuideDismissedKey);
    if (mAddAreaButton->isHidden() || LocalStorage.get(key, false).toBool()) {
        return;
    }
    if (!mGuidePanel) {
        mGuidePanel = new JuxFeatureGuidePanel(mAddAreaButton);
        mGuidePanel->setAnchorWidgets(mAddAreaButton, mAddAreaButton);
        mGuidePanel->setTitleText(tr("<b>Multi-window screenshot</b>"));
        mGuidePanel->setDescriptionText(
            tr("Add or remove windows here, or fine-tune the screenshot by adding or removing any area."));
        mGuidePanel->setHighlightText(QString());
        mGuidePanel->setNoShowText(QString(), key);
        mGuidePanel->setButtonTexts(QString(), QString());
        connect(mGuidePanel, &FloatPanel::sigVisibleChanged, this, [this](bool visible) {
            if (visible) {
                mGuideWasShown = true;
            } else if (mGuideWasShown) {
                markGuideDismissed();
            }
        });
    }
    QTimer::singleShot(0, this, [this] {
        if (mGuidePanel && !mAddAreaButton->isHidden()) {
            mGuidePanel->present();
        }
    });
}

void ShotInfoBar::setSizeVisible(bool visible)
{
    mSizeButton->setVisible(visible);
}

void ShotInfoBar::setCaptureAreaButtonsVisible(bool visible)
{
    mAddAreaButton->setVisible(visible);
    mRemoveAreaButton->setVisible(visible);
}

QString ShotInfoBar::sizeText() const
{
    return mSizeButton->text();
}

void ShotInfoBar::updateSizeText()
{
    const int unit = ShotSettings::getInt(QStringLiteral("Screenshot.SizeUnit"), 0);
    const double ratio = unit == 1 ? getPixelRatio(mShotRect.center()) : 1.0;
    const QString text = formatSizeText(
        mShotRect, ShotSettings::getInt(QStringLiteral("Screenshot.SizeDisplayItems"), 7), unit, ratio);
    if (text != mSizeButton->text()) {
        mSizeButton->setText(text);
    }
}

bool ShotInfoBar::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && sizeHint() != size()) {
        resize(sizeHint());
    }
    return JuxInfoBar::event(event);
}
