#pragma once

#include <QString>

class QUrl;

// The service's base address per region: the build's roots, or one root from the environment
// ("VELMO_API_ROOT", read once) for both. A root is used only over https, or over http to this
// machine; any other root starts no request, and the log says why once.
class ServiceRoot
{
public:
    ServiceRoot(const QString& mainland, const QString& international, const QString& override);

    // The root for the region, without a trailing slash; empty when there is none to use.
    QString rootFor(bool international) const;

    // Whether requests may go to `root`; else the reason.
    static bool isAcceptable(const QUrl& root, QString* reason);

    // The program's roots: the build's, overridden by the environment at the first call.
    static const ServiceRoot& program();

private:
    struct Root
    {
        QString address; // empty: none to use
        QString refusal; // why, when there is none
        mutable bool told = false;
    };
    static Root checked(const QString& root, const char* source);

    Root m_mainland;
    Root m_international;
};
