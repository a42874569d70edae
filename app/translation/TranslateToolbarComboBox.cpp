#include "translation/TranslateToolbarComboBox.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QListView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace ToolbarComboWidths {

int scaled(double value, double ratio)
{
    return int(std::lround(value * ratio));
}

int widestItem(const QComboBox* box, const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    }
    return widest;
}

} // namespace ToolbarComboWidths

TranslateToolbarComboBox::TranslateToolbarComboBox(QWidget* parent) : QComboBox(parent)
{
    auto* view = new QListView(this);
    view->setTextElideMode(Qt::ElideNone);
    setView(view);
}

void TranslateToolbarComboBox::setPopupWidth(int width)
{
    mPopupWidth = width;
    applyPopupWidth();
}

void TranslateToolbarComboBox::showPopup()
{
    QComboBox::showPopup();
    applyPopupWidth();
}

void TranslateToolbarComboBox::applyPopupWidth()
{
    QAbstractItemView* list = view();
    if (mPopupWidth <= 0 || !list) {
        return;
    }
    list->setTextElideMode(Qt::ElideNone);
    list->setFixedWidth(mPopupWidth);
    if (QWidget* holder = list->parentWidget()) {
        holder->setFixedWidth(mPopupWidth);
    }
    if (QWidget* window = list->window(); window && window != list->parentWidget()) {
        window->setFixedWidth(mPopupWidth);
    }
}

int TranslateToolbarComboBox::comboContentWidth(const QList<QComboBox*>& boxes, double ratio)
{
    int widest = 0;
    for (QComboBox* box : boxes) {
        if (!box) {
            continue;
        }
        box->ensurePolished();
        widest = std::max(widest, ToolbarComboWidths::widestItem(box, box->font()));
    }
    return widest + ToolbarComboWidths::scaled(12, ratio) + ToolbarComboWidths::scaled(8, ratio) + ToolbarComboWidths::scaled(28, ratio) + ToolbarComboWidths::scaled(8, ratio) +
           std::max(2, ToolbarComboWidths::scaled(2, ratio));
}

int TranslateToolbarComboBox::comboPopupWidth(QComboBox* box, double ratio)
{
    QAbstractItemView* list = box->view();
    QFont font = box->font();
    if (list) {
        list->ensurePolished();
        font = list->font();
    }
    int width = ToolbarComboWidths::widestItem(box, font) + 2 * ToolbarComboWidths::scaled(12, ratio) + 2 * ToolbarComboWidths::scaled(4, ratio) + std::max(2, ToolbarComboWidths::scaled(2, ratio));
    if (list && (list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn || box->count() > box->maxVisibleItems())) {
        width += list->verticalScrollBar()->sizeHint().width();
    }
    return width;
}

void TranslateToolbarComboBox::updateComboWidths(QComboBox* source, QComboBox* target, QComboBox* displayMode,
                                                 double ratio)
{
    for (QComboBox* box : {source, target, displayMode}) {
        if (!box) {
            continue;
        }
        box->setFixedWidth(comboContentWidth({box}, ratio));
        const int popup = comboPopupWidth(box, ratio);
        if (auto* toolbarBox = qobject_cast<TranslateToolbarComboBox*>(box)) {
            toolbarBox->setPopupWidth(std::max(1, popup));
        } else if (QAbstractItemView* list = box->view()) {
            list->setFixedWidth(popup);
            if (list->parentWidget()) {
                list->parentWidget()->setFixedWidth(popup);
            }
        }
    }
}
