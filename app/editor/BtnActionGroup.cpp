#include "editor/BtnActionGroup.h"

#include "actions/BtnActionInfo.h"
#include "actionsbar/ActionsBar.h"
#include "editor/FloatPanelBtnActionGroup.h"
#include "platform/kits/JuxIconButton.h"
#include "widget/DotLabelWidthFloatPanel.h"
#include "widget2/JuxTooltip.h"

#include <QAbstractButton>
#include <QDebug>

namespace BtnActionGroupProps {
const char* const kValue = "BtnActionGroupValue";
const char* const kArea = "BtnActionArea";
const char* const kTarget = "TargetBtn";
} // namespace BtnActionGroupProps

BtnActionGroup::BtnActionGroup(QList<BtnActionInfo*>* infos, ActionsBar* bar, int mode, bool withOverflow)
    : QObject(bar), mWithOverflow(withOverflow), mMode(mode), mBar(bar), mInfos(infos)
{
    if (!mInfos) {
        qWarning() << "[BtnActionGroup::BtnActionGroup] no descriptor list";
        return;
    }
    rebuild();
}

QAbstractButton* BtnActionGroup::targetButton() const
{
    return mTargetButton;
}

DotLabelWidthFloatPanel* BtnActionGroup::dotLabel() const
{
    return mDotLabel;
}

FloatPanelBtnActionGroup* BtnActionGroup::overflowPanel() const
{
    return mOverflowPanel;
}

void BtnActionGroup::rebuild()
{
    if (!mBar || !mInfos) {
        return;
    }
    const QList<BtnActionInfo*> barInfos = btnActionInfosOfArea(*mInfos, BtnActionInfo::AreaBar);
    const QList<BtnActionInfo*> overflowInfos = btnActionInfosOfArea(*mInfos, BtnActionInfo::AreaPanel);
    for (BtnActionInfo* info : barInfos) {
        QAbstractButton* button =
            mBar->addButton(info->icon, QObject::tr(info->text), 0, mInsertAnchor.data());
        JuxWidget2::JuxTooltip::setKeySequence(button, info->keySequence());
        button->setProperty(BtnActionGroupProps::kArea, int(BtnActionInfo::AreaBar));
        button->setObjectName(QStringLiteral("ActionButton"));
        addButton(button, info->id);
    }
    if (!mDotLabel) {
        if (!mWithOverflow) {
            return;
        }
        if (mMode == 1) {
            mTargetGapLine = mBar->addGapLine(0, 2, 4, 0.4);
            mTargetButton = mBar->addButton(QChar(kTargetGlyph), QString(), 0, nullptr);
            mTargetButton->setCheckable(true);
            connect(mTargetButton.data(), &QAbstractButton::clicked, this,
                    &BtnActionGroup::onTargetButtonClicked);
        }
        mDotLabel = new DotLabelWidthFloatPanel(mBar);
        mDotLabel->setAccessibleName(tr("More actions"));
        mOverflowPanel = new FloatPanelBtnActionGroup(mInfos, mDotLabel);
        connect(mOverflowPanel.data(), &FloatPanelBtnActionGroup::sigRefreshActionBar, this,
                &BtnActionGroup::refreshButtons);
        mDotLabel->setPanel(mOverflowPanel);
        mBar->addWidget(mDotLabel, 0);
        mInsertAnchor = mTargetGapLine ? mTargetGapLine.data() : static_cast<QWidget*>(mDotLabel.data());
    }
    QAbstractButton* candidate = nullptr;
    for (BtnActionInfo* info : overflowInfos) {
        JuxIconButton* button = mOverflowPanel->addButton(info->icon, QObject::tr(info->text));
        JuxWidget2::JuxTooltip::setKeySequence(button, info->keySequence());
        button->setProperty(BtnActionGroupProps::kArea, int(BtnActionInfo::AreaPanel));
        connect(button, &QAbstractButton::clicked, this, &BtnActionGroup::onOverflowButtonClicked);
        connect(button, &QAbstractButton::toggled, this, &BtnActionGroup::onOverflowButtonToggled);
        addButton(button, info->id);
        if ((info->flags & BtnActionInfo::kPanelButtonFlag) || !candidate) {
            candidate = button;
        }
    }
    if (mMode == 1 && mTargetButton) {
        mTargetButton->setVisible(!overflowInfos.isEmpty());
        if (mTargetGapLine) {
            mTargetGapLine->setVisible(!overflowInfos.isEmpty());
        }
        if (candidate) {
            setTargetButton(candidate);
        }
    }
}

