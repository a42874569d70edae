#pragma once

#include <QString>

// What configuration sync needs of the account service: whether a user is signed in and the
// hash of the cloud copy reported with the user's profile. Answered by the session service
// unless another account is installed.
class ConfSyncAccount
{
public:
    virtual ~ConfSyncAccount() = default;
    virtual bool isLogined() const;
    virtual QString configHash() const;

    static ConfSyncAccount& current();
    static void install(ConfSyncAccount* account);
};
