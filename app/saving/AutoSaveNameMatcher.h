#pragma once

#include <QRegularExpression>
#include <QString>

// Tells the files that an automatic-save template names from the user's own files of the same
// folder: the literal parts of the template's file name must match exactly, each date-time
// ("$...$") or variable ("%...%") part matches any text, and a numbered form ("_N" before the
// suffix, as a name clash gives) matches too. Only such files may be cleaned up.
class AutoSaveNameMatcher
{
public:
    explicit AutoSaveNameMatcher(const QString& pathTemplate);

    // False for every name when the template is empty or malformed.
    bool matches(const QString& fileName) const;

private:
    QRegularExpression mName;
    QRegularExpression mNumbered;
};
