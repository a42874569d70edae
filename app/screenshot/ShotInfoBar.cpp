#include "screenshot/ShotInfoBar.h"

#include "screenshot/ShotSettings.h"
#include "style/PixelRatio.h"

#include <QEvent>
#include <QPushButton>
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
    mSizeButton = createTextButton(tr("Current screenshot area, click to set manually"));
    mSizeButton->setObjectName(QStringLiteral("ShotInfoSizeButton"));
    mSizeButton->setProperty("panelVisible", false);
    connect(mSizeButton, &QPushButton::clicked, this, &ShotInfoBar::sigAdjustRectRequested);
    mAddAreaButton = createIconButton(0xE6E5, tr("Add capture area"));
    mRemoveAreaButton = createIconButton(0xE6E6, tr("Remove capture area"));
    for (QPushButton* button : {mAddAreaButton, mRemoveAreaButton}) {
        button->setProperty("CaptureAreaButton", true);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
    }
    connect(mAddAreaButton, &QPushButton::clicked, this, &ShotInfoBar::sigAddCaptureArea);
    connect(mRemoveAreaButton, &QPushButton::clicked, this, &ShotInfoBar::sigRemoveCaptureArea);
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
    mPanelEnabled = panelEnabled;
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
