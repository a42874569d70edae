#include "widget/ComboPopupWidth.h"

#include "widget/ScreenPlacement.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>

#include <algorithm>

namespace ComboPopupWidth {

namespace {

class Widener : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            watched->inherits("QComboBoxPrivateContainer")) {
            widenToEntries(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

} // namespace

void install()
{
    static QObject* widener = nullptr;
    if (widener || !qApp) {
        return;
    }
    widener = new Widener(qApp);
    qApp->installEventFilter(widener);
}

void widenToEntries(QWidget* container)
{
    auto* box = container ? qobject_cast<QComboBox*>(container->parentWidget()) : nullptr;
    QAbstractItemView* view = box ? box->view() : nullptr;
    if (!view || !view->model() || view->model()->rowCount(view->rootIndex()) == 0) {
        return;
    }
    // What the entries ask of the list's delegate, its sheet's padding included, and what the
    // container spends around the entries (frame, margins, the upright bar when it shows).
    const int entries = view->sizeHintForColumn(box->modelColumn());
    int around = container->width() - view->viewport()->width();
    if (view->verticalScrollBar() && !view->verticalScrollBar()->isVisible() &&
        box->count() > box->maxVisibleItems()) {
        around += view->verticalScrollBar()->sizeHint().width();
    }
    const int need = entries + around;
    if (need <= container->width()) {
        return;
    }
    QRect geometry = container->geometry();
    const QRect area = ScreenPlacement::workAreaAt(geometry.center(), box);
    const int width = area.isEmpty() ? need : std::min(need, area.width());
    geometry.setWidth(width);
    if (!area.isEmpty()) {
        geometry.moveLeft(ScreenPlacement::clampSpan(geometry.left(), width, area.left(), area.right()));
    }
    container->setGeometry(geometry);
}

} // namespace ComboPopupWidth
