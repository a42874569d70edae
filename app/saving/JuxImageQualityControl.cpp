#include "saving/JuxImageQualityControl.h"

#include "saving/SaveWindowScale.h"
#include "widget/JuxSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

JuxImageQualityControl::JuxImageQualityControl(QWidget* parent) : QWidget(parent)
{
    mScale = SaveWindowPixelRatio(parent);
    const auto scaled = [this](double n) { return int(std::lround(n * mScale)); };
    setObjectName(QStringLiteral("qualityBlock"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(12 * mScale));
    auto* title = new QLabel(tr("Quality"), this);
    title->setObjectName(QStringLiteral("qualityTitleLabel"));
    auto* sliderBlock = new QWidget(this);
    sliderBlock->setObjectName(QStringLiteral("qualitySliderBlock"));
    auto* sliderLayout = new QVBoxLayout(sliderBlock);
    sliderLayout->setContentsMargins(0, 0, 0, 0);
    sliderLayout->setSpacing(int(8 * mScale));
    mSlider = new JuxSlider(sliderBlock);
    mSlider->setObjectName(QStringLiteral("qualitySlider"));
    mSlider->setRange(0, 100);
    mSlider->setSingleStep(1);
    mSlider->setValue(100);
    mSlider->setTickPosition(JuxSlider::NoTicks);
    mSlider->setTrackHeight(scaled(20));
    mSlider->setHandleWidth(scaled(24));
    mSlider->setHandleHeight(scaled(16));
    mSlider->setHandlePadding(0);
    mSlider->setPaddingTop(0);
    mSlider->setPaddingBottom(0);
    mSlider->setPaddingLeft(0);
    mSlider->setPaddingRight(0);
    mSlider->setValueTooltipFontSize(scaled(12));
    mSlider->setValueTooltipBorderRadius(scaled(4));
    mSlider->setValueTooltipSpacing(scaled(8));
    auto* labelRow = new QWidget(sliderBlock);
    labelRow->setObjectName(QStringLiteral("qualityLabelRow"));
    auto* rowLayout = new QHBoxLayout(labelRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(int(8 * mScale));
    mLowLabel = new QLabel(tr("Low"), labelRow);
    mLowLabel->setObjectName(QStringLiteral("qualityLowLabel"));
    mHighLabel = new QLabel(tr("High"), labelRow);
    mHighLabel->setObjectName(QStringLiteral("qualityHighLabel"));
    rowLayout->addWidget(mLowLabel);
    rowLayout->addStretch();
    rowLayout->addWidget(mHighLabel);
    sliderLayout->addWidget(mSlider);
    sliderLayout->addWidget(labelRow);
    mHintLabel = new QLabel(this);
    mHintLabel->setObjectName(QStringLiteral("qualityCurrentHintLabel"));
    mHintLabel->setWordWrap(true);
    mHintLabel->hide();
    layout->addWidget(title);
    layout->addWidget(sliderBlock);
    layout->addWidget(mHintLabel);
    connect(mSlider, &JuxSlider::valueChanged, this, &JuxImageQualityControl::onSliderValueChanged);
}

int JuxImageQualityControl::quality() const
{
    return int(mSlider->value());
}

void JuxImageQualityControl::setQuality(int quality)
{
    mSlider->setValue(std::clamp(quality, 0, 100));
}

void JuxImageQualityControl::onSliderValueChanged(double)
{
    emit qualityChanged(quality());
}

void JuxImageQualityControl::setFormat(const QString& format)
{
    const QString upper = format.toUpper();
    if (upper != mFormat) {
        mFormat = upper;
        mLosslessSize = -1;
        mHintLabel->hide();
    }
    const bool lossless = mFormat == QLatin1String("WEBP") || mFormat == QLatin1String("AVIF");
    mHighLabel->setText(lossless ? tr("Lossless") : tr("High"));
}

void JuxImageQualityControl::reportEncodedSize(qint64 bytes, int quality)
{
    if (mFormat != QLatin1String("WEBP")) {
        mHintLabel->hide();
        return;
    }
    if (quality == 100) {
        mLosslessSize = bytes;
        mHintLabel->hide();
        return;
    }
    if (mLosslessSize > 0 && mLosslessSize < bytes) {
        mHintLabel->setText(tr("Current quality (%1) produces larger file (%2) than lossless quality 100 (%3). "
                               "WEBP uses lossless compression at quality 100, which may be more efficient "
                               "for this image.")
                                .arg(QString::number(quality), formatBytes(bytes), formatBytes(mLosslessSize)));
        mHintLabel->show();
    } else {
        mHintLabel->hide();
    }
}

QString JuxImageQualityControl::formatBytes(qint64 bytes)
{
    if (bytes >= 1073741824LL) {
        return QString::number(double(bytes) / 1073741824.0, 'f', 2) + QStringLiteral(" GB");
    }
    if (bytes < 1024) {
        return QString::number(bytes) + QStringLiteral(" B");
    }
    if (bytes < 1048576) {
        return QString::number(double(bytes) / 1024.0, 'f', 2) + QStringLiteral(" KB");
    }
    return QString::number(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral(" MB");
}
