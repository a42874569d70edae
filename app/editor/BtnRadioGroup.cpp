#include "editor/BtnRadioGroup.h"

#include <QAbstractButton>

namespace {
const char* const kBtnRadioGroupModeProperty = "BtnRadioGroupMode";
}

BtnRadioGroup::BtnRadioGroup(QObject* parent) : QObject(parent) {}

QVariant BtnRadioGroup::modeOf(const QAbstractButton* button)
{
    return button ? button->property(kBtnRadioGroupModeProperty) : QVariant();
}

void BtnRadioGroup::addButton(QAbstractButton* button, const QVariant& mode)
{
    if (!button) {
        return;
    }
    button->setCheckable(true);
    button->setProperty(kBtnRadioGroupModeProperty, mode);
    connect(button, &QAbstractButton::clicked, this, &BtnRadioGroup::onButtonClicked);
    connect(button, &QObject::destroyed, this, [this, button]() { mButtons.removeAll(button); });
    button->setEnabled(buttonsEnabled);
    mButtons.append(button);
}

void BtnRadioGroup::onButtonClicked(bool checked)
{
    auto* b = qobject_cast<QAbstractButton*>(sender());
    if (!b || !mButtons.contains(b)) {
        return;
    }
    if (!checked) {
        const bool pair = toggleBetweenTwo && mButtons.size() == 2;
        if (exclusive && !pair) {
            b->setChecked(true);
            return;
        }
        emit sigUnSelected(modeOf(b), b, nullptr);
        if (!exclusive) {
            return;
        }
        b = mButtons.at(0) == b ? mButtons.at(1) : mButtons.at(0);
        b->setChecked(true);
    }
    for (QAbstractButton* other : mButtons) {
        if (other != b && other->isChecked()) {
            emit sigUnSelected(modeOf(other), other, b);
            other->setChecked(false);
        }
    }
    emit sigSelected(modeOf(b), b, nullptr);
}

void BtnRadioGroup::setMode(const QVariant& mode)
{
    QAbstractButton* selected = nullptr;
    QAbstractButton* previous = nullptr;
    for (QAbstractButton* button : mButtons) {
        if (modeOf(button) == mode) {
            button->setChecked(true);
            selected = button;
        } else if (button->isChecked()) {
            button->setChecked(false);
            previous = button;
        }
    }
    if (previous) {
        emit sigUnSelected(modeOf(previous), previous, selected);
    }
    if (selected) {
        emit sigSelected(mode, selected, previous);
    }
}
