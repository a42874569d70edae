#pragma once

#include <QStyledItemDelegate>

// Paints a group row: the current group in bold and the pin counts "on/total" at the right end.
class ItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    static QString countText(int onScreen, int total);
};
