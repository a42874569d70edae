#include "longshot/LongShotHotkeyYield.h"

#include "actions/VelmoAction.h"
#include "actions/VelmoActionManage.h"
#include "platform/desktop/QxtGlobalShortcut.h"

#include <QDebug>

LongShotHotkeyYield::LongShotHotkeyYield(const QList<QKeySequence>& keys)
{
    if (!VelmoActionManage::exists()) {
        return;
    }
    for (const VelmoActionPtr& action : VelmoActionManage::instance()->getActions()) {
        QxtGlobalShortcut* hotkey = action ? action->shortcut() : nullptr;
        if (!hotkey || hotkey->shortcut().isEmpty() || !keys.contains(hotkey->shortcut())) {
            continue;
        }
        hotkey->setEnabled(QxtGlobalShortcut::WindowOwnsKeys, false);
        mYielded << hotkey;
        qInfo().noquote() << "[LongShotHotkeyYield::LongShotHotkeyYield] Hotkey held off while the long shot is open"
                          << hotkey->shortcut().toString(QKeySequence::PortableText);
    }
}

LongShotHotkeyYield::~LongShotHotkeyYield()
{
    for (const QPointer<QxtGlobalShortcut>& hotkey : qAsConst(mYielded)) {
        if (hotkey) {
            hotkey->setEnabled(QxtGlobalShortcut::WindowOwnsKeys, true);
        }
    }
}
