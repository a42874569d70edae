#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace ZuvConf {

// The dialogs the settings rows and window open: the program's message box, font dialog and
// colour chooser belong to the widget and notification sets, which are wired in here by the
// program. Until then every dialog reports "not available" and answers as if it was cancelled,
// so nothing is changed on its account.
class JUXCONFIGURATION_EXPORT ConfDialogs
{
public:
    enum ButtonRole
    {
        RolePlain = 0,
        RoleMain = 1,
        RoleDanger = 2,
    };
    static constexpr int kNoAnswer = -1;

    virtual ~ConfDialogs();

    static ConfDialogs& current();
    // Not owned; nullptr restores the built-in one that opens nothing.
    static void install(ConfDialogs* dialogs);

    // The index of the button chosen, kNoAnswer when the box was closed or cannot be shown.
    virtual int question(QWidget* parent, const QString& title, const QString& message, int messageType,
                         const QStringList& buttons, const QList<int>& roles);
    // The chosen font, or `initial` itself when cancelled or unavailable.
    virtual QFont chooseFont(QWidget* parent, const QFont& initial, const QString& title);
    // The chosen colour, or `initial` itself when cancelled or unavailable.
    virtual QColor chooseColor(QWidget* parent, const QColor& initial);
};

} // namespace ZuvConf
