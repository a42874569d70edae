#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QList>
#include <QString>

// One program image among the running processes.
struct JUXWIDGET_EXPORT RunningProcessInfo
{
    quint32 pid = 0;
    QString exeName;
    QString imagePath;
    QString description;
    bool hasVisibleWindow = false;

    QString entryKey() const { return imagePath.isEmpty() ? exeName : imagePath; }
};

// One record per program image (paths compared ignoring case), programs with a visible, titled
// window first, each group by display name. Empty when the process list cannot be read.
JUXWIDGET_EXPORT QList<RunningProcessInfo> EnumerateRunningProcesses();
JUXWIDGET_EXPORT QString ProcessDisplayName(const RunningProcessInfo& info);
