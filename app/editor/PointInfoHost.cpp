#include "editor/PointInfoHost.h"

#include "editor/PointInfoLoupe.h"
#include "editor/TrigerGraphicScene.h"

#include <QClipboard>
#include <QCursor>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMimeData>

PointInfoHost::PointInfoHost(QGraphicsView* view, CanvasMap canvasMap)
    : mView(view), mCanvasMap(std::move(canvasMap))
{
}

PointInfoHost::~PointInfoHost()
{
    delete mLoupe.data();
}

PointInfoLoupe* PointInfoHost::loupe() const
{
    return mLoupe.data();
}

TrigerGraphicScene* PointInfoHost::canvas() const
{
    return mScene ? mScene : dynamic_cast<TrigerGraphicScene*>(mView->scene());
}

void PointInfoHost::feed()
{
    if (mLoupe) {
        mLoupe->setViewPos(mPos, mCanvasMap ? mCanvasMap(mPos) : QPointF(mPos));
    }
}

void PointInfoHost::setVisible(bool visible)
{
    mPos = mView->viewport()->mapFromGlobal(QCursor::pos());
    if (visible) {
        if (mLoupe) {
            return;
        }
        mLoupe = PointInfoLoupe::create(mView->window(), canvas());
        if (!mLoupe) {
            return;
        }
        mLoupe->setOrigin(mOrigin, mGlobal);
        feed();
        mLoupe->show();
    } else if (mLoupe) {
        mLoupe->deleteLater();
        mLoupe = nullptr;
    }
}

void PointInfoHost::setPos(QPoint viewPos)
{
    mPos = viewPos;
    feed();
}

void PointInfoHost::refresh()
{
    feed();
}

void PointInfoHost::setOrigin(QPoint origin, bool global)
{
    mOrigin = origin;
    mGlobal = global;
    if (mLoupe) {
        mLoupe->setOrigin(origin, global);
    }
}

namespace PointInfoHostDetail {
void putOnClipboard(const QString& text)
{
    auto* mime = new QMimeData;
    mime->setText(text);
    QGuiApplication::clipboard()->setMimeData(mime);
}
} // namespace PointInfoHostDetail

bool PointInfoHost::copyColor()
{
    if (!mLoupe) {
        return false;
    }
    PointInfoHostDetail::putOnClipboard(mLoupe->colorText());
    return true;
}

bool PointInfoHost::copyCoordinate()
{
    if (!mLoupe) {
        return false;
    }
    PointInfoHostDetail::putOnClipboard(mLoupe->coordinateText());
    return true;
}

bool PointInfoHost::switchColorFormat()
{
    if (!mLoupe) {
        return false;
    }
    mLoupe->switchColorFormat();
    return true;
}

void PointInfoHost::setMouseInside(bool inside)
{
    mMouseInside = inside;
    if (mLoupe) {
        mLoupe->setVisible(inside);
    }
}
