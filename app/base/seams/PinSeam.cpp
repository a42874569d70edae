#include "base/seams/PinSeam.h"

#include <QDebug>

int PinSeam::pinCount()
{
    return 0;
}

void PinSeam::restoreOnStartup()
{
    seamNotAvailable("PinSeam::restoreOnStartup", false);
}

void PinSeam::whenRestored(QObject* context, std::function<void()> then)
{
    if (context && then) {
        then();
    }
}

void PinSeam::shutdown() {}

bool PinSeam::runCommand(const char* command)
{
    qWarning().noquote()
        << QStringLiteral("[PinSeam::runCommand] Pins not available command=%1").arg(QLatin1String(command));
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

void PinSeam::closeAllPins()
{
    seamNotAvailable("PinSeam::closeAllPins", true);
}

void PinSeam::destroyPin(QObject* pin)
{
    Q_UNUSED(pin);
    seamNotAvailable("PinSeam::destroyPin", true);
}

bool PinSeam::isAllPinsHidden()
{
    return false;
}

void PinSeam::setAllPinsHidden(bool hidden, const QList<QObject*>& except)
{
    Q_UNUSED(hidden);
    Q_UNUSED(except);
    seamNotAvailable("PinSeam::setAllPinsHidden", true);
}

bool PinSeam::restoreLastClosedPin()
{
    return seamNotAvailable("PinSeam::restoreLastClosedPin", true);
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
    seamNotAvailable("PinSeam::setMousePenetration", true);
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
    seamNotAvailable("PinSeam::loadFromMimeData", true);
    return nullptr;
}

void PinSeam::setDisplayMode(QObject* pin, int mode)
{
    Q_UNUSED(pin);
    Q_UNUSED(mode);
    seamNotAvailable("PinSeam::setDisplayMode", true);
}

QPixmap PinSeam::grabPixmap(QObject* pin)
{
    Q_UNUSED(pin);
    return {};
}

bool PinSeam::showGroupSwitchWindow()
{
    return seamNotAvailable("PinSeam::showGroupSwitchWindow", true);
}
