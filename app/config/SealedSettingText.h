#pragma once

#include <QString>

// A string setting that holds a secret: the store keeps only its sealed form (under the
// user's local key), marked by a prefix so that a clear value of an older file is recognised
// and sealed when it loads.
class SealedSettingText
{
public:
    // Registers the change callback that seals a clear value.
    static void install(const QString& key);
    static QString read(const QString& key);
    static void write(const QString& key, const QString& clearText);

    static QString seal(const QString& clearText);
    // Empty for an empty value or one that can't be opened; a clear value is returned as is.
    static QString open(const QString& stored);
    static bool isSealed(const QString& stored);
};
