#pragma once

#include "upgrade/JuxUpgrade.h"

#include <QPushButton>

// Checks for a new version at once, or opens the update window when one is already known.
class UpdateButton : public QPushButton
{
    Q_OBJECT
public:
    explicit UpdateButton(QWidget* parent);

    void refreshText();

private slots:
    void onClicked();
    void onCheckUpdate();
    void onCheckUpdateFinished(JuxUpgrade::CheckVersionResult result);

private:
    static bool hasNewVersion();

    QMetaObject::Connection mCheckConnection;
};
