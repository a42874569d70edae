#include "editor/PointInfoLoupe.h"

#include "editor/PointInfoWidget.h"

#include "saving/PixmapUtils.h"
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManager.h"
#include "utils/JuxLocalStorage.h"

#include <QCursor>
#include <QDebug>

const char* const PointInfoLoupe::kRelativeModeKey = "PointInfoWidgetUseRelativeCoordinate";
const char* const PointInfoLoupe::kRelativeStyle = "color: #6ae459;";

namespace {
PointInfoLoupe::Maker& maker()
{
    static PointInfoLoupe::Maker m;
    return m;
}
} // namespace

PointInfoLoupe::PointInfoLoupe(QWidget* parent) : QWidget(parent)
{
    mRelativeMode = LocalStorage.get(QLatin1String(kRelativeModeKey), false).toBool();
}

PointInfoLoupe::~PointInfoLoupe() = default;

void PointInfoLoupe::setOrigin(QPoint origin, bool global)
{
    mOrigin = origin;
    mGlobalCoordinates = global;
}

void PointInfoLoupe::setViewPos(QPoint viewPos)
{
    setViewPos(viewPos, QPointF(viewPos));
}

void PointInfoLoupe::setViewPos(QPoint viewPos, QPointF canvasPos)
{
    mCurrentPos = viewPos;
    mCanvasPos = canvasPos;
    onViewPosChanged(viewPos);
    updateCoordinateText(viewPos);
}

QPoint PointInfoLoupe::relativePoint() const
{
    return QCursor::pos() - mOrigin - mSelectionRect.topLeft();
}

QPoint PointInfoLoupe::shownPoint(QPoint viewPos) const
{
    if (isShowingRelativeCoordinate()) {
        return relativePoint();
    }
    return mGlobalCoordinates ? QCursor::pos() : viewPos;
}

QString PointInfoLoupe::coordinateText() const
{
    return FormatPointText(shownPoint(mCurrentPos));
}

void PointInfoLoupe::setSelectionRect(QRect rect)
{
    mSelectionRect = rect;
    updateCoordinateText(mCurrentPos);
    updateColorText();
}

bool PointInfoLoupe::canShowRelativeCoordinate() const
{
    if (mSelectionRect.isEmpty()) {
        return false;
    }
    const QPoint cursor = QCursor::pos();
    JuxScreenManager* screens = JuxScreenManager::isInited() ? JuxScreenManager::instance() : nullptr;
    const JuxScreen* screen = screens ? screens->screenAt(cursor, true, false) : nullptr;
    if (screen && mSelectionRect == screen->geometry().translated(-mOrigin)) {
        return false;
    }
    return relativePoint() != (mGlobalCoordinates ? cursor : mCurrentPos);
}

void PointInfoLoupe::setAvoidRects(const QVector<QRect>& firm, const QVector<QRect>& soft)
{
    if (firm == mFirmAvoidRects && soft == mSoftAvoidRects) {
        return;
    }
    mFirmAvoidRects = firm;
    mSoftAvoidRects = soft;
    onAvoidRectChanged();
}

void PointInfoLoupe::updateCoordinateText(QPoint viewPos)
{
    showCoordinateText(FormatPointText(shownPoint(viewPos)));
    updateCoordinateStyle();
    if (hasCoordinateModeTip()) {
        setCoordinateModeTipVisible(canShowRelativeCoordinate());
    }
}

void PointInfoLoupe::updateCoordinateStyle()
{
    setCoordinateStyleSheet(isShowingRelativeCoordinate() ? QLatin1String(kRelativeStyle) : QString());
}

void PointInfoLoupe::setMaker(Maker m)
{
    maker() = std::move(m);
}

PointInfoLoupe* PointInfoLoupe::create(QWidget* parent, TrigerGraphicScene* scene)
{
    if (!maker()) {
        return new PointInfoWidget(parent, scene);
    }
    return maker()(parent, scene);
}
