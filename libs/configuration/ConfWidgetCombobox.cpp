#include "configuration/ConfWidgetCombobox.h"

#include "configuration/ConfItem.h"
#include "widget/JuxComboBox.h"
#include "widget/MultiSelectComboBox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>

namespace ZuvConf {

ConfWidgetCombobox::ConfWidgetCombobox(ConfItem* item, QWidget* parent) : ConfigItemWidget(item, parent)
{
    auto* layout = new QHBoxLayout(this);
    mMultiSelect = item->properties.contains(QStringLiteral("MultiSelect"));
    if (mMultiSelect) {
        auto* combo = new MultiSelectComboBox(this);
        connect(combo, &MultiSelectComboBox::selectionChanged, this, [this] { onMultiSelectionChanged(); });
        mCombo = combo;
    } else {
        mCombo = new JuxComboBox(this, 1, false);
        connect(mCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this](int index) { setValueInt32(index); });
    }
    mCombo->setMinimumWidth(int(200 * mPixelRatio));
    mCombo->setMaximumWidth(int(300 * mPixelRatio));
    mCombo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addWidget(mCombo, 0, Qt::AlignLeft);
    layout->setContentsMargins(0, 0, 0, 0);

    const QVariant texts = item->properties.value(QStringLiteral("ItemTextList"));
    if (texts.isValid()) {
        const QVariant values = item->properties.value(QStringLiteral("ItemValueList"));
        setSelectItem(texts.value<QList<const char*>>(),
                      values.isValid() ? values.value<QList<int>>() : QList<int>());
    }
}

ConfigItemWidget* ConfWidgetCombobox::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetCombobox(item, parent);
}

void ConfWidgetCombobox::setSelectItem(const QList<const char*>& texts, const QList<int>& values)
{
    if (!values.isEmpty() && values.size() != texts.size()) {
        // A text without a value of its own would otherwise store an arbitrary number.
        qWarning().noquote() << "[ConfWidgetCombobox::setSelectItem] texts and values differ in length:"
                             << texts.size() << "texts," << values.size() << "values; extra entries dropped";
    }
    const int count = values.isEmpty() ? texts.size() : qMin(texts.size(), values.size());
    {
        const QSignalBlocker blocker(mCombo);
        for (int i = 0; i < count; ++i) {
            const int data = values.isEmpty() ? i : values.at(i);
            const QString text = QCoreApplication::translate("QObject", texts.at(i));
            if (mMultiSelect) {
                static_cast<MultiSelectComboBox*>(mCombo)->addItem(text, data);
            } else {
                mCombo->addItem(QIcon(), text, data);
            }
        }
    }
    mItemTexts = texts.mid(0, count);
    fitWidthToItems();
    loadConf();
}

void ConfWidgetCombobox::showEvent(QShowEvent* event)
{
    ConfigItemWidget::showEvent(event);
    // Measured again in the font the style sheet gave it.
    fitWidthToItems();
}

void ConfWidgetCombobox::fitWidthToItems()
{
    // The designed 300 at most, unless an entry needs more to show whole ("Word Boundary or
    // Anywhere Wrapping").
    mCombo->setMaximumWidth(qMax(int(300 * mPixelRatio), mCombo->sizeHint().width()));
}

void ConfWidgetCombobox::setSelectItem(const QStringList& texts)
{
    {
        const QSignalBlocker blocker(mCombo);
        for (const QString& text : texts) {
            if (mMultiSelect) {
                static_cast<MultiSelectComboBox*>(mCombo)->addItem(text, QVariant());
            } else {
                mCombo->addItem(QIcon(), text);
            }
        }
    }
    loadConf();
    fitWidthToItems();
}

void ConfWidgetCombobox::loadConf()
{
    const QSignalBlocker blocker(mCombo);
    const QString key = mItem->getFullName();
    if (mMultiSelect) {
        auto* combo = static_cast<MultiSelectComboBox*>(mCombo);
        const int stored = ConfStorage::instance()->get<int>(key);
        for (int i = 0; i < combo->count(); ++i) {
            bool checked = false;
            QVariant data;
            combo->getItemData(i, checked, data);
            const int d = data.toInt();
            combo->setItemChecked(i, (d & stored) == d);
        }
        return;
    }
    const ConfValue::ConfValueType type = mItem->type();
    if (type == ConfValue::TyInt32) {
        mCombo->setCurrentIndex(
            mCombo->findData(ConfStorage::instance()->get<int>(key), Qt::UserRole, Qt::MatchExactly));
        refreshLabelState();
    } else if (type == ConfValue::TyQString) {
        const int index = mCombo->findText(ConfStorage::instance()->get<QString>(key),
                                           Qt::MatchExactly | Qt::MatchCaseSensitive);
        mCombo->setCurrentIndex(index >= 0 ? index : 0);
        refreshLabelState();
    }
}

void ConfWidgetCombobox::setValueInt32(int index)
{
    if (index != mCombo->currentIndex()) {
        mCombo->setCurrentIndex(index);
    }
    const QString key = mItem->getFullName();
    if (mItem->type() == ConfValue::TyQString) {
        const QString text = mCombo->currentText();
        if (text == ConfStorage::instance()->get<QString>(key)) {
            return;
        }
        ConfStorage::instance()->set<QString>(key, text);
    } else if (mItem->type() == ConfValue::TyInt32) {
        if (index < 0 || index >= mCombo->count()) {
            return;
        }
        const int value = mCombo->itemData(index, Qt::UserRole).toInt();
        if (value == ConfStorage::instance()->get<int>(key)) {
            return;
        }
        ConfStorage::instance()->set<int>(key, value);
    } else {
        return;
    }
    refreshLabelState();
}

void ConfWidgetCombobox::onMultiSelectionChanged()
{
    auto* combo = static_cast<MultiSelectComboBox*>(mCombo);
    int mask = 0;
    for (int i = 0; i < combo->count(); ++i) {
        bool checked = false;
        QVariant data;
        combo->getItemData(i, checked, data);
        if (checked) {
            mask |= data.toInt();
        }
    }
    ConfStorage::instance()->set<int>(mItem->getFullName(), mask);
    refreshLabelState();
}

void ConfWidgetCombobox::retranslateUi()
{
    ConfigItemWidget::retranslateUi();
    for (int i = 0; i < mItemTexts.size() && i < mCombo->count(); ++i) {
        const QString text = QCoreApplication::translate("QObject", mItemTexts.at(i));
        if (mMultiSelect) {
            // Its entries are check boxes, the model's texts unseen.
            static_cast<MultiSelectComboBox*>(mCombo)->setItemLabel(i, text);
        } else {
            mCombo->setItemText(i, text);
        }
    }
}

} // namespace ZuvConf
