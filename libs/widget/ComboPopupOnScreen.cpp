#include "widget/ComboPopupOnScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScreen>

namespace ComboPopupOnScreen {

namespace {

// A box whose window lies in a scene (its list then mostly embedded in the scene as well).
QComboBox* embeddedBoxOf(QWidget* list)
{
    if (!list->inherits("QComboBoxPrivateContainer")) {
        return nullptr;
    }
    auto* box = qobject_cast<QComboBox*>(list->parentWidget());
    if (!box || !box->window() || !box->window()->graphicsProxyWidget()) {
        return nullptr;
    }
    return box;
}

QRect workAreaAt(const QComboBox* box, QPoint global)
{
    const QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen) {
        screen = box->screen();
    }
    return screen ? screen->availableGeometry() : QRect();
}

// The list embedded in the scene beside its box: placed in scene units inside the part of the
// work area the scene's view shows.
void placeInScene(QGraphicsProxyWidget* listProxy, const QComboBox* box)
{
    const QGraphicsProxyWidget* boxProxy = box->window()->graphicsProxyWidget();
    const QGraphicsScene* scene = boxProxy->scene();
    if (!scene || scene->views().isEmpty()) {
        return;
    }
    const QGraphicsView* view = scene->views().constFirst();
    const QRectF boxInWindow(QPointF(box->mapTo(box->window(), QPoint(0, 0))), QSizeF(box->size()));
    const QRect boxInScene = boxProxy->sceneTransform().mapRect(boxInWindow).toAlignedRect();
    const QRect viewport(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    const QRect area = workAreaAt(box, view->viewport()->mapToGlobal(view->mapFromScene(boxInScene.center())))
                           .intersected(viewport);
    if (area.isEmpty()) {
        return;
    }
    const QRect areaInScene =
        view->mapToScene(QRect(view->viewport()->mapFromGlobal(area.topLeft()), area.size()))
            .boundingRect()
            .toRect();
    const QRect wanted = placed(boxInScene, listProxy->size().toSize(), areaInScene);
    const QPointF at = listProxy->parentItem()
                           ? listProxy->parentItem()->mapFromScene(QPointF(wanted.topLeft()))
                           : QPointF(wanted.topLeft());
    const QRectF target(at, QSizeF(wanted.size()));
    if (listProxy->geometry() != target) {
        listProxy->setGeometry(target);
    }
}

// The list in a window of its own: placed on the screen.
void placeOnScreen(QWidget* list, const QComboBox* box)
{
    const QRect boxRect(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect area = workAreaAt(box, boxRect.center());
    if (area.isEmpty()) {
        return;
    }
    const QRect wanted = placed(boxRect, list->size(), area);
    if (wanted != list->geometry()) {
        list->setGeometry(wanted);
    }
}

class Placer : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) || mPlacing ||
            !watched->isWidgetType()) {
            return false;
        }
        auto* list = static_cast<QWidget*>(watched);
        const QComboBox* box = embeddedBoxOf(list);
        if (!box || !list->isVisible()) {
            return false;
        }
        mPlacing = true;
        if (QGraphicsProxyWidget* listProxy = list->graphicsProxyWidget()) {
            placeInScene(listProxy, box);
        } else {
            placeOnScreen(list, box);
        }
        mPlacing = false;
        return false;
    }

private:
    bool mPlacing = false;
};

} // namespace

void install()
{
    static QObject* placer = nullptr;
    if (placer || !qApp) {
        return;
    }
    placer = new Placer(qApp);
    qApp->installEventFilter(placer);
}

QRect placed(const QRect& box, const QSize& list, const QRect& area)
{
    const int below = area.bottom() - box.bottom();
    const int above = box.top() - area.top();
    QRect result(QPoint(box.left(), 0), list);
    if (list.height() <= below || below >= above) {
        result.setHeight(qMin(list.height(), qMax(below, 0)));
        result.moveTop(box.bottom() + 1);
    } else {
        result.setHeight(qMin(list.height(), above));
        result.moveBottom(box.top() - 1);
    }
    result.setWidth(qMin(result.width(), area.width()));
    if (result.right() > area.right()) {
        result.moveRight(area.right());
    }
    if (result.left() < area.left()) {
        result.moveLeft(area.left());
    }
    return result;
}

} // namespace ComboPopupOnScreen
