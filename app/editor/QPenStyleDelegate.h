#pragma once

#include <QAbstractItemDelegate>

// Draws a pen-style entry as a line in its style ("Filling" as its text).
class QPenStyleDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    explicit QPenStyleDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
