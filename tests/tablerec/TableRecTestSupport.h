#pragma once

#include "support/ChildProcess.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tablerectest {

// A package of the given parts (path -> content), zipped in path order.
QByteArray zipParts(const QMap<QString, QByteArray>& parts);

// A one-sheet package around `sheetData` (the children of "sheetData"), with optional shared
// strings, style sheet and the rest of the worksheet after "sheetData" (merges, ...); `cols` goes
// before "sheetData".
struct SheetSpec
{
    QString sheetData;
    QStringList sharedStrings;
    QString styles;
    QString cols;
    QString tail;
};
QMap<QString, QByteArray> sheetParts(const SheetSpec& spec);
QByteArray sheetPackage(const SheetSpec& spec);

// "<c r=..." helpers for the cases.
QString textCell(const QString& ref, const QString& text);
QString numberCell(const QString& ref, const QString& number);
// Rows of numbers r*10+c (1-based), as "sheetData" children.
QString numberGrid(int rows, int columns);
// A photographed sheet as the service sends it: the letter row and the number column come with
// a table of name, qty and price for apple, pear and plum.
QByteArray photographedSheet();

// Runs python3 with the script; its standard output, or empty with the error in `error`.
QString runPython(const QString& script, const QStringList& args, QString* error = nullptr);
// The CSV that the spreadsheet program makes of an XLSX file (first sheet); empty on failure.
QString sofficeCsv(const QString& xlsxPath, const QString& workFolder);

// The entry names of a zip archive as `unzip -l` lists them.
QStringList unzipList(const QString& path);

} // namespace tablerectest
