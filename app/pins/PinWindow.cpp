#include "pins/PinWindow.h"
#include "pins/selection/PinMutilSelect.h"
#include "pins/PinGraphicView.h"

#include "editor/TrigerGraphicView.h"

#include <QAction>
#include <QDebug>
#include <QPointer>

PinWindow::~PinWindow()
{
    emit sigDestroying(this);
    PinMutilSelect::instance()->remove(this);
}

PinWindow* PinWindow::finishRestore(PinWindow* pin, PinDataItem& item)
{
    if (pin->initError().isEmpty()) {
        return pin;
    }
    qWarning().noquote() << "[PinWindow::finishRestore]" << pin->kindName() << "id=" << item.id()
                         << pin->initError();
    if (pin->initKeepsRecord()) {
        item.setPinOnScreen(false);
        item.saveChanges();
        item.setRestoreKept(true);
    }
    delete pin;
    return nullptr;
}

void PinWindow::setStaysOnTop(bool enable)
{
    QAction* action = actionStaysOnTop();
    if (action->isChecked() != enable) {
        action->trigger();
    }
}

bool PinWindow::isStaysOnTop()
{
    return actionStaysOnTop()->isChecked();
}

void PinWindow::setWindowShadow(bool enable)
{
    QAction* action = actionWindowShade();
    if (action && action->isChecked() != enable) {
        action->trigger();
    }
}

bool PinWindow::isWindowShadowOn()
{
    QAction* action = actionWindowShade();
    return action && action->isChecked();
}

void PinWindow::destory()
{
    actionDestory()->trigger();
}

void PinWindow::copyOcrText()
{
    showTips(tr("No detection text"));
}

namespace PinWindowDetail {
template <class Handler> void runAsMouse(PinWindow* pin, bool& flag, Handler handler)
{
    QPointer<PinWindow> self(pin);
    flag = true;
    handler();
    if (self) {
        flag = false;
    }
}
} // namespace PinWindowDetail

void PinWindow::mousePressEvent(QMouseEvent* event)
{
    PinWindowDetail::runAsMouse(this, inMouseEvent, [&]() { PinWindowMenu::mousePressEvent(event); });
}

void PinWindow::mouseReleaseEvent(QMouseEvent* event)
{
    PinWindowDetail::runAsMouse(this, inMouseEvent, [&]() { PinWindowMenu::mouseReleaseEvent(event); });
}

void PinWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    PinWindowDetail::runAsMouse(this, inMouseEvent, [&]() { PinWindowMenu::mouseDoubleClickEvent(event); });
}

void PinWindow::mouseMoveEvent(QMouseEvent* event)
{
    PinWindowDetail::runAsMouse(this, inMouseEvent, [&]() { PinWindowMenu::mouseMoveEvent(event); });
}

namespace PinWindowDetail {
const QString kMagnifierMode = QStringLiteral("EnterMagnifierMode");
} // namespace PinWindowDetail

TrigerGraphicView* PinWindow::loupeView()
{
    return qobject_cast<TrigerGraphicView*>(static_cast<QObject*>(view()));
}

bool PinWindow::isMagnifierVisible()
{
    TrigerGraphicView* loupe = loupeView();
    return loupe && loupe->isPointInfoVisible();
}

void PinWindow::setMagnifierVisible(bool enb)
{
    TrigerGraphicView* loupe = loupeView();
    if (!loupe) {
        qInfo() << "[PinWindow::setMagnifierVisible] the magnifier is not available for this view";
        return;
    }
    if (enb && !loupe->isMouseInside()) {
        return;
    }
    if (enb) {
        blockingModes.insert(PinWindowDetail::kMagnifierMode);
    } else {
        blockingModes.remove(PinWindowDetail::kMagnifierMode);
    }
    loupe->setPointInfoVisible(enb);
}

bool PinWindow::copyMagnifierColor()
{
    TrigerGraphicView* loupe = loupeView();
    if (!loupe || !loupe->copyPointInfoColor()) {
        return false;
    }
    showTips(tr("Color Copied"));
    return true;
}

bool PinWindow::copyMagnifierCoordinate()
{
    TrigerGraphicView* loupe = loupeView();
    if (!loupe || !loupe->copyPointInfoCoordinate()) {
        return false;
    }
    showTips(tr("Coordinates Copied"));
    return true;
}

bool PinWindow::switchMagnifierColorFormat()
{
    TrigerGraphicView* loupe = loupeView();
    return loupe && loupe->switchPointInfoColorFormat();
}

void PinWindow::onActivationChanged()
{
    if (!isActiveWindow() && isMagnifierVisible()) {
        blockingModes.remove(PinWindowDetail::kMagnifierMode);
        loupeView()->setPointInfoVisible(false);
    }
    PinWindowMenu::onActivationChanged();
}
