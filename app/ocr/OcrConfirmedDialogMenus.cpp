// The result dialog's menus: Layout and copy settings open under their buttons, restyled at the
// current ratio; the language menu runs modally at the cursor and moves once its real size is
// known; the text edit's own menu gets the program's menu look.
#include "ocr/OcrConfirmedDialog.h"

#include "ocr/LanguageConfig.h"
#include "ocr/OcrLanguageMenu.h"
#include "ocr/OcrMenuStyle.h"
#include "ocr/OcrPopupPlacement.h"
#include "style/JuxStyleTheme.h"
#include "widget/JuxFlatButton.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace OcrDialogMenus {
const char* const kHasShownMenu = "HasShownMenu";

QScreen* screenAtOrPrimary(const QPoint& pos)
{
    QScreen* screen = QGuiApplication::screenAt(pos);
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Restyled at each opening: the ratio may have changed since the last one.
void popupUnder(QMenu* menu, QWidget* button, double ratio)
{
    menu->setStyleSheet(QString());
    OcrMenuStyle::applyMenuStyle(menu, ratio);
    menu->adjustSize();
    menu->updateGeometry();
    menu->update();
    const QPoint anchor =
        button && button->isVisible() ? button->mapToGlobal(button->rect().bottomLeft()) : QCursor::pos();
    QScreen* screen = screenAtOrPrimary(anchor);
    if (screen) {
        menu->setMaximumSize(screen->availableGeometry().size());
    }
    menu->ensurePolished();
    menu->popup(OcrPopupPlacement::popupTopLeftOnScreen(anchor, menu->sizeHint(), screen));
}
} // namespace OcrDialogMenus

void OcrConfirmedDialog::showLayoutMenu()
{
    OcrDialogMenus::popupUnder(mLayoutMenu, mLayoutButton, layoutRatio());
}

void OcrConfirmedDialog::showCopySettingsMenu()
{
    OcrDialogMenus::popupUnder(mCopySettingsMenu, mCopySettingsButton, layoutRatio());
}

void OcrConfirmedDialog::buildLanguageMenu(const QString& code)
{
    mLanguageMenu = new QMenu(tr("Language"), this);
    mLanguageMenu->setObjectName(QStringLiteral("ocrLanguageMenu"));
    mLanguageMenu->setWindowFlags(mLanguageMenu->windowFlags() | Qt::FramelessWindowHint |
                                  Qt::NoDropShadowWindowHint);
    mLanguageMenu->setAttribute(Qt::WA_TranslucentBackground);
    auto* languages = new OcrLanguageMenu(code, mLanguageMenu, this);
    connect(languages, &OcrLanguageMenu::sigLanguageChanged, this, [this](const JuxOcr::OcrLanguageInfo& info) {
        JuxOcr::OcrLanguageInfo target = info;
        if (info.languageCode == QLatin1String("follow_software")) {
            target = JuxOcr::LanguageConfig::instance().languageInfo(
                JuxOcr::LanguageConfig::resolveCode(info.languageCode));
        }
        startRecognition(target);
    });
}

void OcrConfirmedDialog::showLanguageMenu()
{
    if (!mLanguageMenu) {
        return;
    }
    const QPoint cursor = QCursor::pos();
    QScreen* screen = OcrDialogMenus::screenAtOrPrimary(cursor);
    const QSize known = mLanguageMenu->size();
    const bool shownBefore = mLanguageMenu->property(OcrDialogMenus::kHasShownMenu).toBool();
    const QSize size = shownBefore && known.isValid() && !known.isEmpty() ? known : mLanguageMenu->sizeHint();
    const QPoint at = OcrPopupPlacement::popupTopLeftOnScreen(cursor, size, screen);
    // The first opening only knows the size hint; once open, the menu's real size decides.
    QPointer<QMenu> menu(mLanguageMenu);
    QPointer<QScreen> target(screen);
    QTimer::singleShot(0, mLanguageMenu, [menu, cursor, target] {
        if (!menu || !menu->isVisible()) {
            return;
        }
        const QPoint real = OcrPopupPlacement::popupTopLeftOnScreen(cursor, menu->size(), target);
        if (real != menu->pos()) {
            menu->move(real);
        }
    });
    mLanguageMenu->exec(at);
    if (menu) {
        menu->setProperty(OcrDialogMenus::kHasShownMenu, true);
    }
}

void OcrConfirmedDialog::showTextEditMenu(QContextMenuEvent* event)
{
    QPointer<QMenu> menu(mTextEdit->createStandardContextMenu());
    if (!menu) {
        return;
    }
    JuxStyleTheme::instance()->preProcess(menu, false);
    menu->exec(event->globalPos());
    delete menu.data();
    event->accept();
}
