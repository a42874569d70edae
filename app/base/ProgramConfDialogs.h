#pragma once

#include "configuration/ConfDialogs.h"

#include <QCoreApplication>

// The settings' dialogs shown with the program's own message box, font dialog and colour chooser.
class ProgramConfDialogs : public ZuvConf::ConfDialogs
{
    Q_DECLARE_TR_FUNCTIONS(ProgramConfDialogs)
public:
    // Two buttons: the first is the box's cancel button, the second its confirm button; one button
    // is the confirm button alone. Closing the box any other way answers kNoAnswer.
    int question(QWidget* parent, const QString& title, const QString& message, int messageType,
                 const QStringList& buttons, const QList<int>& roles) override;
    QFont chooseFont(QWidget* parent, const QFont& initial, const QString& title) override;
    QColor chooseColor(QWidget* parent, const QColor& initial) override;
};
