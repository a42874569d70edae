#pragma once

#include <QString>

// A pin's data file is written by its window on the GUI thread and, once, by the record
// migration on the pool: whoever reads a data file to write it back holds this for the file's
// path, so neither writes over what the other wrote in between. Held again by the same thread,
// it is taken at once.
class PinDataFileLock
{
public:
    explicit PinDataFileLock(const QString& path);
    ~PinDataFileLock();
    PinDataFileLock(const PinDataFileLock&) = delete;
    PinDataFileLock& operator=(const PinDataFileLock&) = delete;

private:
    QString mPath;
};
