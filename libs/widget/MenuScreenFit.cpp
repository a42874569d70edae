#include "widget/MenuScreenFit.h"

#include "style/PixelRatio.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <cmath>

namespace {

QString sheet(bool compact, double ratio)
{
    // A style sheet's own hint; a menu's columns would run past the screen's side.
    QString text = QStringLiteral("\nQMenu { menu-scrollable: 1; }");
    if (compact) {
        const int padding = int(std::lround(ratio));
        const int margin = int(std::lround(2 * ratio));
        text += QStringLiteral(" QMenu::item { padding-top: %1px; padding-bottom: %1px; }"
                               " QMenu::separator { margin-top: %2px; margin-bottom: %2px; }")
                    .arg(padding)
                    .arg(margin);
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
    setRules(sheet(false, 1.0));
}

// After the menu's own sheet, which its owner may set again meanwhile.
void MenuScreenFit::setRules(const QString& rules)
{
    QString own = mMenu->styleSheet();
    if (!mRules.isEmpty() && own.endsWith(mRules)) {
        own.chop(mRules.size());
    }
    mRules = rules;
    mMenu->setStyleSheet(own + rules);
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
    mCompact = false;
    setRules(sheet(false, ratio));
    if (mMenu->sizeHint().height() > room) {
        mCompact = true;
        setRules(sheet(true, ratio));
    }
}
