#pragma once

#include <QString>

// Whether a local file that claims to be a picture (by its contents or its suffix) can be shown
// as one. Files that claim nothing (a text, an archive) are no business of this check.
namespace PictureFileCheck {

enum class Problem
{
    None,     // no picture claimed, or it reads
    Damaged,  // cut short or broken: no picture comes out of it
    TooLarge, // its header names more pixels than a pin takes
};

struct Result
{
    Problem problem = Problem::None;
    QString detail; // the reader's words, for the log
};

Result check(const QString& path);

} // namespace PictureFileCheck
