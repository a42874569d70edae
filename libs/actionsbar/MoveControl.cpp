#include "actionsbar/MoveControl.h"

#include <QDebug>
#include <QMouseEvent>

MoveControl::MoveControl(QWidget* target, QWidget* parent) : JuxIconButton(parent), mTarget(target)
{
    setMouseTracking(true);
    showModeGlyph();
}

void MoveControl::setIconfont(QChar free, QChar vertical, QChar horizontal)
{
    mGlyphs[MoveModeFree] = free;
    mGlyphs[MoveModeHorizontal] = horizontal;
    mGlyphs[MoveModeVertical] = vertical;
    showModeGlyph();
}

void MoveControl::setMoveMode(MoveMode mode)
{
    mMode = mode;
    showModeGlyph();
}

void MoveControl::showModeGlyph()
{
    setIconChar(mGlyphs[qBound(0, int(mMode), 2)]);
}

void MoveControl::mousePressEvent(QMouseEvent* event)
{
    mPressCursorPos = event->globalPos();
    if (!mTarget) {
        qWarning() << "[MoveControl::mousePressEvent] Bind widget is null";
        mPressed = false;
        return;
    }
    // A window's top-left is its position; a child's is mapped to the screen.
    mPressTargetPos = mTarget->isWindow() ? mTarget->pos() : mTarget->mapToGlobal(QPoint(0, 0));
    mPressed = true;
    emit sigMoveStart();
}

void MoveControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!mPressed) {
        return;
    }
    if (!mTarget) {
        qWarning() << "[MoveControl::mouseMoveEvent] Bind widget is null";
        return;
    }
    QPoint p = mPressTargetPos + event->globalPos() - mPressCursorPos;
    if (mMode == MoveModeHorizontal) {
        p.setY(mPressTargetPos.y());
    } else if (mMode == MoveModeVertical) {
        p.setX(mPressTargetPos.x());
    }
    emit sigMove(p);
}

void MoveControl::mouseReleaseEvent(QMouseEvent*)
{
    mPressed = false;
    emit sigMoveEnd();
}
