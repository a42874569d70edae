#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

class JuxTableRecExcelTableView;
class QAbstractItemModel;
class QModelIndex;

// Fits the spreadsheet view's rows to their contents as they come into sight rather than all at
// once: laying out the text of every cell of a large sheet after each edit takes seconds. Each
// row is fitted at the widths the columns had when they were fitted to their contents (refit),
// so it comes out as fitting the whole table then would have made it; rows not seen yet take the
// height most rows in sight got, so that the scroll range is right for even tables.
class TableRowFitter : public QObject
{
public:
    explicit TableRowFitter(JuxTableRecExcelTableView* view);

    // Starts over after the columns were fitted to their contents: every row is to be fitted at
    // the columns' present widths, none lower than minimumHeight.
    void refit(int minimumHeight);
    // Fits the rows in sight that are not fitted yet.
    void fitRowsInSight();
    bool isRowFitted(int row) const { return row >= 0 && row < mFitted.size() && mFitted.at(row); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchModel();
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void setHeights(const QVector<int>& rows, const QVector<int>& heights);

    JuxTableRecExcelTableView* mView;
    QPointer<QWidget> mViewport;
    QPointer<QAbstractItemModel> mModel;
    QVector<int> mFitWidths;
    QVector<bool> mFitted;
    int mMinimumHeight = 0;
    bool mFitting = false;
};
