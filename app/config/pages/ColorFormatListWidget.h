#pragma once

#include "configuration/ConfigItemWidget.h"

class QPushButton;
class ColorFormatManageDialog;

// "Magnifying color format": a button that opens the one manage dialog; its "OK" stores the list.
class ColorFormatListWidget : public ZuvConf::ConfigItemWidget
{
    Q_OBJECT
public:
    ColorFormatListWidget(ZuvConf::ConfItem* item, QWidget* parent);
    static ZuvConf::ConfigItemWidget* create(ZuvConf::ConfItem* item, QWidget* parent);

    void loadConf() override {}

    QPushButton* manageButton() const { return mButton; }

signals:
    void formatsChanged();

public slots:
    // The open dialog brought to the front, or a new one; returns it.
    ColorFormatManageDialog* onManageButtonClicked();

private:
    QPushButton* mButton;
};
