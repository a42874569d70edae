#include "actionsbar/MoveMarker.h"

#include "actionsbar/ActionsBar.h"

#include <QMouseEvent>

namespace {
const char* const kAutoTip =
    QT_TRANSLATE_NOOP("MoveMarker", "Hold down the mouse to drag the annotation toolbar.");
const char* const kManualTip = QT_TRANSLATE_NOOP(
    "MoveMarker", "Hold down the mouse to move the toolbar, double-click to set the position automatically");
} // namespace

MoveMarker::MoveMarker(ActionsBar* bar, QWidget* parent) : QPushButton(parent), mBar(bar)
{
    setObjectName(QStringLiteral("MoveMarker"));
    setCursor(Qt::SizeAllCursor);
    setText(QString(QChar(0xE623)));
}

void MoveMarker::mousePressEvent(QMouseEvent* event)
{
    mPressBarPos = mBar->getPosGlobal();
    mPressCursorPos = event->globalPos();
    event->accept();
}

void MoveMarker::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton) {
        return;
    }
    if (mBar->getPosMode() != PosModeManual) {
        update();
        setToolTip(tr(kManualTip));
    }
    mBar->setPosMode(PosModeManual);
    mBar->dragToGlobal(mPressBarPos + event->globalPos() - mPressCursorPos);
    event->accept();
}

void MoveMarker::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void MoveMarker::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (mBar->getPosMode() == PosModeAuto) {
        return;
    }
    mBar->setPosMode(PosModeAuto);
    setToolTip(tr(kAutoTip));
    update();
}
