#pragma once

#include "base/seams/SeamSlot.h"

// The user's sign-in: whether someone is signed in and a refresh of their details. The default
// is the sign-in library's session; tests install their own to see the periodic refresh.
class AccountSeam
{
public:
    virtual ~AccountSeam() = default;
    static AccountSeam& current() { return SeamSlot<AccountSeam>::get(); }
    static void install(AccountSeam* impl) { SeamSlot<AccountSeam>::install(impl); }

    virtual bool isSignedIn();
    virtual void fetchUserInfo(bool force);
};
