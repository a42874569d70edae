#pragma once

#include "notification/JuxToastsMessage.h"

#include <QString>

class QWidget;

// A toast the user can switch off: closed by hand, it asks (a moment later, unless "Don't ask
// again" was ticked before) whether such toasts should stop. The answers live in the local key
// store under `showKey` (default true) and `dontAskKey` (default false).
struct OptOutToast
{
    QString showKey;
    QString dontAskKey;
    // The question of the switch-off box.
    QString question;

    // Nothing when the toast is switched off; returns the toast shown (it deletes itself).
    JuxToastsMessage* show(const JuxToastsMessage::Params& params, QWidget* parent = nullptr) const;
    // The switch-off box: "Don't show again" stores false under `showKey`, "Continue to show"
    // true; a ticked "Don't ask again" stores true under `dontAskKey`.
    void askToStop() const;
};
