#include "notification/NoticeCardSurface.h"

#include "systemutils/WindowStateUtils.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char kSquareCard[] = "squareCard";
}

bool NoticeCardSurface::setUp(QWidget* window)
{
    const bool translucent = IsCompositingManagerRunning();
    window->setAttribute(Qt::WA_TranslucentBackground, translucent);
    window->setProperty(kSquareCard, !translucent);
    return translucent;
}

bool NoticeCardSurface::isSquare(const QWidget* window)
{
    return window->property(kSquareCard).toBool();
}
