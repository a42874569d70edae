#include "JuxAtomicOutputFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

JuxAtomicOutputFile::JuxAtomicOutputFile(const QString& target) : m_target(target)
{
    const QFileInfo info(target);
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    if (file.open()) {
        m_temporary = file.fileName();
    } else {
        qWarning() << "[JuxAtomicOutputFile::JuxAtomicOutputFile] Cannot create a temporary file:"
                   << file.errorString();
    }
}

JuxAtomicOutputFile::~JuxAtomicOutputFile()
{
    if (!m_committed && !m_temporary.isEmpty()) {
        QFile::remove(m_temporary);
    }
}

bool JuxAtomicOutputFile::commit()
{
    if (m_temporary.isEmpty() || m_committed) {
        return false;
    }
    // rename(2) replaces an existing target in one step.
    if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0) {
        qWarning() << "[JuxAtomicOutputFile::commit] Cannot move the written file into place, errno" << errno;
        QFile::remove(m_temporary);
        m_temporary.clear();
        return false;
    }
    // QTemporaryFile creates files readable by the owner only; give the usual mode.
    QFile::setPermissions(m_target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    m_committed = true;
    return true;
}
