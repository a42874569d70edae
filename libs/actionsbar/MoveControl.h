#pragma once

#include "actionsbar/JuxActionsBarGlobal.h"

#include "platform/kits/JuxIconButton.h"

#include <QPointer>

enum MoveMode
{
    MoveModeFree = 0,
    MoveModeHorizontal = 1,
    MoveModeVertical = 2,
};

// A drag handle that reports where another widget should go; it moves nothing itself.
class JUXACTIONSBAR_EXPORT MoveControl : public JuxIconButton
{
    Q_OBJECT
public:
    MoveControl(QWidget* target, QWidget* parent);

    void setIconfont(QChar free, QChar vertical, QChar horizontal);
    void setMoveMode(MoveMode mode);
    MoveMode moveMode() const { return mMode; }

signals:
    void sigMove(QPoint pos);
    void sigMoveStart();
    void sigMoveEnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showModeGlyph();

    QPointer<QWidget> mTarget;
    MoveMode mMode = MoveModeFree;
    QPoint mPressCursorPos;
    QPoint mPressTargetPos;
    bool mPressed = false;
    QChar mGlyphs[3] = {QLatin1Char('M'), QLatin1Char('H'), QLatin1Char('V')};
};
