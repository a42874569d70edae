#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QComboBox>
#include <QVariant>

class QStandardItemModel;

namespace ZuvConf {

// A combo box whose popup lists check-box entries and whose closed face shows the checked
// texts joined by ", ". Emits selectionChanged() only when the user changes a check state.
class JUXCONFIGURATION_EXPORT ConfCheckComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ConfCheckComboBox(QWidget* parent = nullptr);

    // An unchecked entry.
    void addItem(const QString& text, const QVariant& data);
    bool isItemChecked(int index) const;
    void getItemData(int index, bool& checked, QVariant& data) const;
    // Changes the state without emitting selectionChanged().
    void setItemChecked(int index, bool checked);
    QString checkedText() const;

    void hidePopup() override;

signals:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void toggle(int index);

    QStandardItemModel* mModel;
    bool mKeepOpen = false;
};

} // namespace ZuvConf
