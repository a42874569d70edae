#include "formularec/JuxFormulaListWidget.h"

#include "formularec/FormulaListItem.h"

#include <QResizeEvent>
#include <QScrollBar>

JuxFormulaListWidget::JuxFormulaListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);
    setViewportMargins(0, 0, 0, 0);
}

FormulaListItem* JuxFormulaListWidget::rowWidget(int row) const
{
    return row >= 0 && row < count() ? qobject_cast<FormulaListItem*>(itemWidget(item(row))) : nullptr;
}

void JuxFormulaListWidget::appendRow(FormulaListItem* widget)
{
    widget->setFixedHeight(widget->rowHeight());
    auto* row = new QListWidgetItem(this);
    row->setSizeHint(QSize(0, widget->rowHeight()));
    setItemWidget(row, widget);
}

int JuxFormulaListWidget::indexOfWidget(const FormulaListItem* widget) const
{
    for (int r = 0; r < count(); ++r) {
        if (itemWidget(item(r)) == widget) {
            return r - 1;
        }
    }
    return -1;
}

void JuxFormulaListWidget::setFormulas(const QList<JuxFormulaRender*>& renderers)
{
    mRenderers = renderers;
    clear();

    auto* all = new FormulaListItem(tr("All Formula"), FormulaListItem::AllFormulasRow, mPixelRatio, this);
    appendRow(all);
    connect(all, &FormulaListItem::itemClicked, this, [this] {
        emit formulaItemClicked(-1);
        selectFormula(-1);
    });

    for (int i = 0; i < mRenderers.size(); ++i) {
        if (!mRenderers.at(i)) {
            continue;
        }
        auto* card = new FormulaListItem(mRenderers.at(i), FormulaListItem::FormulaRow, mPixelRatio, this);
        card->setNumber(i + 1);
        appendRow(card);
        connect(card, &FormulaListItem::itemClicked, this, [this, card] {
            const int index = indexOfWidget(card);
            emit formulaItemClicked(index);
            selectFormula(index);
        });
        connect(card, &FormulaListItem::deleteFormulaRequested, this,
                [this, card] { emit deleteFormulaRequested(indexOfWidget(card)); });
    }

    const int initial = count() == 2 ? 0 : -1;
    rowWidget(initial + 1)->setSelected(true);
    emit formulaItemClicked(initial);
}

void JuxFormulaListWidget::selectFormula(int index)
{
    for (int r = 0; r < count(); ++r) {
        if (FormulaListItem* widget = rowWidget(r)) {
            widget->setSelected(r == index + 1);
        }
    }
    emit currentIndexChanged(index);
}

void JuxFormulaListWidget::removeFormulaAt(int index)
{
    if (index < 0 || index >= mRenderers.size()) {
        return;
    }
    if (QListWidgetItem* row = item(index + 1)) {
        if (QWidget* widget = itemWidget(row)) {
            removeItemWidget(row);
            delete widget;
        }
        delete takeItem(index + 1);
    }
    mRenderers.removeAt(index);
    for (int r = 1; r < count(); ++r) {
        if (FormulaListItem* widget = rowWidget(r)) {
            widget->setNumber(r);
        }
    }
}

void JuxFormulaListWidget::refreshFormulaRow(JuxFormulaRender* renderer)
{
    if (!renderer || count() < 2) {
        return;
    }
    for (int r = 1; r < count(); ++r) {
        FormulaListItem* widget = rowWidget(r);
        if (widget && widget->formulaRender() == renderer) {
            widget->update();
            return;
        }
    }
}

void JuxFormulaListWidget::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    const int width = qMax(0, viewport()->width());
    for (int r = 0; r < count(); ++r) {
        FormulaListItem* widget = rowWidget(r);
        if (!widget) {
            continue;
        }
        const QSize hint(width, widget->rowHeight());
        if (item(r)->sizeHint() != hint) {
            item(r)->setSizeHint(hint);
            widget->updateGeometry();
        }
    }
}
