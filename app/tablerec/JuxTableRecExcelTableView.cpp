#include "tablerec/JuxTableRecExcelTableView.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

const QColor kUncoveredColour(QStringLiteral("#ffffff"));
const QColor kFrameColour(QStringLiteral("#21a366"));

} // namespace

JuxTableRecExcelTableView::JuxTableRecExcelTableView(QWidget* parent) : QTableView(parent) {}

JuxTableRecExcelTableView::~JuxTableRecExcelTableView() = default;

void JuxTableRecExcelTableView::setAnchorIndex(const QModelIndex& index)
{
    if (index == mAnchor) {
        return;
    }
    mAnchor = index;
    viewport()->update();
}

QItemSelectionRange JuxTableRecExcelTableView::singleSelectionRange() const
{
    if (!model() || !selectionModel()) {
        return {};
    }
    const QItemSelection selection = selectionModel()->selection();
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    qint64 cells = 0;
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.model() != model()) {
            continue;
        }
        top = qMin(top, range.top());
        left = qMin(left, range.left());
        bottom = qMax(bottom, range.bottom());
        right = qMax(right, range.right());
        cells += qint64(range.height()) * range.width();
    }
    if (bottom < 0 || right < 0 || top > bottom || left > right ||
        cells != qint64(bottom - top + 1) * (right - left + 1)) {
        return {};
    }
    return QItemSelectionRange(model()->index(top, left), model()->index(bottom, right));
}

int JuxTableRecExcelTableView::rowFitHeight(int row, const QVector<int>& widths) const
{
    QAbstractItemModel* m = model();
    if (!m || row < 0 || row >= m->rowCount()) {
        return -1;
    }
    ensurePolished();
    const int columns = m->columnCount();
    // Like the view's own row hint: the columns in sight, then others alternately to the left
    // and right of them until the header's precision is reached.
    const int precision = verticalHeader()->resizeContentsPrecision();
    int left = qMax(0, horizontalHeader()->visualIndexAt(0));
    int right = horizontalHeader()->visualIndexAt(viewport()->width());
    if (right < 0) {
        right = columns - 1;
    }
    QStyleOptionViewItem option = viewOptions();
    int hint = 0;
    int measured = 0;
    auto measure = [&](int column) {
        if (isColumnHidden(column)) {
            return;
        }
        const QModelIndex index = m->index(row, column);
        if (wordWrap()) {
            const int width = column < widths.size() ? widths.at(column) : columnWidth(column);
            option.rect = QRect(columnViewportPosition(column), rowViewportPosition(row), width, qMax(1, rowHeight(row)));
        }
        hint = qMax(hint, itemDelegate(index)->sizeHint(option, index).height());
        ++measured;
    };
    int column = left;
    for (; column <= right && measured != precision; ++column) {
        measure(column);
    }
    int lower = left;
    int upper = column - 1;
    while (measured != precision && precision != 0 && (lower > 0 || upper < columns - 1)) {
        if ((measured % 2 && lower > 0) || upper == columns - 1) {
            measure(--lower);
        } else {
            measure(++upper);
        }
    }
    const QHeaderView* header = verticalHeader();
    const int content = showGrid() ? hint + 1 : hint;
    return qBound(header->minimumSectionSize(), qMax(content, header->sectionSizeHint(row)),
                  header->maximumSectionSize());
}

void JuxTableRecExcelTableView::keyPressEvent(QKeyEvent* event)
{
    if (state() == QAbstractItemView::EditingState) {
        QTableView::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    auto handled = [event] { event->accept(); };
    if (event->matches(QKeySequence::Undo)) {
        emit sigUndoRequested();
        return handled();
    }
    if (event->matches(QKeySequence::Redo) ||
        (event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))) {
        emit sigRedoRequested();
        return handled();
    }
    if (event->key() == Qt::Key_Minus && modifiers == Qt::ControlModifier) {
        emit sigDeleteSelectedRowsOrColumnsRequested();
        return handled();
    }
    if (event->key() == Qt::Key_Backspace && modifiers == Qt::NoModifier) {
        emit sigClearCellsRequested(true);
        return handled();
    }
    if (event->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
        emit sigClearCellsRequested(false);
        return handled();
    }
    QTableView::keyPressEvent(event);
}

void JuxTableRecExcelTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        setAnchorIndex(indexAt(event->pos()));
        QTableView::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        selectUnderPointer(event->pos());
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

