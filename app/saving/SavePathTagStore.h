#pragma once

#include <QList>
#include <QPair>
#include <QStringList>

// The stored form of the save window's folder tags: one "name|path" string per tag.
// Entries that do not split into exactly two parts are skipped (a name never holds "|").
QList<QPair<QString, QString>> ParseSavePathTags(const QStringList& stored);
QStringList FormatSavePathTags(const QList<QPair<QString, QString>>& tags);
