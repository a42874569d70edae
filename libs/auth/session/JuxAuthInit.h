#pragma once

#include "auth/JuxAuthConfig.h"
#include "auth/JuxAuthGlobal.h"

#include <QString>

namespace JuxAuth {

// The library's set-up, run once by the host before the session service is first used: the
// host's callbacks and both regions' configurations, the account endpoints under
// "{API_ENDPOINT}/auth3" and the bearer-token provider of the network client.
JUXAUTH_EXPORT void init(const AuthCallback& callbacks, const AuthConfig& chinaMainland,
                         const AuthConfig& international);

// One account endpoint as it is registered.
// An account answer is a token, a profile or a short list: a few kilobytes.
constexpr qint64 kAccountReplyBytes = 256 * 1024;

struct EndpointRecord
{
    const char* name;
    const char* pathTemplate;
    bool needJwt;
    bool sessionErrorTransform;
    // The largest answer the endpoint can legitimately send.
    qint64 maxReplyBytes = kAccountReplyBytes;
};

// The endpoints in registration order.
JUXAUTH_EXPORT const EndpointRecord* accountEndpoints(int* count);

} // namespace JuxAuth
