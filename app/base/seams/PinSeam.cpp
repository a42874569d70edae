#include "base/seams/PinSeam.h"

int PinSeam::pinCount()
{
    return 0;
}

void PinSeam::restoreOnStartup() {}

void PinSeam::whenRestored(QObject* context, std::function<void()> then)
{
    if (context && then) {
        then();
    }
}

void PinSeam::shutdown() {}

bool PinSeam::runCommand(const char* command)
{
    Q_UNUSED(command);
    return false;
}

QList<QObject*> PinSeam::openPins()
{
    return {};
}

QList<QObject*> PinSeam::selectedPins()
{
    return {};
}

void PinSeam::closeAllPins() {}

void PinSeam::destroyPin(QObject* pin)
{
    Q_UNUSED(pin);
}

bool PinSeam::isAllPinsHidden()
{
    return false;
}

void PinSeam::setAllPinsHidden(bool hidden, const QList<QObject*>& except)
{
    Q_UNUSED(hidden);
    Q_UNUSED(except);
}

QList<QObject*> PinSeam::pinsTopmostFirst()
{
    return openPins();
}

void PinSeam::hideAllPinsAsStacked(const QList<QObject*>& topmostFirst)
{
    Q_UNUSED(topmostFirst);
    setAllPinsHidden(true, {});
}

bool PinSeam::restoreLastClosedPin()
{
    return false;
}

void PinSeam::activateTopPin(bool includeHidden)
{
    Q_UNUSED(includeHidden);
}

QObject* PinSeam::pinAtPos(const QPoint& globalPos)
{
    Q_UNUSED(globalPos);
    return nullptr;
}

bool PinSeam::isMousePenetration(QObject* pin)
{
    Q_UNUSED(pin);
    return false;
}

void PinSeam::setMousePenetration(QObject* pin, bool on)
{
    Q_UNUSED(pin);
    Q_UNUSED(on);
}

QObject* PinSeam::loadFromMimeData(const QMimeData* data, bool* handled, bool* repeated)
{
    Q_UNUSED(data);
    if (handled) {
        *handled = false;
    }
    if (repeated) {
        *repeated = false;
    }
    return nullptr;
}

void PinSeam::setDisplayMode(QObject* pin, int mode)
{
    Q_UNUSED(pin);
    Q_UNUSED(mode);
}

QPixmap PinSeam::grabPixmap(QObject* pin)
{
    Q_UNUSED(pin);
    return {};
}

bool PinSeam::showGroupSwitchWindow()
{
    return false;
}
