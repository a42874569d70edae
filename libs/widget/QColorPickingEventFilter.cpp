#include "widget/QColorPickingEventFilter.h"

#include "widget/JuxColorPicker.h"

#include <QKeyEvent>
#include <QMouseEvent>

QColorPickingEventFilter::QColorPickingEventFilter(JuxColorPicker* picker) : QObject(picker), mPicker(picker)
{
}

bool QColorPickingEventFilter::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        mPicker->setColor(mPicker->colorAt(static_cast<QMouseEvent*>(event)->globalPos()));
        return true;
    case QEvent::MouseButtonRelease:
        mPicker->finishPicking();
        return true;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Cancel)) {
            mPicker->cancelPicking();
        } else if (key->key() == Qt::Key_Space) {
            mPicker->finishPicking();
        } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            mPicker->finishPicking();
            mPicker->accept();
        }
        key->accept();
        return true;
    }
    default:
        return false;
    }
}
