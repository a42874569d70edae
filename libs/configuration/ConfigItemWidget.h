#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QFrame>
#include <QJsonValue>

#include <functional>

namespace ZuvConf {

class ConfItem;

// Base of every editor row of the settings window: bound to one item, which points back at the
// row while it exists. A row writes to the store only when the value differs from the stored one,
// and marks its label (property "changed") while the value differs from its default.
class JUXCONFIGURATION_EXPORT ConfigItemWidget : public QFrame
{
public:
    ConfigItemWidget(ConfItem* item, QWidget* parent);
    ~ConfigItemWidget() override;

    ConfItem* item() const { return mItem; }
    double rowPixelRatio() const { return mPixelRatio; }

    // The label beside the row (created on first call unless a subclass gave its own control);
    // null means the row spans both columns.
    virtual QWidget* label();
    virtual void retranslateUi();
    virtual void refreshLabelState();
    virtual void restoreDefault();
    // Shows the item's stored value without writing it back.
    virtual void loadConf() = 0;

    // When set, the changed mark shows only while it answers true.
    static std::function<bool()> isChangedLabelBoldEnabled;

protected:
    ConfItem* mItem = nullptr;
    QWidget* mLabel = nullptr;
    QJsonValue mInitialValue;
    double mPixelRatio = 1.0;
};

} // namespace ZuvConf
