#include "tablerec/JuxTableRecWorkbook.h"

#include "platform/files/SafeFile.h"
#include "tablerec/XlsxStyleSheetWriter.h"
#include "tablerec/XlsxZipPackage.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QBuffer>
#include <QDebug>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QXmlStreamWriter>

namespace {

const QString kMainNamespace = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kRelationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kPackageRelationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kContentTypesNamespace = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
const QString kFirstSheetPath = QStringLiteral("xl/worksheets/sheet1.xml");
const QString kStylesPath = QStringLiteral("xl/styles.xml");
const char kRelationshipsDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

// XML 1.0 admits tab, line feed, carriage return, and the planes above U+001F except lone
// surrogates, U+FFFE and U+FFFF; the rest cannot be written at all.
QString xmlSafeText(const QString& text, int* dropped)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            out.append(text.at(i));
            out.append(text.at(++i));
            continue;
        }
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD);
        if (allowed) {
            out.append(text.at(i));
        } else {
            ++*dropped;
        }
    }
    return out;
}

bool isNumberType(int type)
{
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong ||
           type == QMetaType::ULongLong || type == QMetaType::Double || type == QMetaType::Float;
}

// What a cell writes: its value, a valid check state turning it into a bool.
QVariant writtenValue(const QStandardItem* item)
{
    if (!item) {
        return {};
    }
    const QVariant check = item->data(Qt::CheckStateRole);
    if (check.isValid()) {
        return check.toInt() == Qt::Checked;
    }
    return item->data(Qt::EditRole);
}

int displayUnits(const QString& text)
{
    int widest = 0;
    int units = 0;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) {
            widest = qMax(widest, units);
            units = 0;
            continue;
        }
        units += ch.unicode() < 0x80 ? 1 : 2;
    }
    return qMax(widest, units);
}

QByteArray fixedPart(const QString& body)
{
    return QByteArray(kRelationshipsDeclaration) + body.toUtf8();
}

