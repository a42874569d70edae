#include "tablerec/XlsxPartReader.h"

#include "tablerec/XlsxZipPackage.h"

#include <QXmlStreamReader>

#include <cmath>

namespace XlsxPartReader {

namespace {

const QString kRelationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// A numeric attribute that is empty or no number reads as 0.
int intAttribute(const QXmlStreamAttributes& attributes, const QString& name)
{
    return attributes.value(name).toInt();
}

double doubleAttribute(const QXmlStreamAttributes& attributes, const QString& name)
{
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// Reads up to the end of the current element, honouring only the children `handle` wants; the
// handler returns false to let the child be skipped whole.
template <class Handler> void readChildren(QXmlStreamReader& reader, Handler handle)
{
    while (reader.readNextStartElement()) {
        if (!handle(reader)) {
            reader.skipCurrentElement();
        }
    }
}

QFont fontFromElement(QXmlStreamReader& reader, QColor* colour)
{
    QFont font;
    readChildren(reader, [&](QXmlStreamReader& r) {
        const auto name = r.name();
        const QXmlStreamAttributes attributes = r.attributes();
        const QString val = attributes.value(QStringLiteral("val")).toString().trimmed().toLower();
        // "b" and "i" switch off with val 0 or false, as the format defines.
        const bool on = val.isEmpty() || (val != QLatin1String("0") && val != QLatin1String("false"));
        if (name == QLatin1String("b")) {
            font.setWeight(on ? QFont::Bold : QFont::Normal);
        } else if (name == QLatin1String("i")) {
            font.setItalic(on);
        } else if (name == QLatin1String("sz")) {
            const double size = doubleAttribute(attributes, QStringLiteral("val"));
            if (size > 0 && size <= 4096) {
                font.setPointSizeF(size);
            }
        } else if (name == QLatin1String("name")) {
            font.setFamily(attributes.value(QStringLiteral("val")).toString());
        } else if (name == QLatin1String("color")) {
            *colour = parseRgbColor(attributes.value(QStringLiteral("rgb")).toString());
        }
        return false;
    });
    return font;
}

QColor colourOfFill(QXmlStreamReader& reader)
{
    QColor colour;
    readChildren(reader, [&](QXmlStreamReader& r) {
        if (r.name() != QLatin1String("patternFill")) {
            return false;
        }
        readChildren(r, [&](QXmlStreamReader& c) {
            if (!colour.isValid() && (c.name() == QLatin1String("fgColor") || c.name() == QLatin1String("bgColor"))) {
                colour = parseRgbColor(c.attributes().value(QStringLiteral("rgb")).toString());
            }
            return false;
        });
        return true;
    });
    return colour;
}

void parseCell(QXmlStreamReader& reader, const QStringList& sharedStrings, CellRecord* cell)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    int row = 0;
    int column = 0;
    if (JuxTableRecWorkbook::parseCellReference(attributes.value(QStringLiteral("r")).toString(), &row, &column)) {
        cell->row = row;
        cell->column = column;
    }
    cell->styleKey = attributes.value(QStringLiteral("s")).toString();
    const QString type = attributes.value(QStringLiteral("t")).toString();
    QString valueText;
    QString inlineText;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("c")) {
            break;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QLatin1String("v")) {
            valueText = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.name() == QLatin1String("t")) {
            inlineText += reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.name() == QLatin1String("f")) {
            reader.skipCurrentElement();
        }
    }
    cell->value = convertCellValue(type, valueText, inlineText, sharedStrings);
}

void parseMergeCells(QXmlStreamReader& reader, QList<MergedRegion>* merges)
{
    merges->clear();
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("mergeCells")) {
            return;
        }
        if (token != QXmlStreamReader::StartElement || reader.name() != QLatin1String("mergeCell")) {
            continue;
        }
        const QStringList parts = reader.attributes().value(QStringLiteral("ref")).toString().split(QLatin1Char(':'));
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        if (parts.size() == 2 && JuxTableRecWorkbook::parseCellReference(parts.at(0), &r1, &c1) &&
            JuxTableRecWorkbook::parseCellReference(parts.at(1), &r2, &c2)) {
            merges->append({r1 - 1, c1 - 1, qMax(1, r2 - r1 + 1), qMax(1, c2 - c1 + 1)});
        }
    }
}

