#include "widget/ShadowMarginCut.h"

#include "systemutils/WindowStateUtils.h"

#include <QEvent>
#include <QLayout>
#include <QRegion>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char kSquareWindow[] = "squareWindow";
}

ShadowMarginCut::ShadowMarginCut(QWidget* window) : QObject(window)
{
    window->installEventFilter(this);
}

bool ShadowMarginCut::setUp(QWidget* window)
{
    const bool cut = !IsCompositingManagerRunning();
    window->setProperty(kSquareWindow, cut);
    if (cut) {
        new ShadowMarginCut(window);
        apply(window);
    }
    return cut;
}

bool ShadowMarginCut::isCut(const QWidget* window)
{
    return window->property(kSquareWindow).toBool();
}

void ShadowMarginCut::apply(QWidget* window)
{
    if (isCut(window) && window->layout()) {
        window->setMask(QRegion(window->rect().marginsRemoved(window->layout()->contentsMargins())));
    }
}

bool ShadowMarginCut::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == parent()) {
        apply(static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, event);
}
