#include "actions/BtnActionInfoWithConf.h"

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

void BtnActionInfoWithConf::setFlags(int value)
{
    if (value != flags) {
        ConfStorage::instance()->set(configKey, value);
    }
}

void BtnActionInfoWithConf::restoreDefaults(const QList<BtnActionInfo*>& infos)
{
    for (BtnActionInfo* info : infos) {
        if (auto* withConf = dynamic_cast<BtnActionInfoWithConf*>(info)) {
            ConfStorage::instance()->setToDefault(withConf->configKey, true);
        }
    }
}
