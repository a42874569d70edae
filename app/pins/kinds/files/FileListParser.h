#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

// The local file URLs of a "code/file-list" text (UTF-8, one URL per line), in order; blank
// lines, addresses that are not local files and garbage are dropped.
QList<QUrl> ParseFileListText(const QByteArray& bytes);
