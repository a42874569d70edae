#include "configuration/ConfDialogs.h"

#include "utils/LogSafe.h"

#include <QDebug>

namespace ZuvConf {

namespace {
ConfDialogs* gDialogs = nullptr;
} // namespace

ConfDialogs::~ConfDialogs() = default;

ConfDialogs& ConfDialogs::current()
{
    static ConfDialogs none;
    return gDialogs ? *gDialogs : none;
}

void ConfDialogs::install(ConfDialogs* dialogs)
{
    gDialogs = dialogs;
}

int ConfDialogs::question(QWidget*, const QString& title, const QString&, int, const QStringList&,
                          const QList<int>&)
{
    qWarning().noquote() << "[ConfDialogs::question] not available: no message box is installed; question"
                         << describeTextForLog(title) << "left unanswered";
    return kNoAnswer;
}

QFont ConfDialogs::chooseFont(QWidget*, const QFont& initial, const QString&)
{
    qWarning().noquote() << "[ConfDialogs::chooseFont] not available: no font dialog is installed";
    return initial;
}

QColor ConfDialogs::chooseColor(QWidget*, const QColor& initial)
{
    qWarning().noquote() << "[ConfDialogs::chooseColor] not available: no colour chooser is installed";
    return initial;
}

} // namespace ZuvConf
