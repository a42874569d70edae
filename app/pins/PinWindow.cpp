#include "pins/PinWindow.h"
#include "pins/selection/PinMutilSelect.h"
#include "pins/PinGraphicView.h"

#include "editor/PointInfoHost.h"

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

PointInfoHost* PinWindow::loupe()
{
    return view() ? view()->pointInfoHost() : nullptr;
}

bool PinWindow::isMagnifierVisible()
{
    PointInfoHost* host = loupe();
    return host && host->isVisible();
}

void PinWindow::setMagnifierVisible(bool enb)
{
    PointInfoHost* host = loupe();
    if (!host || (enb && !host->isMouseInside())) {
        return;
    }
    if (enb) {
        blockingModes.insert(PinWindowDetail::kMagnifierMode);
        host->setOrigin(view()->mapToGlobal(QPoint(0, 0)), true);
    } else {
        blockingModes.remove(PinWindowDetail::kMagnifierMode);
    }
    host->setVisible(enb);
}

bool PinWindow::copyMagnifierColor()
{
    PointInfoHost* host = loupe();
    if (!host || !host->copyColor()) {
        return false;
    }
    showTips(tr("Color Copied"));
    return true;
}

bool PinWindow::copyMagnifierCoordinate()
{
    PointInfoHost* host = loupe();
    if (!host || !host->copyCoordinate()) {
        return false;
    }
    showTips(tr("Coordinates Copied"));
    return true;
}

bool PinWindow::switchMagnifierColorFormat()
{
    PointInfoHost* host = loupe();
    return host && host->switchColorFormat();
}

void PinWindow::onActivationChanged()
{
    if (!isActiveWindow() && isMagnifierVisible()) {
        blockingModes.remove(PinWindowDetail::kMagnifierMode);
        loupe()->setVisible(false);
    }
    PinWindowMenu::onActivationChanged();
}
