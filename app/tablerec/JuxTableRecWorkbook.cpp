#include "tablerec/JuxTableRecWorkbook.h"

#include "tablerec/TableSheetModel.h"
#include "tablerec/XlsxPartReader.h"
#include "tablerec/XlsxZipPackage.h"
#include "utils/LogSafe.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QStandardItem>

JuxTableRecWorkbook::JuxTableRecWorkbook(QObject* parent) : QObject(parent) {}

JuxTableRecWorkbook::~JuxTableRecWorkbook() = default;

QString JuxTableRecWorkbook::columnName(int number)
{
    if (number <= 0) {
        return QStringLiteral("A");
    }
    QString name;
    while (number > 0) {
        name.prepend(QLatin1Char(char('A' + (number - 1) % 26)));
        number = (number - 1) / 26;
    }
    return name;
}

bool JuxTableRecWorkbook::parseCellReference(const QString& text, int* row, int* column)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]+)([0-9]+)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return false;
    }
    // Letter runs past "XFD" and rows past the grid cannot name a cell: they are dropped before
    // they can overflow an int.
    const QString letters = match.captured(1).toUpper();
    if (letters.size() > 3) {
        return false;
    }
    qint64 c = 0;
    for (const QChar ch : letters) {
        c = c * 26 + (ch.unicode() - 'A' + 1);
    }
    bool ok = false;
    const qlonglong r = match.captured(2).toLongLong(&ok);
    if (!ok || r <= 0 || r > SheetLimits::kMaxRows || c <= 0 || c > SheetLimits::kMaxColumns) {
        return false;
    }
    *row = int(r);
    *column = int(c);
    return true;
}

void JuxTableRecWorkbook::relabelHeaders(QStandardItemModel* model)
{
    if (!model) {
        return;
    }
    // The sheet model labels its sections itself; the views only need to hear of it.
    if (model->columnCount() > 0) {
        emit model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
    }
    if (model->rowCount() > 0) {
        emit model->headerDataChanged(Qt::Vertical, 0, model->rowCount() - 1);
    }
}

void JuxTableRecWorkbook::clear()
{
    qDeleteAll(mModels);
    mModels.clear();
    mSheetPaths.clear();
    mPackageFiles.clear();
    mCellStyles.clear();
    mMerges.clear();
    mColumnWidths.clear();
    mSheetNames.clear();
    mCurrentSheet.clear();
}

QStandardItemModel* JuxTableRecWorkbook::currentModel() const
{
    return mModels.value(mCurrentSheet);
}

QList<MergedRegion> JuxTableRecWorkbook::mergedRegions() const
{
    return mMerges.value(mCurrentSheet);
}

bool JuxTableRecWorkbook::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[JuxTableRecWorkbook::loadFromFile] Failed to open xlsx file"
                             << describePathForLog(path);
        return false;
    }
    return loadFromDevice(&file, true);
}

bool JuxTableRecWorkbook::loadFromData(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return false;
    }
    return loadFromDevice(&buffer, true);
}

bool JuxTableRecWorkbook::restoreSnapshot(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return false;
    }
    return loadFromDevice(&buffer, false);
}

bool JuxTableRecWorkbook::loadFromDevice(QIODevice* device, bool stripHeaders)
{
    if (!device) {
        return false;
    }
    clear();
    // A package larger than the zip limits is refused anyway. QIODevice::read(max) reserves
    // max bytes up front, so the limit is only a bound for the pieces read.
    const qint64 limit = XlsxZipPackage::kMaxTotalBytes;
    const qint64 left = device->isSequential() ? -1 : device->size() - device->pos();
    if (left > limit) {
        qWarning() << "[JuxTableRecWorkbook::loadFromDevice] Refused a package over" << limit << "bytes";
        return false;
    }
    QByteArray bytes;
    if (left >= 0) {
        bytes = device->read(left);
    } else {
        constexpr qint64 kPiece = 1 << 20;
        while (bytes.size() <= limit) {
            const QByteArray piece = device->read(kPiece);
            if (piece.isEmpty()) {
                break;
            }
            bytes += piece;
        }
    }
    if (!readPackage(bytes, stripHeaders)) {
        clear();
        return false;
    }
    return true;
}

