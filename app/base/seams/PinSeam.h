#pragma once

#include "base/seams/SeamSlot.h"

#include <QList>
#include <QPixmap>
#include <QPoint>

#include <functional>

class QMimeData;
class QObject;

// The pin manager, its database and pin groups. The pin manager (PinWindowRoute) installs
// itself when start-up creates it, and is there until the quit closes the pins. The base has no
// pin and does nothing, for stand-ins in tests.
class PinSeam
{
public:
    virtual ~PinSeam() = default;
    static constexpr const char* kSeamName = "PinSeam";
    static PinSeam& current() { return InstalledSeamSlot<PinSeam>::get(); }
    static void install(PinSeam* impl) { InstalledSeamSlot<PinSeam>::install(impl); }
    static PinSeam* installed() { return InstalledSeamSlot<PinSeam>::installed(); }

    virtual int pinCount();
    virtual void restoreOnStartup();
    // Runs `then` once the pins of the start are back (at once when none are coming back), unless
    // `context` is gone by then: start-up work that holds the event loop waits for them.
    virtual void whenRestored(QObject* context, std::function<void()> then);
    // Closes every pin and the pin database at quit.
    virtual void shutdown();
    // The pin commands of the command object, by slot name ("closeAllPin", "pinFromClipBoard" ...).
    virtual bool runCommand(const char* command);

    // The open pin windows in the pin manager's order, and what the pin commands do with them.
    virtual QList<QObject*> openPins();
    virtual QList<QObject*> selectedPins();
    virtual void closeAllPins();
    // Removes the pin for good, with its record and files.
    virtual void destroyPin(QObject* pin);
    virtual bool isAllPinsHidden();
    virtual void setAllPinsHidden(bool hidden, const QList<QObject*>& except);
    // The visible pins as they are stacked now, topmost first.
    virtual QList<QObject*> pinsTopmostFirst();
    // Hides every pin, to come back in this stacking (topmost first; the pins it leaves out
    // below those it names).
    virtual void hideAllPinsAsStacked(const QList<QObject*>& topmostFirst);
    virtual bool restoreLastClosedPin();
    virtual void activateTopPin(bool includeHidden);
    virtual QObject* pinAtPos(const QPoint& globalPos);
    virtual bool isMousePenetration(QObject* pin);
    virtual void setMousePenetration(QObject* pin, bool on);
    // *handled: a pin was made or the download of an image to pin started. *repeated (when
    // given): an open pin already held the content and answered in its place.
    virtual QObject* loadFromMimeData(const QMimeData* data, bool* handled, bool* repeated = nullptr);
    virtual void setDisplayMode(QObject* pin, int mode);
    // The pin's content at its source size.
    virtual QPixmap grabPixmap(QObject* pin);
    virtual bool showGroupSwitchWindow();
};
