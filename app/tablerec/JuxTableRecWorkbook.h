#pragma once

#include "tablerec/TableRecTypes.h"

#include <QBrush>
#include <QByteArray>
#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QIODevice;
class QStandardItemModel;
class QTableView;
struct TableRemovedLines;
struct XlsxStyleRemap;

// The table of the table recognition window as an XLSX workbook: one item model per sheet, with
// every cell's format index, the merged regions and the column widths, and every part of the
// package as it was loaded, so that writing gives the same package back with only the sheets
// written anew. GUI thread only.
class JuxTableRecWorkbook : public QObject
{
public:
    // One cell format of the style sheet, as far as the model shows it.
    struct CellStyle
    {
        QFont font;
        bool fontSet = false;
        QBrush foreground;
        bool foregroundSet = false;
        QBrush background;
        bool backgroundSet = false;
        int alignment = 0;
    };

    explicit JuxTableRecWorkbook(QObject* parent = nullptr);
    ~JuxTableRecWorkbook() override;

    // Reading. A load starts by emptying the workbook; true when a sheet has a model.
    bool loadFromDevice(QIODevice* device, bool stripHeaders);
    bool loadFromFile(const QString& path);
    bool loadFromData(const QByteArray& bytes);
    bool restoreSnapshot(const QByteArray& bytes);
    void clear();
    bool isEmpty() const { return mModels.isEmpty(); }
    QStandardItemModel* currentModel() const;
    QList<MergedRegion> mergedRegions() const;

    // Writing (borderStyle: 0 none, 1 outer, 2 every cell; contentAlignment: 0 keep, 1 left,
    // 2 centre, 3 right). Files are replaced whole or not at all; what failed and where goes to
    // `failure`.
    bool saveToFile(const QString& path, int borderStyle, int contentAlignment, QString* failure = nullptr);
    bool saveCurrentRangeToFile(const QString& path, int firstRow, int lastRow, int firstColumn,
                                int lastColumn, int borderStyle, int contentAlignment,
                                QString* failure = nullptr);
    QByteArray takeSnapshot();
    bool writeToDevice(QIODevice* device, int borderStyle, int contentAlignment, bool keepStyledEmptyCells);

    // Structure edits of the current sheet, keeping style keys, merges and widths in step.
    bool insertRows(int position, int count);
    bool insertColumns(int position, int count);
    bool removeRows(int position, int count);
    bool removeColumns(int position, int count);
    // The same removals, handing what was taken out to `removed` (emptied first) so that
    // putBackLines can undo them in place.
    bool removeRows(int position, int count, TableRemovedLines* removed);
    bool removeColumns(int position, int count, TableRemovedLines* removed);
    // True when the current sheet is still exactly as the removal left it.
    bool canPutBackLines(const TableRemovedLines& removed) const;
    // Puts removed lines back with their cells, formats, merges and widths; `removed` is empty
    // afterwards. False, with nothing changed, when canPutBackLines is false.
    bool putBackLines(TableRemovedLines* removed);
    bool mergeCells(int row, int column, int rowSpan, int columnSpan);
    bool unmergeCells(int firstRow, int lastRow, int firstColumn, int lastColumn);
    bool intersectsMergedRegion(int firstRow, int lastRow, int firstColumn, int lastColumn) const;
    void applySpans(QTableView* view) const;
    void applyColumnWidths(QTableView* view, double scale) const;

    QStringList sheetNames() const { return mSheetNames; }
    QString currentSheet() const { return mCurrentSheet; }
    QStandardItemModel* model(const QString& sheet) const { return mModels.value(sheet); }
    QMap<QString, QString> sheetPaths() const { return mSheetPaths; }
    QMap<QString, QByteArray> packageFiles() const { return mPackageFiles; }
    QMap<CellKey, QString> cellStyles(const QString& sheet) const { return mCellStyles.value(sheet); }
    bool hasMergeEntry(const QString& sheet) const { return mMerges.contains(sheet); }
    QList<MergedRegion> merges(const QString& sheet) const { return mMerges.value(sheet); }
    bool hasWidthEntry(const QString& sheet) const { return mColumnWidths.contains(sheet); }
    QList<double> columnWidths(const QString& sheet) const { return mColumnWidths.value(sheet); }

    // Bijective base 26: 1 "A", 26 "Z", 27 "AA"; 0 and below "A".
    static QString columnName(int number);
    // "B3" -> row 3, column 2 (1-based); false for anything else or beyond the sheet grid.
    static bool parseCellReference(const QString& text, int* row, int* column);
    static void relabelHeaders(QStandardItemModel* model);

private:
    // Reading.
    bool readPackage(const QByteArray& bytes, bool stripHeaders);
    bool readSheet(const QString& name, const QStringList& sharedStrings, const QMap<QString, CellStyle>& styles,
                   bool stripHeaders);
    void stripSpreadsheetHeaders(QStandardItemModel* model, const QString& sheet);

    // Writing.
    QByteArray buildPackage(int borderStyle, int contentAlignment, bool keepStyledEmptyCells, bool rangeOnly,
                            const TableEditRange& range, int deflateLevel = 0);
    QByteArray buildSheetXml(const QString& sheet, const TableEditRange& range, int borderStyle,
                             const XlsxStyleRemap& remap, int contentAlignment, bool keepStyledEmptyCells) const;
    QList<double> writtenColumnWidths(const QString& sheet, int firstColumn, int lastColumn) const;
    bool saveBytes(const QString& path, const QByteArray& bytes, const char* method, QString* failure);

    // Structure edits.
    bool insertLines(Qt::Orientation orientation, int position, int count);
    bool removeLines(Qt::Orientation orientation, int position, int count, TableRemovedLines* removed);
    void takeOutLines(Qt::Orientation orientation, int position, int count, TableRemovedLines* removed);

    QStringList mSheetNames;
    QString mCurrentSheet;
    QMap<QString, QStandardItemModel*> mModels;
    QMap<QString, QString> mSheetPaths;
    QMap<QString, QByteArray> mPackageFiles;
    QMap<QString, QMap<CellKey, QString>> mCellStyles;
    QMap<QString, QList<MergedRegion>> mMerges;
    QMap<QString, QList<double>> mColumnWidths;
};
