#include "widget/MenuScreenFit.h"

#include "style/PixelRatio.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <cmath>

namespace {

// Level 0: the menu's own rows; 1: rows and separators closer; 2: rows without padding.
// `menu` selects the menu as specifically as its own sheet may (by its name), which the rules
// then override, coming after it.
QString sheet(int level, double ratio, const QString& menu)
{
    // A style sheet's own hint; a menu's columns would run past the screen's side.
    QString text = QStringLiteral("\nQMenu { menu-scrollable: 1; }");
    if (level > 0) {
        const int padding = level == 1 ? int(std::lround(ratio)) : 0;
        const int margin = int(std::lround((level == 1 ? 2 : 1) * ratio));
        text += QStringLiteral(" %3::item { padding-top: %1px; padding-bottom: %1px; }"
                               " %3::separator { margin-top: %2px; margin-bottom: %2px; }")
                    .arg(padding)
                    .arg(margin)
                    .arg(menu);
    }
    return text;
}

} // namespace

void MenuScreenFit::attach(QMenu* menu)
{
    if (menu && !menu->findChild<MenuScreenFit*>(QString(), Qt::FindDirectChildrenOnly)) {
        new MenuScreenFit(menu);
    }
}

MenuScreenFit::MenuScreenFit(QMenu* menu) : QObject(menu), mMenu(menu)
{
    setObjectName(QStringLiteral("menuScreenFit"));
    // After the menu's own handlers, which may add entries; the menu opens where the pointer is.
    connect(menu, &QMenu::aboutToShow, this, [this] { fit(QGuiApplication::screenAt(QCursor::pos())); });
    setRules(sheet(0, 1.0, QStringLiteral("QMenu")));
    // Qt has placed a submenu when it is shown, before its window is mapped.
    menu->installEventFilter(this);
}

bool MenuScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mMenu && event->type() == QEvent::Show) {
        placeBesideParent();
    }
    return QObject::eventFilter(watched, event);
}

QPoint MenuScreenFit::besideParent(const QRect& parent, const QRect& placed, const QRect& area)
{
    if (placed.right() < parent.left() || placed.left() > parent.right() || area.isEmpty()) {
        return placed.topLeft();
    }
    const int w = placed.width();
    const int leftRoom = parent.left() - area.left();
    const int rightRoom = area.right() - parent.right();
    int x;
    if (w <= rightRoom) {
        x = parent.right() + 1;
    } else if (w <= leftRoom || leftRoom > rightRoom) {
        x = qMax(area.left(), parent.left() - w);
    } else {
        x = qMax(area.left(), area.right() + 1 - w);
    }
    return QPoint(x, placed.top());
}

void MenuScreenFit::placeBesideParent()
{
    QAction* own = mMenu->menuAction();
    QMenu* parent = nullptr;
    for (QWidget* widget : own->associatedWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (menu && menu != mMenu && menu->isVisible() && menu->activeAction() == own) {
            parent = menu;
        }
    }
    if (!parent) {
        return;
    }
    const QScreen* screen = parent->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QPoint at = besideParent(parent->geometry(), mMenu->geometry(), area);
    if (at != mMenu->pos()) {
        mMenu->move(at);
    }
}

// After the menu's own sheet, which its owner may set again meanwhile.
void MenuScreenFit::setRules(const QString& rules)
{
    QString own = mMenu->styleSheet();
    if (!mRules.isEmpty() && own.endsWith(mRules)) {
        own.chop(mRules.size());
    }
    mRules = rules;
    // A sheet set again repolishes the menu, which may then grow after it was placed.
    if (mMenu->styleSheet() != own + rules) {
        mMenu->setStyleSheet(own + rules);
    }
}

void MenuScreenFit::fit(const QScreen* screen)
{
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    const double ratio = getPixelRatio(screen);
    const int room = screen->availableGeometry().height();
    const QString name = mMenu->objectName();
    const QString menu = name.isEmpty() ? QStringLiteral("QMenu") : QStringLiteral("QMenu#") + name;
    // A scrolling menu's hint is no taller than the screen: its last row then lies below it.
    const auto tooTall = [this, room] {
        const int height = mMenu->sizeHint().height();
        int bottom = 0;
        for (QAction* action : mMenu->actions()) {
            if (action->isVisible()) {
                bottom = qMax(bottom, mMenu->actionGeometry(action).bottom());
            }
        }
        return height > room || bottom >= height;
    };
    int level = 0;
    setRules(sheet(level, ratio, menu));
    while (level < 2 && tooTall()) {
        setRules(sheet(++level, ratio, menu));
    }
    mCompact = level > 0;
}
