#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace velmo::test {

// Collects every Qt log message while it lives; the previous handler is restored afterwards.
// Tests use it to check the log lines a behaviour must (or must not) write.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const;
    QStringList lines(QtMsgType type) const;
    bool contains(const QString& fragment) const;
    int count(const QString& fragment) const;
    void clear();
};

} // namespace velmo::test
