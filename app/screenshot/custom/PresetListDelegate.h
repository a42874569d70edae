#pragma once

#include <QStyledItemDelegate>

// One preset row: the title, and below it the description when there is one; a rounded
// highlight when selected. Colours and the pixel ratio come from the view's "preset..."
// properties.
class PresetListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit PresetListDelegate(QObject* parent = nullptr);
    ~PresetListDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
