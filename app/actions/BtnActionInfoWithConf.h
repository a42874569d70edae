#pragma once

#include "actions/BtnActionInfo.h"

#include <QKeySequence>

// An action-bar button whose area and order are a setting the user can rearrange. The store
// writes `flags` from the moment the record is registered, so records are never copied.
struct BtnActionInfoWithConf : BtnActionInfo
{
    BtnActionInfoWithConf(const char* key, ushort glyph, int action, int area, int order, const char* label,
                          int shortcut);
    BtnActionInfoWithConf(const BtnActionInfoWithConf&) = delete;
    BtnActionInfoWithConf& operator=(const BtnActionInfoWithConf&) = delete;

    // Registers `configKey` as an int setting bound to `flags`, whose current value is the default.
    void registerConf();
    // Installs a new default area and order (keeping bits 16 and up), then registers.
    void registerConfWithDefault(int area, int order);
    // Writes the setting when the value differs; the store then writes `flags`.
    void setFlags(int value) override;
    // Every descriptor of the list kept in a setting goes back to its default.
    static void restoreDefaults(const QList<BtnActionInfo*>& infos);

    QString configKey;
};