void parseColumnWidths(QXmlStreamReader& reader, QList<double>* widths)
{
    widths->clear();
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("cols")) {
            return;
        }
        if (token != QXmlStreamReader::StartElement || reader.name() != QLatin1String("col")) {
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        const int first = intAttribute(attributes, QStringLiteral("min"));
        const int last = intAttribute(attributes, QStringLiteral("max"));
        const double width = doubleAttribute(attributes, QStringLiteral("width"));
        // Ranges beyond the grid are dropped: they could only make the sheet absurdly wide.
        if (first <= 0 || width <= 0 || last < first || last > SheetLimits::kMaxColumns) {
            continue;
        }
        while (widths->size() < last) {
            widths->append(0.0);
        }
        for (int i = first - 1; i <= last - 1; ++i) {
            (*widths)[i] = width;
        }
    }
}

} // namespace

bool isReadable(const QByteArray& part)
{
    QXmlStreamReader reader(part);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            return false;
        }
        if (token == QXmlStreamReader::StartElement) {
            return true;
        }
    }
    return true;
}

QColor parseRgbColor(const QString& text)
{
    QString hex = text.trimmed();
    if (hex.size() == 8) {
        hex = hex.mid(2);
    }
    if (hex.size() != 6) {
        return {};
    }
    bool ok = false;
    hex.toUInt(&ok, 16);
    return ok ? QColor(QLatin1Char('#') + hex) : QColor();
}

int parseAlignment(const QString& horizontal, const QString& vertical)
{
    int flags = 0;
    if (horizontal == QLatin1String("left")) {
        flags |= Qt::AlignLeft;
    } else if (horizontal == QLatin1String("right")) {
        flags |= Qt::AlignRight;
    } else if (horizontal == QLatin1String("center")) {
        flags |= Qt::AlignHCenter;
    }
    if (vertical == QLatin1String("top")) {
        flags |= Qt::AlignTop;
    } else if (vertical == QLatin1String("bottom")) {
        flags |= Qt::AlignBottom;
    } else if (vertical == QLatin1String("center")) {
        flags |= Qt::AlignVCenter;
    }
    return flags;
}

QVariant convertCellValue(const QString& type, const QString& valueText, const QString& inlineText,
                          const QStringList& sharedStrings)
{
    if (type == QLatin1String("s")) {
        bool ok = false;
        const int index = valueText.toInt(&ok);
        if (ok && index >= 0 && index < sharedStrings.size()) {
            return sharedStrings.at(index);
        }
        return valueText;
    }
    if (type == QLatin1String("b")) {
        return valueText == QLatin1String("1") || valueText.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    if (type == QLatin1String("inlineStr")) {
        return inlineText;
    }
    if (type == QLatin1String("str")) {
        return valueText;
    }
    bool ok = false;
    const double number = valueText.toDouble(&ok);
    if (ok && std::isfinite(number)) {
        const double truncated = std::trunc(number);
        const bool fitsLongLong = truncated >= -9.2e18 && truncated <= 9.2e18;
        if (fitsLongLong && qFuzzyCompare(number + 1.0, truncated + 1.0)) {
            return qlonglong(truncated);
        }
        return number;
    }
    if (!valueText.isEmpty()) {
        return valueText;
    }
    return {};
}

QStringList parseSharedStrings(const QByteArray& part)
{
    QStringList strings;
    if (!isReadable(part)) {
        return strings;
    }
    QXmlStreamReader reader(part);
    bool inItem = false;
    QString text;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == QLatin1String("si")) {
                inItem = true;
                text.clear();
            } else if (inItem && reader.name() == QLatin1String("t")) {
                text += reader.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (token == QXmlStreamReader::EndElement && inItem && reader.name() == QLatin1String("si")) {
            strings.append(text);
            inItem = false;
        }
    }
    return strings;
}

QMap<QString, QString> parseRelationships(const QByteArray& part)
{
    QMap<QString, QString> map;
    if (!isReadable(part)) {
        return map;
    }
    QXmlStreamReader reader(part);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Relationship")) {
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        QString path = XlsxZipPackage::normalizePartPath(attributes.value(QStringLiteral("Target")).toString());
        if (!path.startsWith(QLatin1String("xl/"))) {
            path.prepend(QLatin1String("xl/"));
        }
        map.insert(attributes.value(QStringLiteral("Id")).toString(), path);
    }
    return map;
}

