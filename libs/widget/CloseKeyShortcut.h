#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QKeySequence>

#include <functional>

class QShortcut;
class QWidget;

// A window's close key (Escape, Ctrl+W). Qt hands a window's shortcut the key even while one of
// its popups (a drop-down list, a menu) is open; then the popup gets an Escape and closes as it
// would without the shortcut, and `close` runs only when no popup is open.
JUXWIDGET_EXPORT QShortcut* AddCloseKeyShortcut(QWidget* window, const QKeySequence& key,
                                                std::function<void()> close);
