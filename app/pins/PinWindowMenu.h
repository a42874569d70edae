#pragma once

#include "pins/PinWindowMarkEdit.h"

#include <QPointer>

class QAction;
class QMenu;

// The pin's context menu and the commands behind its common entries. Entries whose command is
// not part of this program yet (copying and saving the image, marks) have null accessors and
// are left out.
class PinWindowMenu : public PinWindowMarkEdit
{
    Q_OBJECT
public:
    explicit PinWindowMenu(QWidget* parent = nullptr);
    using PinWindowMarkEdit::setDisplayMode;

    // The menu as it would open now (tests read its entries); the caller owns it.
    QMenu* buildMenu();

    QAction* actionMousePenetration();
    QAction* actionWindowShade();
    QAction* actionStaysOnTop();
    QAction* actionHideOtherPins();
    // Null when the pin has no thumbnail mode; takes the menu's "globalPos".
    QAction* actionThumbnailMode(QMenu* menu);
    QAction* actionSetTitle();
    QAction* actionLock();
    QAction* actionClose();
    QAction* actionDestory();
    QAction* actionConfiguration();

    static void setBuiltInShortcut(QAction* action, int id, const QString& className = QString());
    static bool insertMenuAction(QMenu* menu, QAction* before, QAction* action);

public slots:
    void setWindowShodow(bool checked);
    bool isWindowShodow() const { return isWindowShadow(); }
    void hideOtherPins();
    void switchToNextPin();
    void moveToNewGroup();
    bool isTranslateState() const { return false; }
    void translate(bool checked);
    void popupMenu(QContextMenuEvent* event);
    void setDisplayMode(int mode, QPoint globalPos) override;

protected:
    virtual void addKindMenuItems(QMenu* menu) { Q_UNUSED(menu); }
    virtual void addMoveToGroupMenu(QMenu* menu);
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Modes in which no menu opens (annotation editing, the magnifier).
    QSet<QString> blockingModes;

private:
    QAction* cachedAction(const char* name, const QString& text, int shortcutId, bool checkable);
    void fillMoveToGroupMenu(QMenu* menu);

    QPointer<QAction> mPenetration;
    QPointer<QAction> mShade;
    QPointer<QAction> mStaysOnTop;
    QPointer<QAction> mHideOthers;
    QPointer<QAction> mSetTitle;
    QPointer<QAction> mThumbnail;
    QPointer<QAction> mLock;
    QPointer<QAction> mClose;
    QPointer<QAction> mDestory;
    QPointer<QAction> mConfiguration;
};