void BtnActionGroup::refreshButtons()
{
    if (mMode != 0) {
        if (QAbstractButton* checked = checkedButton()) {
            checked->click();
        }
    }
    for (QAbstractButton* button : mButtons) {
        if (button->property(BtnActionGroupProps::kArea).toInt() == BtnActionInfo::AreaBar) {
            if (mBar) {
                mBar->removeWidget(button, 0);
            }
        } else if (mOverflowPanel) {
            mOverflowPanel->removeButton(button);
        }
    }
    mButtons.clear();
    rebuild();
    if (mBar) {
        mBar->prepareReAdjustSize(false);
    }
}

void BtnActionGroup::addButton(QAbstractButton* button, const QVariant& value)
{
    if (!button) {
        return;
    }
    if (mMode != 0) {
        button->setCheckable(true);
    }
    button->setProperty(BtnActionGroupProps::kValue, value);
    connect(button, &QAbstractButton::clicked, this, &BtnActionGroup::onButtonClicked);
    connect(button, &QObject::destroyed, this, [this, button]() { mButtons.removeAll(button); });
    button->setEnabled(buttonsEnabled);
    mButtons.append(button);
}

BtnActionInfo* BtnActionGroup::findInfo(const QVariant& value) const
{
    if (!mInfos) {
        return nullptr;
    }
    for (BtnActionInfo* info : *mInfos) {
        if (info && info->id == value) {
            return info;
        }
    }
    return nullptr;
}

QAbstractButton* BtnActionGroup::checkedButton() const
{
    for (QAbstractButton* button : mButtons) {
        if (button->isChecked()) {
            return button;
        }
    }
    return nullptr;
}

void BtnActionGroup::onButtonClicked(bool checked)
{
    auto* button = qobject_cast<QAbstractButton*>(sender());
    if (!button) {
        return;
    }
    const QVariant value = button->property(BtnActionGroupProps::kValue);
    if (mMode == 0) {
        emit sigTriggered(value, button);
        return;
    }
    if (!checked) {
        emit sigUnSelected(value, button, nullptr);
        return;
    }
    const QList<QAbstractButton*> members = mButtons;
    for (QAbstractButton* other : members) {
        if (other != button && other->isChecked()) {
            emit sigUnSelected(other->property(BtnActionGroupProps::kValue), other, button);
            other->setChecked(false);
        }
    }
    emit sigSelected(value, button, nullptr);
}

QAbstractButton* BtnActionGroup::targetOf() const
{
    if (!mTargetButton) {
        return nullptr;
    }
    return qobject_cast<QAbstractButton*>(
        mTargetButton->property(BtnActionGroupProps::kTarget).value<QObject*>());
}

void BtnActionGroup::setTargetButton(QAbstractButton* btn)
{
    if (!mTargetButton || !btn) {
        return;
    }
    mTargetButton->setChecked(btn->isChecked());
    if (targetOf() == btn) {
        return;
    }
    const QVariant value = btn->property(BtnActionGroupProps::kValue);
    mTargetButton->setText(btn->text());
    mTargetButton->setToolTip(btn->toolTip());
    if (auto* icon = qobject_cast<JuxIconButton*>(btn)) {
        if (auto* target = qobject_cast<JuxIconButton*>(mTargetButton.data())) {
            target->setIconChar(icon->iconChar());
        }
    }
    BtnActionInfo* info = findInfo(value);
    JuxWidget2::JuxTooltip::setKeySequence(mTargetButton, info ? info->keySequence() : QKeySequence());
    mTargetButton->setProperty(BtnActionGroupProps::kTarget, QVariant::fromValue<QObject*>(btn));
    if (mInfos) {
        for (BtnActionInfo* each : *mInfos) {
            if (each) {
                each->setFlag(BtnActionInfo::kPanelButtonFlag, each->id == value);
            }
        }
    }
}

void BtnActionGroup::onOverflowButtonClicked()
{
    setTargetButton(qobject_cast<QAbstractButton*>(sender()));
}

void BtnActionGroup::onOverflowButtonToggled(bool checked)
{
    auto* button = qobject_cast<QAbstractButton*>(sender());
    if (button && mTargetButton && targetOf() == button && mTargetButton->isChecked() != checked) {
        mTargetButton->setChecked(checked);
    }
}

void BtnActionGroup::onTargetButtonClicked(bool checked)
{
    QAbstractButton* target = targetOf();
    if (target && target->isChecked() != checked) {
        target->click();
    }
}
