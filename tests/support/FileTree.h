#pragma once

#include <QByteArray>
#include <QString>

namespace velmo::test {

// The bytes of every file under `folder` (hidden ones and subfolders included), one after the
// other: for checks that a secret was written nowhere.
QByteArray allFileBytesUnder(const QString& folder);

} // namespace velmo::test
