#include "widget/ComboBoxWheelSwitcher.h"

#include "widget/WheelEventLimit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>

namespace {
const char* const kInstalled = "ComboBoxWheelSwitcherInstalled";
const char* const kLimitGap = "ComboBoxWheelSwitcherLimitGap";

QComboBox* switcherBoxFrom(QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        auto* box = qobject_cast<QComboBox*>(w);
        if (box && box->property(kInstalled).toBool()) {
            return box;
        }
    }
    return nullptr;
}
} // namespace

void ComboBoxWheelSwitcher::Install(QComboBox* box, int limitGapMs)
{
    if (!box || box->property(kInstalled).toBool()) {
        return;
    }
    box->setProperty(kInstalled, true);
    box->setProperty(kLimitGap, limitGapMs);
    new ComboBoxWheelSwitcher(box, limitGapMs);
}

ComboBoxWheelSwitcher::ComboBoxWheelSwitcher(QComboBox* combo, int limitGapMs)
    : QObject(combo), box(combo), limitGap(limitGapMs)
{
    box->installEventFilter(this);
    if (QAbstractItemView* view = box->view()) {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }
}

bool ComboBoxWheelSwitcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        return ApplyWheelStep(box, limitGap, static_cast<QWheelEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

bool ComboBoxWheelSwitcher::ApplyWheelStep(QComboBox* box, int limitGapMs, QWheelEvent* event)
{
    if (!box || !event) {
        return false;
    }
    if (box->count() > 0 && !JuxWidget::WheelEventLimit(event, limitGapMs, false)) {
        QPoint d = event->angleDelta();
        if (d.isNull()) {
            d = event->pixelDelta();
        }
        const int delta = d.y() != 0 ? d.y() : d.x();
        if (delta != 0) {
            // Away from the user goes to the previous item; no wrap-around.
            const int index = qBound(0, box->currentIndex() + (delta > 0 ? -1 : 1), box->count() - 1);
            if (index != box->currentIndex()) {
                box->setCurrentIndex(index);
            }
        }
    }
    event->accept();
    return true;
}

bool ComboBoxWheelSwitcher::HandleGlobalWheelEvent(QWheelEvent* event, QWidget* fallbackRoot)
{
    if (!event) {
        return false;
    }
    const QPoint global = event->globalPosition().toPoint();
    QComboBox* box = switcherBoxFrom(QApplication::widgetAt(global));
    if (!box && fallbackRoot) {
        box = switcherBoxFrom(fallbackRoot->childAt(fallbackRoot->mapFromGlobal(global)));
    }
    if (!box) {
        return false;
    }
    return ApplyWheelStep(box, box->property(kLimitGap).toInt(), event);
}