bool JuxTableRecWorkbook::readPackage(const QByteArray& bytes, bool stripHeaders)
{
    const XlsxZipPackage::ReadResult result = XlsxZipPackage::read(bytes, &mPackageFiles);
    if (result == XlsxZipPackage::ReadResult::NotZip) {
        qWarning() << "[JuxTableRecWorkbook::readPackage] Invalid xlsx zip package";
        return false;
    }
    if (result != XlsxZipPackage::ReadResult::Ok) {
        return false;
    }
    const QStringList sharedStrings =
        XlsxPartReader::parseSharedStrings(mPackageFiles.value(QStringLiteral("xl/sharedStrings.xml")));
    const QMap<QString, CellStyle> styles = XlsxPartReader::parseStyles(mPackageFiles.value(QStringLiteral("xl/styles.xml")));
    const QMap<QString, QString> relationships =
        XlsxPartReader::parseRelationships(mPackageFiles.value(QStringLiteral("xl/_rels/workbook.xml.rels")));

    const auto sheets = XlsxPartReader::parseWorkbookSheets(mPackageFiles.value(QStringLiteral("xl/workbook.xml")));
    int position = 0;
    for (const auto& sheet : sheets) {
        ++position;
        const QString name = sheet.first.isEmpty() ? QStringLiteral("Sheet%1").arg(position) : sheet.first;
        QString target = relationships.value(sheet.second);
        if (target.isEmpty()) {
            target = QStringLiteral("xl/worksheets/sheet%1.xml").arg(position);
        }
        mSheetNames.append(name);
        mSheetPaths.insert(name, target);
    }
    const QString firstSheetPath = QStringLiteral("xl/worksheets/sheet1.xml");
    if (sheets.isEmpty() && mPackageFiles.contains(firstSheetPath)) {
        mSheetNames.append(QStringLiteral("Sheet1"));
        mSheetPaths.insert(QStringLiteral("Sheet1"), firstSheetPath);
    }
    for (const QString& name : mSheetNames) {
        if (mModels.contains(name)) {
            continue;
        }
        if (!readSheet(name, sharedStrings, styles, stripHeaders)) {
            return false;
        }
    }
    if (!mSheetNames.isEmpty() && mModels.contains(mSheetNames.first())) {
        mCurrentSheet = mSheetNames.first();
    }
    return !mModels.isEmpty();
}

