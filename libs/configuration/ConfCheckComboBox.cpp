#include "configuration/ConfCheckComboBox.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStylePainter>

namespace ZuvConf {

ConfCheckComboBox::ConfCheckComboBox(QWidget* parent)
    : QComboBox(parent), mModel(new QStandardItemModel(this))
{
    setModel(mModel);
    view()->viewport()->installEventFilter(this);
}

void ConfCheckComboBox::addItem(const QString& text, const QVariant& data)
{
    auto* entry = new QStandardItem(text);
    entry->setData(data, Qt::UserRole);
    entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    entry->setData(Qt::Unchecked, Qt::CheckStateRole);
    mModel->appendRow(entry);
    update();
}

bool ConfCheckComboBox::isItemChecked(int index) const
{
    const QStandardItem* entry = mModel->item(index);
    return entry && entry->checkState() == Qt::Checked;
}

void ConfCheckComboBox::getItemData(int index, bool& checked, QVariant& data) const
{
    const QStandardItem* entry = mModel->item(index);
    checked = entry && entry->checkState() == Qt::Checked;
    data = entry ? entry->data(Qt::UserRole) : QVariant();
}

void ConfCheckComboBox::setItemChecked(int index, bool checked)
{
    if (QStandardItem* entry = mModel->item(index)) {
        entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        update();
    }
}

QString ConfCheckComboBox::checkedText() const
{
    QStringList texts;
    for (int i = 0; i < mModel->rowCount(); ++i) {
        if (isItemChecked(i)) {
            texts.append(mModel->item(i)->text());
        }
    }
    return texts.join(QStringLiteral(", "));
}

void ConfCheckComboBox::toggle(int index)
{
    if (index < 0 || index >= mModel->rowCount()) {
        return;
    }
    setItemChecked(index, !isItemChecked(index));
    emit selectionChanged();
}

void ConfCheckComboBox::hidePopup()
{
    // A click on an entry toggles it and leaves the list open for the next one.
    if (mKeepOpen) {
        mKeepOpen = false;
        return;
    }
    QComboBox::hidePopup();
}

bool ConfCheckComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = view()->indexAt(mouse->pos());
        if (index.isValid()) {
            toggle(index.row());
            mKeepOpen = true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void ConfCheckComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = checkedText();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace ZuvConf
