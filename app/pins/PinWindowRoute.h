#pragma once

#include "base/seams/PinSeam.h"
#include "pins/PinDataItem.h"
#include "pins/PinRecordClearing.h"
#include "pins/PinRestoreQueue.h"
#include "pins/PinWindowKind.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>

#include <functional>

class PinGroupManage;
class PinWindow;
class PinWindowBase;
class QAction;
class QMimeData;
class QWidget;

// The one manager of pin windows: the registry of content kinds, the road from MIME data to a
// pin, the list of open pins, reloading at start-up, the closed-pin history and the groups.
// It stands behind PinSeam and PinRecordClearing while it exists.
// Reopening pins and the closed-pin history are defined in PinWindowRouteRestore.cpp, the groups
// in PinWindowRouteGroups.cpp.
class PinWindowRoute : public QObject, public PinSeam, public PinRecordClearing
{
    Q_OBJECT

public:
    static PinWindowRoute* instance();
    static bool exists();
    // The current group's id; empty before the groups are restored.
    static QString currentGroupId();
    // The group registry lives as long as the configuration store it is bound to.
    static PinGroupManage* groupManage();

    ~PinWindowRoute() override;

    const QList<PinWindowKind>& kinds() const { return mKinds; }
    // The program's own kinds in the order the clipboard asks them; no manager needed.
    static QList<PinWindowKind> builtInKinds();
    // Puts a kind first in the registry (tests drive the manager with kinds of their own).
    void registerKindForTest(const PinWindowKind& kind);
    QList<PinWindow*> pins() const;

    // *repeated (when given): an open pin already held the content and the repeat policy answered
    // instead (a shake, nothing, the last closed pin back); no pin was made.
    PinWindow* LoadPinWindowFromMimeData(const QMimeData* data, bool* handled, bool* repeated = nullptr);
    void addPin(PinWindow* pin, bool showWhileHidden);
    // The same, but the native window and store and then the show are left to the steps returned
    // (none when the pin stays hidden with the others), to be run in later turns of the loop.
    PinRestoreQueue::Later addPinShownLater(PinWindow* pin);
    void openPinFromDataItem(PinDataItem& item, bool fitToScreen);
    // `prepared`: what the kind read ahead (PinWindowKind::prepareDataItem), or invalid;
    // `fadeIn` false: the pin shows its glow as it ends (PinWindowAnimation::skipFadeIn);
    // `later` given: the pin is shown by the steps left there (addPinShownLater).
    void openPinFromDataItem(PinDataItem& item, const QVariant& prepared, bool fitToScreen,
                             bool fadeIn = true, PinRestoreQueue::Later* later = nullptr);
    // Reopens the current group's pins that were on screen, all at once.
    void loadOnScreenPins(bool fitToScreen);
    // The same one pin per turn of the event loop, their pictures read on the background pool;
    // isRestoring() until done. A reload or the end of the manager stops it.
    void loadOnScreenPinsInTurns(bool fitToScreen);
    bool isRestoring() const { return mRestore != nullptr; }
    // Reopens the pins of the last run in turns (loadOnScreenPinsInTurns).
    void restoreOnStartup() override;
    void whenRestored(QObject* context, std::function<void()> then) override;
    bool restoreLastClosedPin() override;
    void closeAllPin();
    bool clearPinsOnScreen() override;
    bool clearPinHistory() override;
    void removeExcessClosedPins();
    bool isAllPinsHidden() override;
    void setAllPinsHidden(bool hide, const QList<PinWindow*>& exceptions);
    bool activateTopPinNow(bool all);
    void scheduleActivateTopPin(bool all);
    PinWindow* pinAt(const QPoint& global) const;
    // Hides every pin but this one, or shows them all again; true when the others are hidden.
    bool toggleHideOtherPins(PinWindowBase* pin);
    // Raises and activates the visible pin after this one.
    void switchToNextPin(PinWindowBase* pin);
    // The native windows of the open pins that stay on top.
    QSet<quint64> topmostPinWindows() const;
    // Re-places every pin's title ("Pin.TitlePosition" changed).
    void updateTitlePositions();
    // Lays every text pin out again 100 ms after the last call (a text setting changed).
    void scheduleTextPinsRefresh();
    void switchGroup(const QString& groupId);
    void movePinToGroup(int recordId, const QString& groupId);
    // Runs the create dialog; the pin goes to the new group when one was made.
    void movePinToNewGroup(int recordId);
    // Destroys the group's open pins and deletes all its rows with their files.
    void destroyGroupPins(const QString& groupId);
    // Moves the group's rows to moveToId (the default group when that one is gone meanwhile),
    // or destroys them when moveToId is empty, then drops the group.
    void removeGroup(const QString& groupId, const QString& moveToId);
    // Every group's on-screen and total row counts, from the pin database.
    static void updateGroupCounts();
    void onSwitchGroupByAction(QAction* action);
    void onMovePinToGroupByAction(QAction* action);
    // The switcher while it is open.
    QWidget* groupSwitchWindow() const;

