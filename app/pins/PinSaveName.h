#pragma once

#include <QString>

// The base name of a new pin's files: the time-stamped form of getTimeFileName, whose last
// number is raised until no file in the Data folder and no pin row uses the name, so pins made
// in the same second keep their own files.
class PinSaveName
{
public:
    static QString next();
    static QString nextFrom(const QString& timeName, const QString& dataDir);
};
