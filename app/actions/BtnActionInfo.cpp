#include "actions/BtnActionInfo.h"

#include "actions/BuiltInShortcutManage.h"

#include <algorithm>

int BtnActionInfo::area() const
{
    const int a = flags & kAreaMask;
    return (a == AreaBar || a == AreaPanel || a == AreaHidden) ? a : AreaBar;
}

void BtnActionInfo::setFlags(int value)
{
    flags = value;
}

void BtnActionInfo::setFlag(int mask, bool on)
{
    setFlags(on ? (flags | mask) : (flags & ~mask));
}

QKeySequence BtnActionInfo::keySequence() const
{
    if (shortcutId < 0) {
        return QKeySequence();
    }
    return BuiltInShortcutManage::instance()->getShortcut(shortcutId, shortcutClass);
}

QList<BtnActionInfo*> btnActionInfosOfArea(const QList<BtnActionInfo*>& infos, int area)
{
    QList<BtnActionInfo*> result;
    for (BtnActionInfo* info : infos) {
        if (info && info->area() == area) {
            result.append(info);
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const BtnActionInfo* a, const BtnActionInfo* b) { return a->order() < b->order(); });
    return result;
}
