#include "saving/JuxImageSizeMode.h"

#include "platform/kits/JuxIconButton.h"
#include "saving/JuxDragAdjustLabel.h"
#include "saving/JuxValueInputWithLabel.h"
#include "saving/SaveWindowScale.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace JuxImageSizeModeDetail {
int roundHalfAway(double value)
{
    return int(std::lround(value));
}
} // namespace JuxImageSizeModeDetail

JuxImageSizeMode::JuxImageSizeMode(QWidget* parent) : QWidget(parent)
{
    mScale = SaveWindowPixelRatio(parent);
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("sizeInputRow"));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(int(8 * mScale));
    mWidthInput = new JuxValueInputWithLabel(QString(), row);
    mWidthInput->setObjectName(QStringLiteral("widthValueInput"));
    mHeightInput = new JuxValueInputWithLabel(QString(), row);
    mHeightInput->setObjectName(QStringLiteral("heightValueInput"));
    mWidthLabel = new JuxDragAdjustLabel(tr("W", "width"), row);
    mWidthLabel->setObjectName(QStringLiteral("widthSuffixLabel"));
    mWidthLabel->setTarget(mWidthInput);
    mHeightLabel = new JuxDragAdjustLabel(tr("H", "height"), row);
    mHeightLabel->setObjectName(QStringLiteral("heightSuffixLabel"));
    mHeightLabel->setTarget(mHeightInput);
    mLockButton = new JuxIconButton(row);
    mLockButton->setObjectName(QStringLiteral("sizeLockButton"));
    mLockButton->setCheckable(true);
    mLockButton->setToolTip(tr("Lock aspect ratio"));
    mRestoreButton = new JuxIconButton(row);
    mRestoreButton->setObjectName(QStringLiteral("sizeRestoreButton"));
    mRestoreButton->setToolTip(tr("Restore original size"));
    mRestoreButton->setIconChar(QChar(0xE694));
    mRestoreButton->setIconSize(int(16 * mScale));
    for (QWidget* w : std::initializer_list<QWidget*>{mWidthInput, mWidthLabel, mLockButton, mHeightInput,
                                                      mHeightLabel, mRestoreButton}) {
        rowLayout->addWidget(w, 0, Qt::AlignVCenter);
    }
    layout->addWidget(row);
    connect(mWidthInput, &JuxValueInputWithLabel::valueChanged, this, &JuxImageSizeMode::onWidthChanged);
    connect(mHeightInput, &JuxValueInputWithLabel::valueChanged, this, &JuxImageSizeMode::onHeightChanged);
    connect(mLockButton, &JuxIconButton::clicked, this, &JuxImageSizeMode::onLockButtonClicked);
    connect(mRestoreButton, &JuxIconButton::clicked, this, &JuxImageSizeMode::onRestoreButtonClicked);
    refreshLockButton();
    refreshRestoreButton();
}

int JuxImageSizeMode::percentToPixels(int percent, int original)
{
    if (original <= 0) {
        return percent;
    }
    return JuxImageSizeModeDetail::roundHalfAway(double(percent) * original / 100.0);
}

int JuxImageSizeMode::pixelsToPercent(int pixels, int original)
{
    if (original <= 0) {
        return 100;
    }
    return JuxImageSizeModeDetail::roundHalfAway(double(pixels) * 100.0 / original);
}

int JuxImageSizeMode::outputWidth() const
{
    return mPercentage ? percentToPixels(mWidthInput->value(), mOriginalWidth) : mWidthInput->value();
}

int JuxImageSizeMode::outputHeight() const
{
    return mPercentage ? percentToPixels(mHeightInput->value(), mOriginalHeight) : mHeightInput->value();
}

void JuxImageSizeMode::onWidthChanged(int value)
{
    if (mUpdating) {
        return;
    }
    if (mLocked && mAspectRatio > 0) {
        mUpdating = true;
        mHeightInput->setValue(mPercentage ? value
                                           : JuxImageSizeModeDetail::roundHalfAway(value / mAspectRatio));
        mUpdating = false;
    }
    refreshRestoreButton();
    emit widthChanged(outputWidth());
    emit sizeChanged(outputWidth(), outputHeight());
}