    // PinSeam
    int pinCount() override { return mPins.size(); }
    void shutdown() override;
    QList<QObject*> openPins() override;
    QList<QObject*> selectedPins() override;
    bool showGroupSwitchWindow() override;
    void closeAllPins() override { closeAllPin(); }
    void destroyPin(QObject* pin) override;
    void setAllPinsHidden(bool hidden, const QList<QObject*>& except) override;
    QList<QObject*> pinsTopmostFirst() override;
    void hideAllPinsAsStacked(const QList<QObject*>& topmostFirst) override;
    void activateTopPin(bool includeHidden) override { scheduleActivateTopPin(includeHidden); }
    QObject* pinAtPos(const QPoint& globalPos) override;
    bool isMousePenetration(QObject* pin) override;
    void setMousePenetration(QObject* pin, bool on) override;
    QObject* loadFromMimeData(const QMimeData* data, bool* handled, bool* repeated = nullptr) override;
    void setDisplayMode(QObject* pin, int mode) override;
    QPixmap grabPixmap(QObject* pin) override;

private:
    // Files that claim to be pictures but cannot be read: told to the user (by name) and the log.
    void reportUnreadablePictures(const QMimeData* data, bool pinnedAsFiles);

    PinWindowRoute();
    void registerKinds();
    // The steps of a reload: the guard that a crash while reopening leaves set, the records,
    // each pin (false when it threw: the group's pins are then closed), the guard removed.
    bool beginReload(const QString& group, QList<PinDataItem>* items);
    bool reopenPin(const QString& group, PinDataItem& item, const QVariant& prepared, bool fitToScreen,
                   bool fadeIn = true, PinRestoreQueue::Later* later = nullptr);
    void endReload();
    void stopRestore();
    void runAfterRestore();
    void onPinClosed(PinWindow* pin);
    void refreshScreens();
    void forgetPin(PinWindow* pin);
    void registerPin(PinWindow* pin);
    // While all pins are hidden: true when the pin is kept hidden with them (as a hide-all hid
    // them), false when it is to be shown.
    bool keepHiddenWithTheOthers(PinWindow* pin, bool showWhileHidden);
    // The visible pins in the desktop's stacking order, topmost first.
    QList<PinWindow*> visiblePinsTopmostFirst() const;
    // Hides the pins but the exceptions, to come back in this stacking (topmost first).
    void hidePins(const QList<PinWindow*>& topmostFirst, const QList<PinWindow*>& exceptions);
    // Stacks the pins in this order (first on top) and activates the first, once they are mapped.
    void restackWhenShown(const QList<QPointer<PinWindow>>& stack, int triesLeft,
                          int checksLeft = kRestackChecks);
    static constexpr int kRestackPollMs = 20;
    // Ten seconds: a busy window manager may map the pins well after a second, and a restack
    // before the last is mapped leaves that one on top.
    static constexpr int kRestackTries = 500;
    // Looks again after a restack this often: a busy window manager may raise what it mapped later.
    static constexpr int kRestackChecks = 10;
    // Pages of records deleted until a page is empty or nothing more could be deleted.
    bool deletePages(const std::function<QList<PinDataItem>()>& page);

    QList<PinWindowKind> mKinds;
    QMap<QString, PinWindowKind> mKindsByName;
    QList<QPointer<PinWindow>> mPins;
    // While all pins are hidden: the pins that were visible, topmost first (a show-all stacks them
    // so again), and those the hiding hid (a show-all shows them again).
    QList<QPointer<PinWindow>> mHiddenZOrder;
    QList<QPointer<PinWindow>> mHiddenPins;
    bool mActivateScheduled = false;
    bool mScreensRefreshScheduled = false;
    bool mTextRefreshScheduled = false;
    bool mDestroying = false;
    bool mClosingAll = false;
    QPointer<QWidget> mGroupSwitchWindow;
    PinRestoreQueue* mRestore = nullptr;
    QList<QPair<QPointer<QObject>, std::function<void()>>> mAfterRestore;
};
