#include "config/BtnActionInfoWithConf.h"

#include "config/BuiltInShortcutManage.h"
#include "configuration/ConfStorage.h"

BtnActionInfoWithConf::BtnActionInfoWithConf(const char* key, ushort glyph, int action, int area, int order,
                                             const char* label, int shortcut)
    : configKey(QString::fromLatin1(key))
{
    icon = QChar(glyph);
    id = action;
    flags = area | (order & kOrderMask);
    text = label;
    shortcutId = shortcut;
}

void BtnActionInfoWithConf::registerConf()
{
    ConfStorage::instance()->registerConf(configKey, &flags);
}

void BtnActionInfoWithConf::registerConfWithDefault(int area, int order)
{
    flags = (flags & ~0xFFFF) | area | (order & kOrderMask);
    registerConf();
}

QKeySequence BtnActionInfoWithConf::keySequence() const
{
    if (shortcutId < 0) {
        return QKeySequence();
    }
    return BuiltInShortcutManage::instance()->getShortcut(shortcutId, shortcutClass);
}
