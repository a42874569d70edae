#pragma once

#include "configuration/ConfValue.h"

#include <QDateTime>
#include <QString>

#include <functional>

// Called after every change of a key's value made through the store (write, reset, load).
using ConfChangedCallback = std::function<void(const QString& key, const ConfValue* value)>;

// What the store keeps beside each key's value.
struct ConfMeta
{
    enum Flag
    {
        FlagDefault = 1,           // the value is the default
        FlagSystemIndependent = 2, // stored separately per operating system ("#s.win")
        FlagSystemLocal = 4,       // stays on this machine: no export, no synchronisation
    };

    QDateTime changeTime; // null: never changed
    int flags = FlagDefault;
    ConfValue defaultValue; // never bound
    ConfChangedCallback changedCallback;
};
