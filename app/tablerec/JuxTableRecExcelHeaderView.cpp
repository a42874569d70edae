#include "tablerec/JuxTableRecExcelHeaderView.h"

#include "style/JuxStyleTheme.h"
#include "tablerec/JuxTableRecExcelTableView.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

namespace {

struct HeaderColours
{
    QColor background;
    QColor currentBackground;
    QColor selectedBackground;
    QColor selectedText;
    QColor text;
    QColor grid;
};

HeaderColours headerColours()
{
    if (JuxStyleTheme::instance()->mode() == JuxStyleTheme::Dark) {
        return {QColor(QStringLiteral("#111111")), QColor(QStringLiteral("#666666")), QColor(QStringLiteral("#666666")),
                QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#ffffff")), QColor(QStringLiteral("#4a4a4a"))};
    }
    return {QColor(QStringLiteral("#f3f3f3")), QColor(QStringLiteral("#d0d0d0")), QColor(QStringLiteral("#e0e0e0")),
            QColor(QStringLiteral("#107c41")), QColor(QStringLiteral("#444444")), QColor(QStringLiteral("#d0d7de"))};
}

} // namespace

JuxTableRecExcelHeaderView::JuxTableRecExcelHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setHighlightSections(true);
    setSectionsClickable(true);
    setDefaultAlignment(Qt::AlignCenter);
}

JuxTableRecExcelHeaderView::~JuxTableRecExcelHeaderView() = default;

bool JuxTableRecExcelHeaderView::isSectionSelected(int section) const
{
    auto* table = qobject_cast<QTableView*>(parentWidget());
    if (!table || !table->selectionModel()) {
        return false;
    }
    for (const QItemSelectionRange& range : table->selectionModel()->selection()) {
        const int low = orientation() == Qt::Horizontal ? range.left() : range.top();
        const int high = orientation() == Qt::Horizontal ? range.right() : range.bottom();
        if (section >= low && section <= high) {
            return true;
        }
    }
    return false;
}

void JuxTableRecExcelHeaderView::selectSections(int a, int b)
{
    auto* table = qobject_cast<QTableView*>(parentWidget());
    QAbstractItemModel* model = table ? table->model() : nullptr;
    if (!model || !table->selectionModel() || model->rowCount() < 1 || model->columnCount() < 1 || a < 0 || b < 0) {
        return;
    }
    const bool horizontal = orientation() == Qt::Horizontal;
    const int count = horizontal ? model->columnCount() : model->rowCount();
    const int low = qBound(0, qMin(a, b), count - 1);
    const int high = qBound(0, qMax(a, b), count - 1);
    const int pressed = qBound(0, a, count - 1);
    QModelIndex topLeft;
    QModelIndex bottomRight;
    QModelIndex current;
    if (horizontal) {
        topLeft = model->index(0, low);
        bottomRight = model->index(model->rowCount() - 1, high);
        current = model->index(0, pressed);
    } else {
        topLeft = model->index(low, 0);
        bottomRight = model->index(high, model->columnCount() - 1);
        current = model->index(pressed, 0);
    }
    table->selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    table->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    if (auto* sheet = qobject_cast<JuxTableRecExcelTableView*>(table)) {
        sheet->setAnchorIndex(current);
    }
    table->viewport()->update();
    viewport()->update();
}

void JuxTableRecExcelHeaderView::mousePressEvent(QMouseEvent* event)
{
    const int section = logicalIndexAt(event->pos());
    if (event->button() == Qt::LeftButton && section >= 0) {
        mPressedSection = section;
        selectSections(section, section);
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void JuxTableRecExcelHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && mPressedSection >= 0) {
        const int section = logicalIndexAt(event->pos());
        if (section >= 0) {
            selectSections(mPressedSection, section);
        }
        event->accept();
        return;
    }
    QHeaderView::mouseMoveEvent(event);
}

void JuxTableRecExcelHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mPressedSection >= 0) {
        mPressedSection = -1;
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

void JuxTableRecExcelHeaderView::contextMenuEvent(QContextMenuEvent* event)
{
    const int section = logicalIndexAt(event->pos());
    if (section < 0) {
        QHeaderView::contextMenuEvent(event);
        return;
    }
    if (!isSectionSelected(section)) {
        selectSections(section, section);
    }
    emit sigContextMenuRequested(event->globalPos());
    event->accept();
}

void JuxTableRecExcelHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!painter || !rect.isValid() || !model()) {
        return;
    }
    const HeaderColours colours = headerColours();
    auto* table = qobject_cast<QTableView*>(parentWidget());
    const QModelIndex current = table ? table->currentIndex() : QModelIndex();
    const bool isCurrent = current.isValid() &&
                           (orientation() == Qt::Horizontal ? current.column() : current.row()) == logicalIndex;
    const bool selected = isSectionSelected(logicalIndex);
    painter->save();
    painter->fillRect(rect, isCurrent ? colours.currentBackground : selected ? colours.selectedBackground : colours.background);
    painter->setPen(colours.grid);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->setPen(selected || isCurrent ? colours.selectedText : colours.text);
    painter->setFont(font());
    painter->drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignCenter,
                      model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString());
    painter->restore();
}

void JuxTableRecExcelHeaderView::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    int end = -1;
    for (int i = count() - 1; i >= 0 && end < 0; --i) {
        if (!isSectionHidden(i) && sectionSize(i) > 0) {
            end = sectionViewportPosition(i) + sectionSize(i);
        }
    }
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    QRect rest = orientation() == Qt::Horizontal ? QRect(QPoint(qMax(end, 0), 0), area.bottomRight())
                                                 : QRect(QPoint(0, qMax(end, 0)), area.bottomRight());
    if (rest.isValid()) {
        painter.fillRect(rest, headerColours().background);
    }
}
