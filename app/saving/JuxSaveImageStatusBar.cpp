#include "saving/JuxSaveImageStatusBar.h"

#include "saving/SaveWindowScale.h"

#include <QHBoxLayout>
#include <QLabel>

JuxSaveImageStatusBar::JuxSaveImageStatusBar(QWidget* parent) : QWidget(parent)
{
    mScale = SaveWindowPixelRatio(parent);
    setObjectName(QStringLiteral("statusBarBlock"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(8 * mScale));
    const auto block = [this](const QString& blockName, const QString& labelName, QLabel** label) {
        auto* widget = new QWidget(this);
        widget->setObjectName(blockName);
        auto* blockLayout = new QHBoxLayout(widget);
        blockLayout->setContentsMargins(0, 0, 0, 0);
        blockLayout->setSpacing(0);
        *label = new QLabel(widget);
        (*label)->setObjectName(labelName);
        blockLayout->addWidget(*label);
        return widget;
    };
    mZoomBlock = block(QStringLiteral("zoomBlock"), QStringLiteral("zoomLabel"), &mZoomLabel);
    mResolutionBlock =
        block(QStringLiteral("resolutionBlock"), QStringLiteral("resolutionLabel"), &mResolutionLabel);
    layout->addWidget(mZoomBlock);
    layout->addSpacing(int(32 * mScale));
    layout->addWidget(mResolutionBlock);
    refreshLabels();
}

void JuxSaveImageStatusBar::setZoomPercent(int percent)
{
    if (percent != mZoomPercent) {
        mZoomPercent = percent;
        refreshLabels();
    }
}

void JuxSaveImageStatusBar::setOriginalSize(const QSize& size)
{
    if (size != mOriginalSize) {
        mOriginalSize = size;
        refreshLabels();
    }
}

void JuxSaveImageStatusBar::setOutputSize(const QSize& size)
{
    if (size != mOutputSize) {
        mOutputSize = size;
        refreshLabels();
    }
}

void JuxSaveImageStatusBar::setPreviewMode(int mode)
{
    if (mode != mPreviewMode) {
        mPreviewMode = mode;
        refreshLabels();
    }
}

QString JuxSaveImageStatusBar::zoomText() const
{
    return mZoomLabel->text();
}

QString JuxSaveImageStatusBar::resolutionText() const
{
    return mResolutionLabel->text();
}

void JuxSaveImageStatusBar::refreshLabels()
{
    mZoomLabel->setText(tr("Zoom: %1%").arg(mZoomPercent));
    if (mPreviewMode == 1 && !mOutputSize.isEmpty()) {
        mResolutionLabel->setText(tr("Output: %1 x %2").arg(mOutputSize.width()).arg(mOutputSize.height()));
    } else if (!mOriginalSize.isEmpty()) {
        mResolutionLabel->setText(
            tr("Original: %1 x %2").arg(mOriginalSize.width()).arg(mOriginalSize.height()));
    } else {
        mResolutionLabel->clear();
    }
}
