#pragma once

#include "auth/JuxAuthGlobal.h"
#include "network/JuxNetworkInterfaceFetchJWT.h"

namespace JuxAuth {

// The bearer token of one request, handed out by the library's token manager. A child of the
// request it serves.
class JUXAUTH_EXPORT FetchJWT : public JuxNetworkInterfaceFetchJWT
{
    Q_OBJECT
public:
    explicit FetchJWT(QObject* parent = nullptr);
    void fetchJwt() override;
};

} // namespace JuxAuth
