#include "widget/SplitterCursorUpdater.h"

#include "widget/DpiAwareCursor.h"

#include <QEvent>
#include <QSplitter>
#include <QSplitterHandle>

namespace JuxWidget {

SplitterCursorUpdater::SplitterCursorUpdater(QSplitterHandle* handle, double ratio)
    : QObject(handle), mHandle(handle), mRatio(qMax(ratio, 0.01))
{
    setObjectName(QString::fromLatin1(kObjectName));
    handle->installEventFilter(this);
}

void SplitterCursorUpdater::setRatio(double ratio)
{
    mRatio = qMax(ratio, 0.01);
}

void SplitterCursorUpdater::applyCursor()
{
    if (QSplitter* splitter = mHandle->splitter()) {
        const Qt::CursorShape shape =
            splitter->orientation() == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor;
        mHandle->setCursor(CreateDpiAwareCursor(shape, mRatio));
    }
}

bool SplitterCursorUpdater::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mHandle && event->type() == QEvent::Enter) {
        setRatio(ResolveCursorPixelRatio(mHandle, mRatio));
        applyCursor();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace JuxWidget