QByteArray contentTypesPart(bool withStyles)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeDefaultNamespace(kContentTypesNamespace);
    writer.writeStartElement(kContentTypesNamespace, QStringLiteral("Types"));
    writer.writeEmptyElement(QStringLiteral("Default"));
    writer.writeAttribute(QStringLiteral("Extension"), QStringLiteral("rels"));
    writer.writeAttribute(QStringLiteral("ContentType"),
                          QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
    writer.writeEmptyElement(QStringLiteral("Default"));
    writer.writeAttribute(QStringLiteral("Extension"), QStringLiteral("xml"));
    writer.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/xml"));
    const QPair<QString, QString> overrides[] = {
        {QStringLiteral("/xl/workbook.xml"),
         QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml")},
        {QStringLiteral("/xl/worksheets/sheet1.xml"),
         QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml")},
        {QStringLiteral("/xl/styles.xml"),
         QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml")},
    };
    for (int i = 0; i < (withStyles ? 3 : 2); ++i) {
        writer.writeEmptyElement(QStringLiteral("Override"));
        writer.writeAttribute(QStringLiteral("PartName"), overrides[i].first);
        writer.writeAttribute(QStringLiteral("ContentType"), overrides[i].second);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

QList<QPair<QString, QByteArray>> minimalPackageParts(bool withStyles)
{
    const QString packageRels =
        QStringLiteral("<Relationships xmlns=\"%1\"><Relationship Id=\"rId1\" Type=\"%2/officeDocument\" "
                       "Target=\"xl/workbook.xml\"/></Relationships>")
            .arg(kPackageRelationshipsNamespace, kRelationshipsNamespace);
    // A written style sheet is related too, or spreadsheet programs would not look at it.
    const QString stylesRelationship =
        withStyles ? QStringLiteral("<Relationship Id=\"rId2\" Type=\"%1/styles\" Target=\"styles.xml\"/>")
                         .arg(kRelationshipsNamespace)
                   : QString();
    const QString workbookRels =
        QStringLiteral("<Relationships xmlns=\"%1\"><Relationship Id=\"rId1\" Type=\"%2/worksheet\" "
                       "Target=\"worksheets/sheet1.xml\"/>%3</Relationships>")
            .arg(kPackageRelationshipsNamespace, kRelationshipsNamespace, stylesRelationship);
    const QString workbook = QStringLiteral("<workbook xmlns=\"%1\" xmlns:r=\"%2\"><sheets><sheet name=\"Sheet1\" "
                                            "sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
                                 .arg(kMainNamespace, kRelationshipsNamespace);
    return {{QStringLiteral("[Content_Types].xml"), contentTypesPart(withStyles)},
            {QStringLiteral("_rels/.rels"), fixedPart(packageRels)},
            {QStringLiteral("xl/_rels/workbook.xml.rels"), fixedPart(workbookRels)},
            {QStringLiteral("xl/workbook.xml"), fixedPart(workbook)}};
}

// The style keys whose formats get copies for a range save.
QSet<QString> styleKeysInRange(const QMap<CellKey, QString>& keys, const TableEditRange& range, int borderStyle,
                               int contentAlignment)
{
    QSet<QString> taken;
    if (borderStyle == 0 && contentAlignment == 0) {
        return taken;
    }
    const bool openRows = range.lastRow < range.firstRow;
    const bool openColumns = range.lastColumn < range.firstColumn;
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
        const int r = it.key().row;
        const int c = it.key().column;
        if (it.value().isEmpty() || (!openRows && (r < range.firstRow || r > range.lastRow)) ||
            (!openColumns && (c < range.firstColumn || c > range.lastColumn))) {
            continue;
        }
        const bool onEdge = r == range.firstRow || r == range.lastRow || c == range.firstColumn || c == range.lastColumn;
        if (contentAlignment != 0 || openRows || openColumns || borderStyle == 2 || (borderStyle == 1 && onEdge)) {
            taken.insert(it.value());
        }
    }
    return taken;
}

} // namespace

QList<double> JuxTableRecWorkbook::writtenColumnWidths(const QString& sheet, int firstColumn, int lastColumn) const
{
    const QStandardItemModel* model = mModels.value(sheet);
    QList<double> widths;
    if (!model) {
        return widths;
    }
    for (int c = 0; c < model->columnCount(); ++c) {
        int units = 0;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QStandardItem* item = model->item(r, c);
            if (item) {
                const QVariant value = writtenValue(item);
                units = qMax(units, displayUnits(value.userType() == QMetaType::Bool ? (value.toBool() ? QStringLiteral("true") : QStringLiteral("false")) : value.toString()));
            }
        }
        widths.append(qBound(8.43, units + 2.0, 80.0));
    }
    const QList<double> stored = mColumnWidths.value(sheet);
    for (int c = 0; c < qMin(stored.size(), widths.size()); ++c) {
        if (stored.at(c) > 0) {
            widths[c] = qMax(widths.at(c), qBound(6.0, stored.at(c), 80.0));
        }
    }
    if (firstColumn > 0 || lastColumn < widths.size() - 1) {
        widths = widths.mid(firstColumn, lastColumn - firstColumn + 1);
    }
    return widths;
}

QByteArray JuxTableRecWorkbook::buildSheetXml(const QString& sheet, const TableEditRange& requested, int borderStyle,
                                             const XlsxStyleRemap& remap, int contentAlignment,
                                             bool keepStyledEmptyCells) const
{
    const QStandardItemModel* model = mModels.value(sheet);
    if (!model) {
        return {};
    }
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    const int firstRow = qBound(0, requested.firstRow, qMax(0, rows - 1));
    const int firstColumn = qBound(0, requested.firstColumn, qMax(0, columns - 1));
    const int lastRow = (requested.lastRow < firstRow || requested.lastRow > rows - 1) ? rows - 1 : requested.lastRow;
    const int lastColumn =
        (requested.lastColumn < firstColumn || requested.lastColumn > columns - 1) ? columns - 1 : requested.lastColumn;
    const bool borders =
        borderStyle != 0 && (!remap.plainBorderFormats.isEmpty() || !remap.borderFormatsByStyle.isEmpty());
    const bool aligned = contentAlignment != 0 && !remap.alignedFormats.isEmpty();
    const QMap<CellKey, QString> keys = mCellStyles.value(sheet);

    auto maskOf = [&](int r, int c) {
        if (!borders) {
            return 0;
        }
        if (borderStyle == 2) {
            return 15;
        }
        return (c == firstColumn ? 1 : 0) | (c == lastColumn ? 2 : 0) | (r == firstRow ? 4 : 0) | (r == lastRow ? 8 : 0);
    };

    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(false);
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeDefaultNamespace(kMainNamespace);
    writer.writeNamespace(kRelationshipsNamespace, QStringLiteral("r"));
    writer.writeStartElement(kMainNamespace, QStringLiteral("worksheet"));
    const int writtenRows = qMax(1, lastRow - firstRow + 1);
    const int writtenColumns = qMax(1, lastColumn - firstColumn + 1);
    writer.writeEmptyElement(QStringLiteral("dimension"));
    writer.writeAttribute(QStringLiteral("ref"), QStringLiteral("A1:%1%2").arg(columnName(writtenColumns)).arg(writtenRows));
    writer.writeStartElement(QStringLiteral("sheetViews"));
    writer.writeEmptyElement(QStringLiteral("sheetView"));
    writer.writeAttribute(QStringLiteral("workbookViewId"), QStringLiteral("0"));
    writer.writeEndElement();
    writer.writeEmptyElement(QStringLiteral("sheetFormatPr"));
    writer.writeAttribute(QStringLiteral("defaultRowHeight"), QStringLiteral("15"));

    const QList<double> widths = writtenColumnWidths(sheet, firstColumn, lastColumn);
    if (!widths.isEmpty()) {
        writer.writeStartElement(QStringLiteral("cols"));
        for (int i = 0; i < widths.size(); ++i) {
            if (widths.at(i) <= 0) {
                continue;
            }
            writer.writeEmptyElement(QStringLiteral("col"));
            writer.writeAttribute(QStringLiteral("min"), QString::number(i + 1));
            writer.writeAttribute(QStringLiteral("max"), QString::number(i + 1));
            writer.writeAttribute(QStringLiteral("width"), QString::number(widths.at(i), 'g', 15));
            writer.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
        }
        writer.writeEndElement();
    }

    int dropped = 0;
    writer.writeStartElement(QStringLiteral("sheetData"));
    for (int r = firstRow; r <= lastRow && rows > 0; ++r) {
        auto qualifiesForRow = [&](int c) {
            const QStandardItem* item = model->item(r, c);
            return (item && (item->data(Qt::EditRole).isValid() || item->data(Qt::CheckStateRole).isValid())) ||
                   (keepStyledEmptyCells && keys.contains({r, c})) || maskOf(r, c) != 0;
        };
        bool anyCell = false;
        for (int c = firstColumn; c <= lastColumn && !anyCell; ++c) {
            anyCell = qualifiesForRow(c);
        }
        if (!anyCell) {
            // The last row stands even without cells, so that the table reads back with its shape.
            if (r == lastRow) {
                writer.writeEmptyElement(QStringLiteral("row"));
                writer.writeAttribute(QStringLiteral("r"), QString::number(r - firstRow + 1));
            }
            continue;
        }
        writer.writeStartElement(QStringLiteral("row"));
        writer.writeAttribute(QStringLiteral("r"), QString::number(r - firstRow + 1));
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const QStandardItem* item = model->item(r, c);
            const QVariant value = writtenValue(item);
            const bool hasValue = value.isValid() && !value.isNull();
            const QString key = keys.value({r, c});
            const int mask = maskOf(r, c);
            if (!hasValue && !(keepStyledEmptyCells && !key.isEmpty()) && mask == 0) {
                continue;
            }
            QString style;
            if (mask != 0) {
                const int index = remap.borderFormatsByStyle.value(key).value(mask, -1);
                style = QString::number(index >= 0 ? index : remap.plainBorderFormats.value(mask));
            } else if (aligned) {
                const int index = remap.alignedFormats.value(key, -1);
                style = index >= 0 ? QString::number(index) : key;
            } else {
                style = key;
            }
            const int type = value.userType();
            writer.writeStartElement(QStringLiteral("c"));
            writer.writeAttribute(QStringLiteral("r"), columnName(c - firstColumn + 1) + QString::number(r - firstRow + 1));
            if (!style.isEmpty()) {
                writer.writeAttribute(QStringLiteral("s"), style);
            }
            if (hasValue && type == QMetaType::Bool) {
                writer.writeAttribute(QStringLiteral("t"), QStringLiteral("b"));
                writer.writeTextElement(QStringLiteral("v"), value.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
            } else if (hasValue && isNumberType(type)) {
                writer.writeTextElement(QStringLiteral("v"), value.toString());
            } else if (hasValue) {
                writer.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                writer.writeStartElement(QStringLiteral("is"));
                writer.writeTextElement(QStringLiteral("t"), xmlSafeText(value.toString(), &dropped));
                writer.writeEndElement();
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    if (dropped > 0) {
        qWarning() << "[JuxTableRecWorkbook::buildSheetXml] Dropped characters XML cannot hold count=" << dropped;
    }

    QList<QString> refs;
    for (const MergedRegion& region : mMerges.value(sheet)) {
        if (region.lastRow() < firstRow || region.row > lastRow || region.lastColumn() < firstColumn ||
            region.column > lastColumn) {
            continue;
        }
        const int top = qMax(region.row, firstRow);
        const int left = qMax(region.column, firstColumn);
        const int bottom = qMin(region.lastRow(), lastRow);
        const int right = qMin(region.lastColumn(), lastColumn);
        if (top == bottom && left == right) {
            continue;
        }
        refs.append(columnName(left - firstColumn + 1) + QString::number(top - firstRow + 1) + QLatin1Char(':') +
                    columnName(right - firstColumn + 1) + QString::number(bottom - firstRow + 1));
    }
    if (!refs.isEmpty()) {
        writer.writeStartElement(QStringLiteral("mergeCells"));
        writer.writeAttribute(QStringLiteral("count"), QString::number(refs.size()));
        for (const QString& ref : refs) {
            writer.writeEmptyElement(QStringLiteral("mergeCell"));
            writer.writeAttribute(QStringLiteral("ref"), ref);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

QByteArray JuxTableRecWorkbook::buildPackage(int borderStyle, int contentAlignment, bool keepStyledEmptyCells,
                                             bool rangeOnly, const TableEditRange& range, int deflateLevel)
{
    const TableEditRange whole{0, -1, 0, -1};
    XlsxStyleRemap remap;
    QMap<QString, QByteArray> output;
    QSet<QString> concerned;
    if (rangeOnly) {
        concerned = styleKeysInRange(mCellStyles.value(mCurrentSheet), range, borderStyle, contentAlignment);
    } else if (borderStyle != 0 || contentAlignment != 0) {
        for (const auto& keys : qAsConst(mCellStyles)) {
            for (const QString& key : keys) {
                if (!key.isEmpty()) {
                    concerned.insert(key);
                }
            }
        }
    }
    if (borderStyle != 0 || contentAlignment != 0) {
        const QByteArray styles = XlsxStyleSheetWriter::buildStylesPart(mPackageFiles.value(kStylesPath), borderStyle,
                                                                        contentAlignment, concerned, &remap);
        if (!styles.isEmpty()) {
            output.insert(kStylesPath, styles);
        }
    }
    QList<QPair<QString, QByteArray>> entries;
    if (!mPackageFiles.isEmpty()) {
        for (auto it = mPackageFiles.constBegin(); it != mPackageFiles.constEnd(); ++it) {
            if (!output.contains(it.key())) {
                output.insert(it.key(), it.value());
            }
        }
        for (const QString& name : qAsConst(mSheetNames)) {
            const QString path = mSheetPaths.value(name);
            // A sheet without a model keeps its part as loaded: an empty part is no worksheet.
            if (path.isEmpty() || !mModels.contains(name)) {
                continue;
            }
            const bool current = rangeOnly && name == mCurrentSheet;
            output.insert(path, buildSheetXml(name, current ? range : whole, borderStyle, remap, contentAlignment,
                                              keepStyledEmptyCells));
        }
        if (rangeOnly && mSheetPaths.value(mCurrentSheet).isEmpty()) {
            output.insert(kFirstSheetPath,
                          buildSheetXml(mCurrentSheet, range, borderStyle, remap, contentAlignment, false));
        }
        for (auto it = output.constBegin(); it != output.constEnd(); ++it) {
            entries.append({it.key(), it.value()});
        }
    } else {
        const QString sheet =
            rangeOnly ? mCurrentSheet : (mSheetNames.isEmpty() ? QStringLiteral("Sheet1") : mSheetNames.first());
        entries = minimalPackageParts(output.contains(kStylesPath));
        for (auto it = output.constBegin(); it != output.constEnd(); ++it) {
            entries.append({it.key(), it.value()});
        }
        entries.append({kFirstSheetPath, buildSheetXml(sheet, rangeOnly ? range : whole, borderStyle, remap,
                                                       contentAlignment, keepStyledEmptyCells)});
    }
    return XlsxZipPackage::write(entries, deflateLevel);
}

bool JuxTableRecWorkbook::writeToDevice(QIODevice* device, int borderStyle, int contentAlignment,
                                        bool keepStyledEmptyCells)
{
    if (!device) {
        return false;
    }
    const QByteArray bytes = buildPackage(borderStyle, contentAlignment, keepStyledEmptyCells, false, {});
    return !bytes.isEmpty() && device->write(bytes) == bytes.size();
}

bool JuxTableRecWorkbook::saveBytes(const QString& path, const QByteArray& bytes, const char* method,
                                    QString* failure)
{
    if (bytes.isEmpty()) {
        return false;
    }
    velmo::platform::WriteFailure written;
    if (!velmo::platform::SafeFile::writeAll(path, bytes, &written)) {
        qWarning().noquote() << QStringLiteral("[JuxTableRecWorkbook::%1] Failed to write xlsx file")
                                    .arg(QLatin1String(method))
                             << describePathForLog(path) << written.detail;
        if (failure) {
            *failure = SaveFailureText(written, path);
        }
        return false;
    }
    return true;
}

bool JuxTableRecWorkbook::saveToFile(const QString& path, int borderStyle, int contentAlignment,
                                     QString* failure)
{
    return saveBytes(path, buildPackage(borderStyle, contentAlignment, false, false, {}), "saveToFile",
                     failure);
}

bool JuxTableRecWorkbook::saveCurrentRangeToFile(const QString& path, int firstRow, int lastRow,
                                                 int firstColumn, int lastColumn, int borderStyle,
                                                 int contentAlignment, QString* failure)
{
    if (path.isEmpty() || mCurrentSheet.isEmpty()) {
        return false;
    }
    return saveBytes(path,
                     buildPackage(borderStyle, contentAlignment, false, true,
                                  {firstRow, lastRow, firstColumn, lastColumn}),
                     "saveCurrentRangeToFile", failure);
}

QByteArray JuxTableRecWorkbook::takeSnapshot()
{
    // Taken before every structure edit: deflated for speed rather than size.
    return buildPackage(0, 0, true, false, {}, 1);
}
