#pragma once

#include <QKeySequence>
#include <QMap>
#include <QString>

// One in-window shortcut. `shortcut` is the cell its setting is bound to.
struct BuiltInShortcutItem
{
    static constexpr int FlagOnPress = 0x1;
    static constexpr int FlagSwallowAutoRepeat = 0x4;

    QKeySequence shortcut;
    int id = -1;
    QString name;
    QString className; // empty for a common item
    int flags = 0;
    QMap<QString, QString> scripts; // scope -> script

    QString configKey() const;
    bool firesOnPress() const { return flags & FlagOnPress; }
    // Differs from its default.
    bool isChanged() const;
    void setShortcut(const QKeySequence& key);
};
