#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QAbstractItemDelegate>

// Paints a row of the arrow-head list as a preview of a line with that head, without text.
class JUXWIDGET_EXPORT ArrowHeadDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    ArrowHeadDelegate(bool reversed, QObject* parent);

    bool isReversed() const { return mReversed; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool mReversed;
};
