#pragma once

#include "style/JuxStyleGlobal.h"

#include <functional>

class QString;
class QStyle;

// Styles set on single widgets, one of each kind for the whole application. Qt's sheet style keeps
// a bare pointer to the style it wraps, so a style owned by its widget went before the widget's
// children, which still drew on it while they were destroyed.
class JUXSTYLE_EXPORT SharedStyles
{
public:
    // Qt's "Windows" style, or null where it is missing.
    static QStyle* windows();
    // The application's one style of this key, made by make on first use.
    static QStyle* shared(const QString& key, const std::function<QStyle*()>& make);
};
