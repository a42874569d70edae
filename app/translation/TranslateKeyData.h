#pragma once

#include <QString>
#include <QtGlobal>

// The user's own credentials for a public translation service, as kept in the setting
// "System.Translate.TranslateKey": "service|appId|secretKey|flags", the three texts sealed under
// the local key (Base64 has no "|") and the flags in decimal.
struct TranslateKeyData
{
    static constexpr qint64 kUseCustomKey = 1;

    QString service; // "baidu" or "youdao"
    QString appId;
    QString secretKey;
    qint64 flags = 0;

    bool useCustomKey() const { return (flags & kUseCustomKey) != 0; }
    bool operator==(const TranslateKeyData& other) const
    {
        return service == other.service && appId == other.appId && secretKey == other.secretKey &&
               flags == other.flags;
    }
};

// Anything but four parts reads as no key; a part sealed elsewhere (or not sealed at all) reads
// as an empty text.
TranslateKeyData parseTranslateKey(const QString& stored);
QString formatTranslateKey(const TranslateKeyData& data);
// Whether the text is the stored form whose three texts open on this machine (an empty text
// counts): a clear key of another form must not stay in the configuration file.
bool isStoredTranslateKeyForm(const QString& stored);
