#include "auth/session/JuxAuthFetchJWT.h"

#include "auth/session/AccessTokenManage.h"

namespace JuxAuth {

FetchJWT::FetchJWT(QObject* parent) : JuxNetworkInterfaceFetchJWT(parent) {}

void FetchJWT::fetchJwt()
{
    AccessTokenManage::instance()->requestAccessToken(this);
}

} // namespace JuxAuth
