#pragma once

#include <QString>

#include <functional>

// The program's desktop notification with one optional action button. `kind` is accepted for the
// callers' sake and does not change the notification.
void ShowAppNotification(const QString& title, const QString& text, int kind, const QString& actionText,
                         std::function<void()> action);
// Opens the text as a URL (tolerantly parsed) with the desktop's handler.
void OpenUrlFromText(const QString& text);
