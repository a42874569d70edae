#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QString>

#include <QJsonObject>

#include <functional>

class BindStatusWidget;
class QDialog;
class QStackedWidget;
class QWidget;

namespace JuxAuth {

// Where the account style sheet of the bind dialogs comes from: a developer copy beside the
// program when there is one, else the built-in sheet. The working directory is never consulted.
JUXAUTH_EXPORT QString bindDialogStyleSheetPath();

// The frame shared by the bind and change dialogs: fixed width, the account style sheet and one
// page stack filling the dialog. `tight`: no spacing and no margins around the stack.
JUXAUTH_EXPORT QStackedWidget* setUpBindDialogFrame(QDialog* dialog, bool tight);

// Fixes the dialog at its nominal 480 x 400 where its pages fit that. Where they do not (a higher
// ratio, a longer language), it takes the frame's own width at its ratio and the height its pages
// ask, within the screen's work area; again whenever a page asks anew (an error line shown).
JUXAUTH_EXPORT void fitBindDialogSize(QDialog* dialog);

// A modal box with one OK button and the message as plain text; returns when it is closed.
JUXAUTH_EXPORT void showPlainMessageBox(QWidget* parent, const QString& title, const QString& message);

// The dialogs' error box: titled "Error", the message as plain text; returns when it is closed.
JUXAUTH_EXPORT void showBindErrorBox(const QString& message);

// The dialog's final request: "state" 2 shows `success` on the status page; another reply shows
// `failure` (after `onRefused`, given the reply object); a failed request shows its message.
// `onSucceeded` runs after a success.
struct FinalRequest
{
    QString endpoint;
    QJsonObject body;
    QString success;
    QString failure;
    std::function<void(const QJsonObject&)> onRefused;
    std::function<void()> onSucceeded;
};
JUXAUTH_EXPORT void sendFinalRequest(QDialog* dialog, BindStatusWidget* statusPage, const FinalRequest& request);

} // namespace JuxAuth