bool JuxTableRecExcelTableView::selectUnderPointer(const QPoint& viewportPos)
{
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid() || !selectionModel()) {
        return false;
    }
    if (!selectionModel()->isSelected(index)) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
    setAnchorIndex(index);
    return true;
}

void JuxTableRecExcelTableView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QTableView::wheelEvent(event);
        return;
    }
    int delta = event->angleDelta().y();
    if (delta == 0) {
        delta = event->pixelDelta().y();
    }
    event->accept();
    if (delta == 0) {
        return;
    }
    const QPoint position = viewport() ? viewport()->mapFromGlobal(event->globalPosition().toPoint())
                                       : event->position().toPoint();
    emit sigZoomRequested(delta > 0 ? kZoomInFactor : kZoomOutFactor, position);
}

void JuxTableRecExcelTableView::contextMenuEvent(QContextMenuEvent* event)
{
    selectUnderPointer(event->pos());
    if (model() && selectionModel() && !selectionModel()->selection().isEmpty()) {
        emit sigCopyContextMenuRequested(event->globalPos());
        event->accept();
        return;
    }
    QTableView::contextMenuEvent(event);
}

void JuxTableRecExcelTableView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (!selectionModel() || selectionModel()->selection().isEmpty()) {
        mAnchor = QModelIndex();
    } else if (!mAnchor.isValid() || !selectionModel()->isSelected(mAnchor)) {
        mAnchor = currentIndex();
    }
    viewport()->update();
}

void JuxTableRecExcelTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!mAnchor.isValid()) {
        mAnchor = current;
    }
    viewport()->update();
}

void JuxTableRecExcelTableView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    if (model()) {
        // The last shown section lies furthest out; a sheet may have a million rows.
        int right = -1;
        for (int c = model()->columnCount() - 1; c >= 0 && right < 0; --c) {
            if (!isColumnHidden(c) && columnWidth(c) > 0) {
                right = columnViewportPosition(c) + columnWidth(c) - 1;
            }
        }
        int bottom = -1;
        for (int r = model()->rowCount() - 1; r >= 0 && bottom < 0; --r) {
            if (!isRowHidden(r) && rowHeight(r) > 0) {
                bottom = rowViewportPosition(r) + rowHeight(r) - 1;
            }
        }
        const int fromX = qMax(right + 1, area.left());
        if (fromX <= area.right()) {
            painter.fillRect(QRect(QPoint(fromX, area.top()), area.bottomRight()), kUncoveredColour);
        }
        const int fromY = qMax(bottom + 1, area.top());
        if (fromY <= area.bottom()) {
            painter.fillRect(QRect(QPoint(area.left(), fromY), area.bottomRight()), kUncoveredColour);
        }
    }
    if (!selectionModel() || selectionModel()->selection().isEmpty()) {
        return;
    }
    QList<QItemSelectionRange> ranges;
    const QItemSelectionRange single = singleSelectionRange();
    if (single.isValid()) {
        ranges << single;
    } else {
        for (const QItemSelectionRange& range : selectionModel()->selection()) {
            ranges << range;
        }
    }
    for (const QItemSelectionRange& range : ranges) {
        QRect frame = visualRect(range.topLeft()).united(visualRect(range.bottomRight()));
        frame.adjust(0, 0, -1, -1);
        if (frame.isValid()) {
            paintFrame(painter, frame, area);
        }
    }
}

void JuxTableRecExcelTableView::paintFrame(QPainter& painter, const QRect& r, const QRect& v) const
{
    const int t = (r.width() >= 2 && r.height() >= 2) ? 2 : 1;
    const int h = t / 2;
    QRect bars[] = {
        QRect(r.left() - h, r.top() - h, r.width() + t, t),
        QRect(r.left() - h, r.bottom() - t + 1 + h, r.width() + t, t),
        QRect(r.left() - h, r.top() - h, t, r.height() + t),
        QRect(r.right() - t + 1 + h, r.top() - h, t, r.height() + t),
    };
    for (int i = 0; i < 4; ++i) {
        QRect& bar = bars[i];
        const bool horizontalBar = i < 2;
        if (horizontalBar) {
            if (bar.top() < v.top()) {
                bar.moveTop(v.top());
            } else if (bar.bottom() > v.bottom()) {
                bar.moveBottom(v.bottom());
            }
        } else {
            if (bar.left() < v.left()) {
                bar.moveLeft(v.left());
            } else if (bar.right() > v.right()) {
                bar.moveRight(v.right());
            }
        }
        const QRect cut = bar.intersected(v);
        if (!cut.isEmpty()) {
            painter.fillRect(cut, kFrameColour);
        }
    }
}
