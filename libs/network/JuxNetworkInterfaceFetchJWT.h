#pragma once

#include "network/JuxNetworkGlobal.h"

#include <QObject>
#include <QString>

// Supplies the bearer token of one request. The account library implements it; the client asks
// its registered factory for one object per attempt that needs a token, with the requesting
// reply as parent. After fetchJwt() the object emits one of the two signals, at once or later;
// the reply listens only to the first one and then deletes the object.
class JUXNETWORK_EXPORT JuxNetworkInterfaceFetchJWT : public QObject
{
    Q_OBJECT
public:
    explicit JuxNetworkInterfaceFetchJWT(QObject* parent = nullptr);
    ~JuxNetworkInterfaceFetchJWT() override;

    virtual void fetchJwt() = 0;

signals:
    // The token alone, without a "Bearer " prefix.
    void sigJwtFetched(QString jwt);
    void sigJwtFetchFailed(QString errorString);
};
