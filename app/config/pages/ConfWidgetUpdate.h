#pragma once

#include "configuration/ConfigItemWidget.h"

#include <functional>

class QComboBox;
class UpdateButton;

namespace ZuvConf {

// The "Upgrade Config" row: how new versions are looked for, from which channel, and a button
// that checks at once.
class ConfWidgetUpdate : public ConfigItemWidget
{
    Q_OBJECT
public:
    // Asks before the beta channel is taken; true to go ahead. Tests put a scripted answer in
    // place; nullptr restores the box.
    using BetaQuestion = std::function<bool(QWidget* parent)>;
    static void setBetaQuestionForTest(const BetaQuestion* question);

    ConfWidgetUpdate(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* create(ConfItem* item, QWidget* parent);

    QWidget* label() override { return nullptr; }
    void retranslateUi() override;
    void loadConf() override;

    QComboBox* modeBox() const { return mCmbMode; }
    QComboBox* channelBox() const { return mCmbChannel; }
    UpdateButton* updateButton() const { return mBtnUpdate; }

private slots:
    void onUpgradeModeChanged();
    void onUpgradeChannelChanged();

private:
    QString channelKey() const;

    QComboBox* mCmbMode;
    QComboBox* mCmbChannel;
    UpdateButton* mBtnUpdate;
};

} // namespace ZuvConf
