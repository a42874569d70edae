#pragma once

#include "platform/kits/JuxOcrGlobal.h"

#include <QString>
#include <QStringList>

namespace velmo::kits {

// Starts a program that runs on its own, in a session of its own, as QProcess::startDetached
// does, but without copying this process first: forking a program of this size copies its page
// tables, which took about 8 ms where spawning takes a fraction of one. The ended child is
// reaped by the calling thread's event loop (or by a waiting thread where there is none).
class VELMOPLATFORMKITS_EXPORT DetachedProcess
{
public:
    // `program` is looked up in PATH unless it holds a slash; false when it cannot be run.
    // `pid` receives the child's process id.
    static bool start(const QString& program, const QStringList& arguments, qint64* pid = nullptr);
};

} // namespace velmo::kits