void JuxImageSizeMode::onHeightChanged(int value)
{
    if (mUpdating) {
        return;
    }
    if (mLocked && mAspectRatio > 0) {
        mUpdating = true;
        mWidthInput->setValue(mPercentage ? value
                                          : JuxImageSizeModeDetail::roundHalfAway(value * mAspectRatio));
        mUpdating = false;
    }
    refreshRestoreButton();
    emit heightChanged(outputHeight());
    emit sizeChanged(outputWidth(), outputHeight());
}

void JuxImageSizeMode::onLockButtonClicked()
{
    applyLock(!mLocked);
}

void JuxImageSizeMode::setAspectRatioLocked(bool locked)
{
    if (locked != mLocked) {
        applyLock(locked);
    }
}

void JuxImageSizeMode::applyLock(bool locked)
{
    mLocked = locked;
    if (locked && outputHeight() > 0) {
        mAspectRatio = double(outputWidth()) / double(outputHeight());
    }
    refreshLockButton();
    emit aspectRatioLockedChanged(locked);
}

void JuxImageSizeMode::setOriginalSize(int width, int height)
{
    mOriginalWidth = width;
    mOriginalHeight = height;
    if (height > 0) {
        mAspectRatio = double(width) / double(height);
    }
    applyRanges();
    restoreOriginalSize();
}

void JuxImageSizeMode::onRestoreButtonClicked()
{
    restoreOriginalSize();
}

void JuxImageSizeMode::restoreOriginalSize()
{
    mUpdating = true;
    mWidthInput->setValue(mPercentage ? 100 : mOriginalWidth);
    mHeightInput->setValue(mPercentage ? 100 : mOriginalHeight);
    mUpdating = false;
    refreshRestoreButton();
    emit sizeChanged(outputWidth(), outputHeight());
}

void JuxImageSizeMode::setPercentageMode(bool percentage)
{
    if (percentage == mPercentage) {
        return;
    }
    const int w = mWidthInput->value();
    const int h = mHeightInput->value();
    mUpdating = true;
    mPercentage = percentage;
    const QString widthText = percentage ? QStringLiteral("%") : tr("W", "width");
    const QString heightText = percentage ? QStringLiteral("%") : tr("H", "height");
    mWidthLabel->setText(widthText);
    mHeightLabel->setText(heightText);
    applyRanges();
    if (percentage) {
        mWidthInput->setValue(pixelsToPercent(w, mOriginalWidth));
        mHeightInput->setValue(pixelsToPercent(h, mOriginalHeight));
    } else {
        mWidthInput->setValue(percentToPixels(w, mOriginalWidth));
        mHeightInput->setValue(percentToPixels(h, mOriginalHeight));
    }
    mUpdating = false;
    refreshRestoreButton();
    emit modeChanged(percentage);
}

void JuxImageSizeMode::applyRanges()
{
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    // An image taller or wider than the usual limit keeps its own size reachable.
    const int maximum = mPercentage ? 1000 : std::max({99999, mOriginalWidth, mOriginalHeight});
    for (JuxValueInputWithLabel* input : {mWidthInput, mHeightInput}) {
        input->setMinimum(1);
        input->setMaximum(maximum);
    }
    mUpdating = wasUpdating;
}

void JuxImageSizeMode::refreshLockButton()
{
    mLockButton->setIconChar(QChar(mLocked ? 0xE67E : 0xE6B7));
    mLockButton->setIconSize(int(16 * mScale));
    mLockButton->setChecked(mLocked);
}

void JuxImageSizeMode::refreshRestoreButton()
{
    const bool original =
        mPercentage ? (mWidthInput->value() == 100 && mHeightInput->value() == 100)
                    : (mWidthInput->value() == mOriginalWidth && mHeightInput->value() == mOriginalHeight);
    mRestoreButton->setEnabled(!original);
}
