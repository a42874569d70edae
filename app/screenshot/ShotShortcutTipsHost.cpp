#include "screenshot/ShotShortcutTipsHost.h"

#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicsProxyWidget.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ShortcutTipsWidget.h"

void ShotShortcutTipsHost::remove()
{
    delete mProxy.data();
    delete mTips.data();
}

void ShotShortcutTipsHost::configure(bool wanted, int status)
{
    if (!wanted) {
        remove();
        return;
    }
    if (mTips && mProxy) {
        return;
    }
    remove();
    auto* tips = new ShortcutTipsWidget(mView);
    auto* proxy = createTrigerGraphicsProxyWidget(mView->graphicScene(), tips, Qt::WindowFlags());
    proxy->setAcceptedMouseButtons(Qt::NoButton);
    proxy->setAcceptHoverEvents(false);
    proxy->setFocusPolicy(Qt::NoFocus);
    proxy->setFlag(QGraphicsItem::ItemStopsFocusHandling);
    proxy->setFlag(QGraphicsItem::ItemStopsClickFocusPropagation);
    proxy->setZValue(262144);
    mTips = tips;
    mProxy = proxy;
    tips->updateStatus(status);
}

ShortcutTipsWidget* ShotShortcutTipsHost::tips() const
{
    return mTips;
}

bool ShotShortcutTipsHost::isShown() const
{
    return mProxy && mProxy->isVisible();
}

void ShotShortcutTipsHost::setShown(bool shown)
{
    if (mProxy) {
        mProxy->setVisible(shown);
    }
}
