#pragma once

#include <QLabel>
#include <QString>

namespace velmo::test {

// What a label shows to a reader: its text without the zero-width spaces a notice puts after the
// separators of a long path so that it wraps there (ShownText::breakableRuns).
inline QString labelShows(const QLabel* label)
{
    return label->text().remove(QChar(0x200B));
}

} // namespace velmo::test
