#pragma once

#include <QString>

// A file written under a temporary name beside its target and renamed over the target only by
// `commit`, so that a failed or interrupted write never leaves a half file at the target.
class JuxAtomicOutputFile
{
public:
    explicit JuxAtomicOutputFile(const QString& target);
    ~JuxAtomicOutputFile();
    JuxAtomicOutputFile(const JuxAtomicOutputFile&) = delete;
    JuxAtomicOutputFile& operator=(const JuxAtomicOutputFile&) = delete;

    // The temporary path to write (an empty, existing file); empty when none could be made.
    QString temporaryPath() const { return m_temporary; }
    // Moves the written file over the target; false (temporary removed) on failure.
    bool commit();

private:
    QString m_target;
    QString m_temporary;
    bool m_committed = false;
};
