#pragma once

#include "network/JuxNetworkGlobal.h"
#include "network/JuxXxh64.h"

#include <QByteArray>
#include <QString>

class QNetworkRequest;
class QUrl;

// The two headers the client computes for every attempt: the user agent and the "x-hash"
// request signature.
class JUXNETWORK_EXPORT JuxRequestHeaders
{
public:
    // "Velmo;<version>;<language>;<system>;<cpu>;<region>;<language>", read anew on every call.
    static QString userAgentText();

    // The signature lanes of the released builds. The signature is a keyed checksum that lets
    // the services reject mangled requests; it is not a secret, every copy of Velmo carries it.
    static JuxXxh64::Lanes defaultSignatureKey();

    // The key in its settings form, four 16-digit hexadecimal words (64 digits), and back.
    static QString signatureKeyToText(const JuxXxh64::Lanes& key);
    static bool signatureKeyFromText(const QString& text, JuxXxh64::Lanes* key);

    // Lower-case hex digest (no leading zeros) over the decoded path, "?" and the query as the
    // URL holds it, then the body.
    static QByteArray signature(const QUrl& url, const QByteArray& body, const JuxXxh64::Lanes& key);
    // Sets "x-hash" on the request, replacing a header of that name.
    static void signRequest(QNetworkRequest& request, const QByteArray& body, const JuxXxh64::Lanes& key);
};
