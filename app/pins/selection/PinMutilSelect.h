#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>

class PinWindow;
class PinWindowBase;
class PinWindowMenu;
class QMenu;
class QMouseEvent;
class QScreen;
class SelectedGraphicsItem;

// The process-wide selection of pins (Ctrl + click by default): every selected pin shows a
// badge, and close, destroy, lock, zoom, opacity, reset, moves and the menu of one selected pin
// act on all of them once two or more are selected. Also arranges the selected pins.
class PinMutilSelect : public QObject
{
    Q_OBJECT
public:
    static PinMutilSelect* instance();

    bool contains(PinWindowBase* pin) const;
    int count() const;
    QList<PinWindow*> selectedPins() const;
    // The pin is one of two or more selected pins: one-pin operations go to the selection.
    bool holdsTogether(PinWindowBase* pin) const { return count() >= 2 && contains(pin); }
    void toggle(PinWindowBase* pin);
    void remove(PinWindowBase* pin);
    void clear();
    SelectedGraphicsItem* badgeOf(PinWindowBase* pin) const;

    void setLockedAll(bool locked);
    bool closeAll(PinWindowBase* pin);
    bool destroyAll(PinWindowBase* pin);
    // Writes every selected pin's content at its source size into a chosen folder; the count.
    int saveAll();

    // The selection's context menu (null with fewer than two pins); the caller owns it.
    QMenu* buildMenu(PinWindowMenu* pin);
    void execMenu(const QPoint& globalPos, PinWindowMenu* pin);

    void moveAllToGroup(const QString& groupId);
    void moveAllToNewGroup();

    void syncOpacity(PinWindowBase* pin, double step);
    void syncZoom(PinWindowBase* pin, double step, int anchorMode);
    void syncResetView(PinWindowBase* pin);

    void beginGroupMove(PinWindowBase* pin, QMouseEvent* event);
    void moveGroup(PinWindowBase* pin, QMouseEvent* event);
    void endGroupMove();
    bool isGroupMoving() const { return mGroupMoving; }
    QWidget* groupMoveLead() const { return mLeadPin; }

    // Arranging, relative to the anchor pin, among the selected pins on its screen.
    void align(PinWindowBase* anchor, int type);
    void distribute(PinWindowBase* anchor, int type);
    void compactLayout(PinWindowBase* anchor);
    static QRect contentRectOf(PinWindow* pin);
    // Per side, how far the window reaches beyond the content (never below 0).
    static QMargins windowMargins(PinWindow* pin);
    static void placeByContent(PinWindow* pin, const QRect& target);

    // A question with a "Don't ask again" box: 1 for the confirming button. Tests replace it.
    using AskFunction =
        std::function<int(QWidget* parent, const QString& title, const QString& text,
                          const QString& confirmText, bool withNotAskAgain, bool* notAskAgain)>;
    static void setAskFunction(AskFunction function);
    // The folder chosen for saving all (empty: cancelled). Tests replace it.
    using DirectoryFunction = std::function<QString()>;
    static void setDirectoryFunction(DirectoryFunction function);

public slots:
    void onMoveToGroupByAction();
    void setPinGroupMenu();

private:
    PinMutilSelect() = default;
    void setBadgeVisible(PinWindow* pin, bool on);
    bool endAll(PinWindowBase* pin, bool destroy);
    int ask(QWidget* parent, const QString& title, const QString& text, const QString& confirmText,
            const QString& notAskAgainKey);
    QList<PinWindow*> pinsOnScreen(const QRect& screenArea) const;
    static QRect screenAreaOf(PinWindow* pin, bool available);
    static QMargins packMargins(PinWindow* pin);
    void showNotEnoughSpace(PinWindow* anchor);
    QList<PinWindow*> livePins() const;

    QList<QPointer<PinWindow>> mPins;
    QMap<QWidget*, SelectedGraphicsItem*> mBadges;
    bool mGroupMoving = false;
    QPoint mPressPos;
    QMap<QWidget*, QPoint> mStartPositions;
    QMap<QWidget*, double> mStartRatios;
    QPointer<QWidget> mLeadPin;
};