bool JuxTableRecWorkbook::readSheet(const QString& name, const QStringList& sharedStrings,
                                   const QMap<QString, CellStyle>& styles, bool stripHeaders)
{
    const QByteArray part = mPackageFiles.value(mSheetPaths.value(name));
    if (part.isEmpty()) {
        return true;
    }
    XlsxPartReader::Worksheet sheet = XlsxPartReader::parseWorksheet(part, sharedStrings);
    if (sheet.refused) {
        qWarning() << "[JuxTableRecWorkbook::readSheet] Refused a sheet part that declares a DTD";
        return true;
    }
    int rows = sheet.lastRowNumber;
    int columns = sheet.columnWidths.size();
    for (const XlsxPartReader::CellRecord& cell : qAsConst(sheet.cells)) {
        if (cell.row >= 1 && cell.column >= 1) {
            rows = qMax(rows, cell.row);
            columns = qMax(columns, cell.column);
        }
    }
    rows = qMax(1, rows);
    columns = qMax(1, columns);
    if (qint64(rows) * qint64(columns) > SheetLimits::kMaxCells) {
        qWarning() << "[JuxTableRecWorkbook::readSheet] Refused sheet over" << SheetLimits::kMaxCells
                   << "cells rows=" << rows << "columns=" << columns;
        return false;
    }
    auto* model = new TableSheetModel(rows, columns, this);
    QMap<CellKey, QString>& keys = mCellStyles[name];
    for (const XlsxPartReader::CellRecord& cell : qAsConst(sheet.cells)) {
        if (cell.row < 1 || cell.column < 1) {
            continue;
        }
        auto* item = new QStandardItem;
        item->setEditable(true);
        if (cell.value.isValid()) {
            item->setData(cell.value, Qt::EditRole);
            if (cell.value.userType() == QMetaType::Bool) {
                item->setCheckable(true);
                item->setCheckState(cell.value.toBool() ? Qt::Checked : Qt::Unchecked);
            }
        }
        if (!cell.styleKey.isEmpty()) {
            keys.insert({cell.row - 1, cell.column - 1}, cell.styleKey);
            const auto style = styles.constFind(cell.styleKey);
            if (style != styles.constEnd()) {
                if (style->fontSet) {
                    item->setFont(style->font);
                }
                if (style->foregroundSet) {
                    item->setData(style->foreground, Qt::ForegroundRole);
                }
                if (style->backgroundSet) {
                    item->setData(style->background, Qt::BackgroundRole);
                }
                if (style->alignment != 0) {
                    item->setTextAlignment(Qt::Alignment(style->alignment));
                }
            }
        }
        model->setItem(cell.row - 1, cell.column - 1, item);
    }
    mMerges.insert(name, sheet.merges);
    mColumnWidths.insert(name, sheet.columnWidths);
    if (stripHeaders) {
        stripSpreadsheetHeaders(model, name);
    }
    if (mMerges.value(name).isEmpty()) {
        mMerges.remove(name);
    }
    if (mColumnWidths.value(name).isEmpty()) {
        mColumnWidths.remove(name);
    }
    relabelHeaders(model);
    mModels.insert(name, model);
    return true;
}

void JuxTableRecWorkbook::stripSpreadsheetHeaders(QStandardItemModel* model, const QString& sheet)
{
    if (model->rowCount() < 2 || model->columnCount() < 2) {
        return;
    }
    auto text = [model](int r, int c) {
        const QModelIndex index = model->index(r, c);
        return index.isValid() ? index.data(Qt::EditRole).toString().trimmed() : QString();
    };
    const int start = text(0, 0).isEmpty() ? 1 : 0;
    int lastColumn = -1;
    for (int c = model->columnCount() - 1; c >= 0; --c) {
        if (!text(0, c).isEmpty()) {
            lastColumn = c;
            break;
        }
    }
    if (lastColumn < 0 || lastColumn - start + 1 < 2) {
        return;
    }
    for (int c = start; c <= lastColumn; ++c) {
        if (text(0, c).compare(columnName(c - start + 1), Qt::CaseInsensitive) != 0) {
            return;
        }
    }
    int lastRow = -1;
    for (int r = model->rowCount() - 1; r >= 0; --r) {
        if (!text(r, 0).isEmpty()) {
            lastRow = r;
            break;
        }
    }
    if (lastRow < 2) {
        return;
    }
    for (int r = 1; r <= lastRow; ++r) {
        if (text(r, 0) != QString::number(r)) {
            return;
        }
    }
    model->removeRow(0);
    model->removeColumn(0);
    QMap<CellKey, QString> moved;
    const QMap<CellKey, QString> keys = mCellStyles.value(sheet);
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
        if (it.key().row > 0 && it.key().column > 0) {
            moved.insert({it.key().row - 1, it.key().column - 1}, it.value());
        }
    }
    mCellStyles.insert(sheet, moved);
    QList<MergedRegion> regions;
    for (const MergedRegion& region : mMerges.value(sheet)) {
        if (region.row > 0 && region.column > 0) {
            regions.append({region.row - 1, region.column - 1, region.rowSpan, region.columnSpan});
        }
    }
    mMerges.insert(sheet, regions);
    if (!mColumnWidths.value(sheet).isEmpty()) {
        mColumnWidths[sheet].removeFirst();
    }
    if (model->rowCount() < 1) {
        model->setRowCount(1);
    }
    if (model->columnCount() < 1) {
        model->setColumnCount(1);
    }
}