QMap<QString, JuxTableRecWorkbook::CellStyle> parseStyles(const QByteArray& part)
{
    QMap<QString, JuxTableRecWorkbook::CellStyle> styles;
    if (!isReadable(part)) {
        return styles;
    }
    QXmlStreamReader reader(part);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("styleSheet")) {
        return styles;
    }
    QList<QPair<QFont, QColor>> fonts;
    QList<QColor> fills;
    readChildren(reader, [&](QXmlStreamReader& r) {
        if (r.name() == QLatin1String("fonts")) {
            readChildren(r, [&](QXmlStreamReader& f) {
                if (f.name() != QLatin1String("font")) {
                    return false;
                }
                QColor colour;
                const QFont font = fontFromElement(f, &colour);
                fonts.append({font, colour});
                return true;
            });
            return true;
        }
        if (r.name() == QLatin1String("fills")) {
            readChildren(r, [&](QXmlStreamReader& f) {
                if (f.name() != QLatin1String("fill")) {
                    return false;
                }
                fills.append(colourOfFill(f));
                return true;
            });
            return true;
        }
        if (r.name() == QLatin1String("cellXfs")) {
            int index = 0;
            readChildren(r, [&](QXmlStreamReader& x) {
                if (x.name() != QLatin1String("xf")) {
                    return false;
                }
                const QXmlStreamAttributes attributes = x.attributes();
                const int fontId = intAttribute(attributes, QStringLiteral("fontId"));
                const int fillId = intAttribute(attributes, QStringLiteral("fillId"));
                JuxTableRecWorkbook::CellStyle style;
                if (fontId >= 0 && fontId < fonts.size()) {
                    style.font = fonts.at(fontId).first;
                    style.fontSet = true;
                    if (fonts.at(fontId).second.isValid()) {
                        style.foreground = QBrush(fonts.at(fontId).second);
                        style.foregroundSet = true;
                    }
                }
                if (fillId >= 2 && fillId < fills.size() && fills.at(fillId).isValid()) {
                    style.background = QBrush(fills.at(fillId));
                    style.backgroundSet = true;
                }
                readChildren(x, [&](QXmlStreamReader& a) {
                    if (a.name() == QLatin1String("alignment")) {
                        style.alignment = parseAlignment(a.attributes().value(QStringLiteral("horizontal")).toString(),
                                                         a.attributes().value(QStringLiteral("vertical")).toString());
                    }
                    return false;
                });
                styles.insert(QString::number(index++), style);
                return true;
            });
            return true;
        }
        return false;
    });
    return styles;
}

QList<QPair<QString, QString>> parseWorkbookSheets(const QByteArray& part)
{
    QList<QPair<QString, QString>> sheets;
    if (!isReadable(part)) {
        return sheets;
    }
    QXmlStreamReader reader(part);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("sheet")) {
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        QString id = attributes.value(kRelationshipsNamespace, QStringLiteral("id")).toString();
        if (id.isEmpty()) {
            id = attributes.value(QStringLiteral("r:id")).toString();
        }
        sheets.append({attributes.value(QStringLiteral("name")).toString(), id});
    }
    return sheets;
}

Worksheet parseWorksheet(const QByteArray& part, const QStringList& sharedStrings)
{
    Worksheet sheet;
    if (!isReadable(part)) {
        sheet.refused = true;
        return sheet;
    }
    QXmlStreamReader reader(part);
    // A row counts once it is closed: one cut off by malformed XML came after the break.
    int openRowNumber = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("row")) {
            sheet.lastRowNumber = qMax(sheet.lastRowNumber, openRowNumber);
            openRowNumber = 0;
            continue;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = reader.name();
        if (name == QLatin1String("row")) {
            const int number = intAttribute(reader.attributes(), QStringLiteral("r"));
            openRowNumber = number > 0 && number <= SheetLimits::kMaxRows ? number : 0;
        } else if (name == QLatin1String("c")) {
            CellRecord cell;
            parseCell(reader, sharedStrings, &cell);
            sheet.cells.append(cell);
        } else if (name == QLatin1String("mergeCells")) {
            parseMergeCells(reader, &sheet.merges);
        } else if (name == QLatin1String("cols")) {
            parseColumnWidths(reader, &sheet.columnWidths);
        }
    }
    return sheet;
}

} // namespace XlsxPartReader
