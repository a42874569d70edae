#pragma once

#include "tablerec/JuxTableRecWorkbook.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class QXmlStreamReader;

// The parts of an XLSX package as the workbook reads them. Each parser honours only what the
// table shows and skips everything else; malformed XML ends a part where it breaks (what came
// before stays), and a part that declares a DTD is not read at all.
namespace XlsxPartReader {

struct CellRecord
{
    int row = 0;    // 1-based, 0 when the reference is missing or beyond the grid
    int column = 0; // 1-based, likewise
    QVariant value;
    QString styleKey;
};

struct Worksheet
{
    QList<CellRecord> cells;
    QList<MergedRegion> merges;
    QList<double> columnWidths;
    // The highest number of a closed "row" element within the grid: a row may stand without cells.
    int lastRowNumber = 0;
    // The part declared a DTD and was not read.
    bool refused = false;
};

// True when the part may be read: no DTD before its first element.
bool isReadable(const QByteArray& part);

QStringList parseSharedStrings(const QByteArray& part);
// Relationship id -> normalised path under "xl/".
QMap<QString, QString> parseRelationships(const QByteArray& part);
// Cell formats by index written as decimal text.
QMap<QString, JuxTableRecWorkbook::CellStyle> parseStyles(const QByteArray& part);
// (name, relationship id) of every "sheet" element, in order.
QList<QPair<QString, QString>> parseWorkbookSheets(const QByteArray& part);
Worksheet parseWorksheet(const QByteArray& part, const QStringList& sharedStrings);

QColor parseRgbColor(const QString& text);
int parseAlignment(const QString& horizontal, const QString& vertical);
QVariant convertCellValue(const QString& type, const QString& valueText, const QString& inlineText,
                          const QStringList& sharedStrings);

} // namespace XlsxPartReader
