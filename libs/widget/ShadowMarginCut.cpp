#include "widget/ShadowMarginCut.h"

#include "systemutils/WindowStateUtils.h"

#include <QEvent>
#include <QLayout>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char kSquareWindow[] = "squareWindow";
}

ShadowMarginCut::ShadowMarginCut(QWidget* window, Body body) : QObject(window), mWindow(window), mBody(std::move(body))
{
    window->installEventFilter(this);
}

bool ShadowMarginCut::setUp(QWidget* window)
{
    return setUp(window, [window] {
               return window->layout() ? QRegion(window->rect().marginsRemoved(window->layout()->contentsMargins()))
                                       : QRegion();
           }) != nullptr;
}

ShadowMarginCut* ShadowMarginCut::setUp(QWidget* window, Body body)
{
    const bool cut = !IsCompositingManagerRunning();
    window->setProperty(kSquareWindow, cut);
    if (!cut) {
        return nullptr;
    }
    auto* made = new ShadowMarginCut(window, std::move(body));
    made->cut();
    return made;
}

bool ShadowMarginCut::isCut(const QWidget* window)
{
    return window->property(kSquareWindow).toBool();
}

void ShadowMarginCut::apply(QWidget* window)
{
    if (auto* made = window->findChild<ShadowMarginCut*>(QString(), Qt::FindDirectChildrenOnly)) {
        made->cut();
    }
}

void ShadowMarginCut::watch(QWidget* widget)
{
    widget->installEventFilter(this);
    cut();
}

void ShadowMarginCut::cut()
{
    const QRegion body = mBody();
    if (!body.isEmpty() && body != mWindow->mask()) {
        mWindow->setMask(body);
    }
}

bool ShadowMarginCut::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        cut();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
