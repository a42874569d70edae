#include "widget/ComboPopupOnScreen.h"

#include "widget/ScreenPlacement.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsProxyWidget>

namespace ComboPopupOnScreen {

namespace {

// A box whose window lies in a scene (its list mostly embedded there too).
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

// Given in global coordinates also when the list is embedded in the scene, as Qt gives it: its
// proxy follows.
void placeOnScreen(QWidget* list, const QComboBox* box)
{
    const QRect boxRect(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect area = ScreenPlacement::workAreaAt(boxRect.center(), box);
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
        placeOnScreen(list, box);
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
    result.moveLeft(ScreenPlacement::clampSpan(result.left(), result.width(), area.left(), area.right()));
    return result;
}

} // namespace ComboPopupOnScreen
