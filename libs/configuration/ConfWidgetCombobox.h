#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QList>
#include <QStringList>

class QComboBox;

namespace ZuvConf {

// Chooses an int or string setting from a list, or (item property "MultiSelect") an int setting
// as the bit set of the checked entries.
class JUXCONFIGURATION_EXPORT ConfWidgetCombobox : public ConfigItemWidget
{
public:
    ConfWidgetCombobox(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    // Entry i gets data i when values is empty, else values[i]; texts are untranslated.
    void setSelectItem(const QList<const char*>& texts, const QList<int>& values);
    void setSelectItem(const QStringList& texts);
    void setValueInt32(int index);
    void onMultiSelectionChanged();

    void loadConf() override;
    void retranslateUi() override;
    QComboBox* comboBox() const { return mCombo; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitWidthToItems();
    QComboBox* mCombo = nullptr;
    QList<const char*> mItemTexts;
    bool mMultiSelect = false;
};

} // namespace ZuvConf

Q_DECLARE_METATYPE(QList<const char*>)
