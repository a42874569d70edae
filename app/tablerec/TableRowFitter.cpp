#include "tablerec/TableRowFitter.h"

#include "tablerec/JuxTableRecExcelTableView.h"

#include <QEvent>
#include <QHeaderView>
#include <QMap>
#include <QScrollBar>

TableRowFitter::TableRowFitter(JuxTableRecExcelTableView* view) : QObject(view), mView(view)
{
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fitRowsInSight(); });
    mViewport = view->viewport();
    mViewport->installEventFilter(this);
}

void TableRowFitter::watchModel()
{
    QAbstractItemModel* model = mView->model();
    if (model == mModel) {
        return;
    }
    if (mModel) {
        disconnect(mModel, nullptr, this, nullptr);
    }
    mModel = model;
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &TableRowFitter::onRowsInserted);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TableRowFitter::onRowsRemoved);
    }
}

void TableRowFitter::refit(int minimumHeight)
{
    watchModel();
    mMinimumHeight = minimumHeight;
    mFitted.fill(false, mModel ? mModel->rowCount() : 0);
    const int columns = mModel ? mModel->columnCount() : 0;
    mFitWidths.resize(columns);
    for (int c = 0; c < columns; ++c) {
        mFitWidths[c] = mView->columnWidth(c);
    }
    fitRowsInSight();
    QMap<int, int> heightCounts;
    for (int r = 0; r < mFitted.size(); ++r) {
        if (mFitted.at(r)) {
            ++heightCounts[mView->rowHeight(r)];
        }
    }
    int usual = minimumHeight;
    int most = 0;
    for (auto it = heightCounts.constBegin(); it != heightCounts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            usual = it.key();
        }
    }
    QVector<int> rows;
    for (int r = 0; r < mFitted.size(); ++r) {
        if (!mFitted.at(r) && mView->rowHeight(r) != usual) {
            rows.append(r);
        }
    }
    setHeights(rows, QVector<int>(rows.size(), usual));
    fitRowsInSight();
}

void TableRowFitter::setHeights(const QVector<int>& rows, const QVector<int>& heights)
{
    // With its updates off the header skips working out where each resized section lies, which
    // would make resizing many rows quadratic.
    QHeaderView* header = mView->verticalHeader();
    const bool many = rows.size() > 64;
    if (many) {
        header->setUpdatesEnabled(false);
    }
    for (int i = 0; i < rows.size(); ++i) {
        mView->setRowHeight(rows.at(i), heights.at(i));
    }
    if (many) {
        header->setUpdatesEnabled(true);
        mView->viewport()->update();
    }
}

void TableRowFitter::fitRowsInSight()
{
    if (mFitting || !mModel || mModel != mView->model() || mFitted.isEmpty()) {
        return;
    }
    mFitting = true;
    // Fitting changes heights and so what is in sight; a few rounds settle it.
    for (int round = 0; round < 8; ++round) {
        const int top = qMax(0, mView->rowAt(0));
        int bottom = mView->rowAt(qMax(0, mView->viewport()->height() - 1));
        if (bottom < 0) {
            bottom = mFitted.size() - 1;
        }
        QVector<int> rows;
        QVector<int> heights;
        for (int r = top; r <= bottom && r < mFitted.size(); ++r) {
            if (mFitted.at(r)) {
                continue;
            }
            mFitted[r] = true;
            const int height = qMax(mView->rowFitHeight(r, mFitWidths), mMinimumHeight);
            if (height != mView->rowHeight(r)) {
                rows.append(r);
                heights.append(height);
            }
        }
        if (rows.isEmpty()) {
            break;
        }
        setHeights(rows, heights);
    }
    mFitting = false;
}

bool TableRowFitter::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport still gets events while the view is being destroyed: the view is not called here.
    if (event->type() == QEvent::Resize && watched == mViewport) {
        fitRowsInSight();
    }
    return QObject::eventFilter(watched, event);
}

void TableRowFitter::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid() && first >= 0 && first <= mFitted.size() && last >= first) {
        mFitted.insert(first, last - first + 1, false);
    }
}

void TableRowFitter::onRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid() && first >= 0 && last >= first && last < mFitted.size()) {
        mFitted.remove(first, last - first + 1);
    }
}
