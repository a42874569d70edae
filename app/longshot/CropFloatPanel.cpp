#include "longshot/CropFloatPanel.h"

#include "actionsbar/ActionsGapLine.h"
#include "editor/EditCtrlCheckBox.h"
#include "platform/kits/JuxIconButton.h"
#include "widget2/JuxTooltip.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CropFloatPanel::CropFloatPanel(QWidget* attachWidget, double scale, LongShotDir direction)
    : FloatPanel(attachWidget, QssModeNormal)
    , mScale(scale)
{
    setObjectName(QStringLiteral("CropFloatPanel"));
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(qRound(8 * scale), qRound(4 * scale), qRound(8 * scale), qRound(4 * scale));
    column->setSpacing(qRound(4 * scale));
    auto* row = new QWidget(central);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(qRound(4 * scale));
    auto makeButton = [&](ushort glyph, const QString& tip, const char* name) {
        auto* button = new JuxIconButton(row);
        button->setObjectName(QLatin1String(name));
        button->setIconChar(QChar(glyph));
        button->setToolTip(tip);
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        button->setFocusPolicy(Qt::NoFocus);
        rowLayout->addWidget(button);
        return button;
    };
    mStartButton = makeButton(0xF305, tr("Crop top"), "CropStartButton");
    mEndButton = makeButton(0xF306, tr("Crop bottom"), "CropEndButton");
    mSeparator = new ActionsGapLine(row);
    rowLayout->addWidget(mSeparator);
    mAutoCrop = new EditCtrl::CheckBox(tr("Auto cropping"), row);
    mAutoCrop->setObjectName(QStringLiteral("AutoCropCheckBox"));
    rowLayout->addWidget(mAutoCrop);
    rowLayout->addStretch();
    column->addWidget(row);
    setCentralWidget(central);
    connect(mAutoCrop, &EditCtrl::CheckBox::sigClicked, this, &CropFloatPanel::sigAutoCropChanged);
    mDirection = direction;
    applyDirection();
}

void CropFloatPanel::setDirection(LongShotDir direction)
{
    if (direction == mDirection) {
        return;
    }
    mDirection = direction;
    applyDirection();
}

void CropFloatPanel::applyDirection()
{
    if (!mStartButton || !mEndButton) {
        return;
    }
    disconnect(mStartButton, &QAbstractButton::clicked, this, nullptr);
    disconnect(mEndButton, &QAbstractButton::clicked, this, nullptr);
    if (mDirection == LongShotDir::Vertical) {
        mStartButton->setIconChar(QChar(0xF305));
        mStartButton->setToolTip(tr("Crop top"));
        mEndButton->setIconChar(QChar(0xF306));
        mEndButton->setToolTip(tr("Crop bottom"));
        connect(mStartButton, &QAbstractButton::clicked, this, &CropFloatPanel::sigCropTop);
        connect(mEndButton, &QAbstractButton::clicked, this, &CropFloatPanel::sigCropBottom);
    } else {
        mStartButton->setIconChar(QChar(0xE64B));
        mStartButton->setToolTip(tr("Crop left"));
        mEndButton->setIconChar(QChar(0xF304));
        mEndButton->setToolTip(tr("Crop right"));
        connect(mStartButton, &QAbstractButton::clicked, this, &CropFloatPanel::sigCropLeft);
        connect(mEndButton, &QAbstractButton::clicked, this, &CropFloatPanel::sigCropRight);
    }
}

void CropFloatPanel::setCropShortcuts(const QKeySequence& startKeys, const QKeySequence& endKeys)
{
    if (mStartButton && mEndButton) {
        JuxWidget2::JuxTooltip::setKeySequence(mStartButton, startKeys);
        JuxWidget2::JuxTooltip::setKeySequence(mEndButton, endKeys);
    }
}

bool CropFloatPanel::isAutoCropChecked() const
{
    return mAutoCrop && mAutoCrop->isChecked();
}

void CropFloatPanel::setAutoCropChecked(bool checked)
{
    if (mAutoCrop) {
        mAutoCrop->setChecked(checked);
    }
}

void CropFloatPanel::setAutoCropVisible(bool visible)
{
    if (!mAutoCrop || !mSeparator) {
        return;
    }
    mSeparator->setVisible(visible);
    mAutoCrop->setVisible(visible);
    mAutoCrop->setEnabled(visible);
    if (!visible) {
        mAutoCrop->setChecked(false);
    }
}

void CropFloatPanel::setCropButtonsEnabled(bool enabled)
{
    for (JuxIconButton* button : {mStartButton.data(), mEndButton.data()}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}
