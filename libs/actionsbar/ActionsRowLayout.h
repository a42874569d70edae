#pragma once

#include "actionsbar/JuxActionsBarGlobal.h"

#include <QLayout>
#include <QList>
#include <QVector>

// The items of one actions bar layer side by side, each at its size hint and centred in its row's
// height, as a horizontal box lays them out. Given a wrap width, the items that would end past it
// go on to further rows, in the same order, the rows as even as that many rows allow: a bar wider
// than its screen keeps every button in reach.
class JUXACTIONSBAR_EXPORT ActionsRowLayout : public QLayout
{
    Q_OBJECT
public:
    explicit ActionsRowLayout(QWidget* parent);
    ~ActionsRowLayout() override;

    void insertWidget(int index, QWidget* widget, Qt::Alignment alignment);
    // The widest a row may be, margins included; 0 or less: one row, however wide.
    void setWrapWidth(int width);
    int wrapWidth() const { return mWrapWidth; }
    // The rows the items take at the wrap width; the items of each row by their index.
    QVector<QVector<int>> rows() const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override;

private:
    int gap() const;
    QVector<QVector<int>> rowsWithin(int width) const;
    bool atAWrappedEdge(const QVector<QVector<int>>& rows, const QVector<int>& row, int at) const;
    QSize measure(const QVector<QVector<int>>& rows, bool minimum) const;

    QList<QLayoutItem*> mItems;
    int mWrapWidth = 0;
};
