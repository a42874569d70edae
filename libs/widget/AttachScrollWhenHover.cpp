#include "widget/AttachScrollWhenHover.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>

namespace {

const char* const kHiddenHandle = "QScrollBar::handle:vertical{background:transparent;}";

} // namespace

void AttachScrollWhenHover::attach(QWidget* widget)
{
    if (widget) {
        new AttachScrollWhenHover(widget);
    }
}

AttachScrollWhenHover::AttachScrollWhenHover(QWidget* widget) : QObject(widget)
{
    setHandleHidden(true);
    if (widget) {
        widget->installEventFilter(this);
    }
}

AttachScrollWhenHover::~AttachScrollWhenHover()
{
    if (parent()) {
        parent()->removeEventFilter(this);
    }
}

void AttachScrollWhenHover::setHandleHidden(bool hidden)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(parent());
    if (!area || !area->verticalScrollBar()) {
        return;
    }
    area->verticalScrollBar()->setStyleSheet(hidden ? QString::fromLatin1(kHiddenHandle) : QString());
}

bool AttachScrollWhenHover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::Enter) {
            setHandleHidden(false);
        } else if (event->type() == QEvent::Leave) {
            setHandleHidden(true);
        }
    }
    return false;
}
