#include "tablerec/XlsxStyleSheetWriter.h"

#include "tablerec/XlsxPartReader.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace XlsxStyleSheetWriter {

namespace {

const QString kMainNamespace = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kBorderColour = QStringLiteral("FF808080");

QDomElement firstChild(const QDomElement& parent, const QString& name)
{
    return parent.firstChildElement(name);
}

QList<QDomElement> childElements(const QDomElement& parent, const QString& name)
{
    QList<QDomElement> list;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name)) {
        list.append(e);
    }
    return list;
}

void appendBorder(QDomDocument& document, QDomElement& borders, int mask)
{
    QDomElement border = document.createElement(QStringLiteral("border"));
    const QPair<const char*, int> sides[] = {{"left", 1}, {"right", 2}, {"top", 4}, {"bottom", 8}};
    for (const auto& side : sides) {
        QDomElement element = document.createElement(QLatin1String(side.first));
        if (mask & side.second) {
            element.setAttribute(QStringLiteral("style"), QStringLiteral("thin"));
            QDomElement colour = document.createElement(QStringLiteral("color"));
            colour.setAttribute(QStringLiteral("rgb"), kBorderColour);
            element.appendChild(colour);
        }
        border.appendChild(element);
    }
    border.appendChild(document.createElement(QStringLiteral("diagonal")));
    borders.appendChild(border);
}

void applyAlignmentToFormat(QDomDocument& document, QDomElement& xf, int contentAlignment)
{
    if (contentAlignment == 0) {
        return;
    }
    QDomElement alignment = xf.firstChildElement(QStringLiteral("alignment"));
    if (alignment.isNull()) {
        alignment = document.createElement(QStringLiteral("alignment"));
        xf.appendChild(alignment);
    }
    const char* horizontal = contentAlignment == 1 ? "left" : contentAlignment == 2 ? "center" : contentAlignment == 3 ? "right" : "";
    alignment.setAttribute(QStringLiteral("horizontal"), QLatin1String(horizontal));
    xf.setAttribute(QStringLiteral("applyAlignment"), QStringLiteral("1"));
}

void appendBorderFormat(QDomDocument& document, QDomElement& cellXfs, int borderIndex, int contentAlignment)
{
    QDomElement xf = document.createElement(QStringLiteral("xf"));
    xf.setAttribute(QStringLiteral("numFmtId"), QStringLiteral("0"));
    xf.setAttribute(QStringLiteral("fontId"), QStringLiteral("0"));
    xf.setAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
    xf.setAttribute(QStringLiteral("borderId"), QString::number(borderIndex));
    xf.setAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
    xf.setAttribute(QStringLiteral("applyBorder"), QStringLiteral("1"));
    applyAlignmentToFormat(document, xf, contentAlignment);
    cellXfs.appendChild(xf);
}

QDomElement plainFormat(QDomDocument& document)
{
    QDomElement xf = document.createElement(QStringLiteral("xf"));
    for (const char* name : {"numFmtId", "fontId", "fillId", "borderId", "xfId"}) {
        xf.setAttribute(QLatin1String(name), QStringLiteral("0"));
    }
    return xf;
}

} // namespace

int countCellFormats(const QByteArray& part)
{
    if (!XlsxPartReader::isReadable(part)) {
        return 0;
    }
    QXmlStreamReader reader(part);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("cellXfs")) {
            continue;
        }
        bool ok = false;
        const int count = reader.attributes().value(QStringLiteral("count")).toInt(&ok);
        if (ok && count > 0) {
            return count;
        }
        int formats = 0;
        int depth = 0;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (depth == 0 && reader.name() == QLatin1String("xf")) {
                    ++formats;
                }
                ++depth;
            } else if (token == QXmlStreamReader::EndElement) {
                if (depth == 0) {
                    return formats;
                }
                --depth;
            }
        }
        return 0;
    }
    return 0;
}

QByteArray buildDefaultStyles(int contentAlignment, XlsxStyleRemap* remap)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("styleSheet"));
    root.setAttribute(QStringLiteral("xmlns"), kMainNamespace);
    document.appendChild(root);

    QDomElement fonts = document.createElement(QStringLiteral("fonts"));
    fonts.setAttribute(QStringLiteral("count"), QStringLiteral("1"));
    QDomElement font = document.createElement(QStringLiteral("font"));
    const QPair<const char*, QPair<const char*, const char*>> fontParts[] = {
        {"sz", {"val", "11"}}, {"color", {"theme", "1"}}, {"name", {"val", "Calibri"}}, {"family", {"val", "2"}}};
    for (const auto& part : fontParts) {
        QDomElement e = document.createElement(QLatin1String(part.first));
        e.setAttribute(QLatin1String(part.second.first), QLatin1String(part.second.second));
        font.appendChild(e);
    }
    fonts.appendChild(font);
    root.appendChild(fonts);

    QDomElement fills = document.createElement(QStringLiteral("fills"));
    fills.setAttribute(QStringLiteral("count"), QStringLiteral("2"));
    for (const char* pattern : {"none", "gray125"}) {
        QDomElement fill = document.createElement(QStringLiteral("fill"));
        QDomElement patternFill = document.createElement(QStringLiteral("patternFill"));
        patternFill.setAttribute(QStringLiteral("patternType"), QLatin1String(pattern));
        fill.appendChild(patternFill);
        fills.appendChild(fill);
    }
    root.appendChild(fills);

    QDomElement borders = document.createElement(QStringLiteral("borders"));
    borders.setAttribute(QStringLiteral("count"), QStringLiteral("16"));
    appendBorder(document, borders, 0);
    for (int mask = 1; mask <= 15; ++mask) {
        appendBorder(document, borders, mask);
    }
    root.appendChild(borders);

    QDomElement styleXfs = document.createElement(QStringLiteral("cellStyleXfs"));
    styleXfs.setAttribute(QStringLiteral("count"), QStringLiteral("1"));
    QDomElement styleXf = document.createElement(QStringLiteral("xf"));
    for (const char* name : {"numFmtId", "fontId", "fillId", "borderId"}) {
        styleXf.setAttribute(QLatin1String(name), QStringLiteral("0"));
    }
    styleXfs.appendChild(styleXf);
    root.appendChild(styleXfs);

    QDomElement cellXfs = document.createElement(QStringLiteral("cellXfs"));
    cellXfs.setAttribute(QStringLiteral("count"), contentAlignment != 0 ? QStringLiteral("17") : QStringLiteral("16"));
    cellXfs.appendChild(plainFormat(document));
    for (int mask = 1; mask <= 15; ++mask) {
        appendBorderFormat(document, cellXfs, mask, contentAlignment);
        remap->plainBorderFormats.insert(mask, mask);
    }
    if (contentAlignment != 0) {
        QDomElement aligned = plainFormat(document);
        applyAlignmentToFormat(document, aligned, contentAlignment);
        cellXfs.appendChild(aligned);
        remap->alignedFormats.insert(QString(), 16);
    }
    root.appendChild(cellXfs);

    QDomElement cellStyles = document.createElement(QStringLiteral("cellStyles"));
    cellStyles.setAttribute(QStringLiteral("count"), QStringLiteral("1"));
    QDomElement normal = document.createElement(QStringLiteral("cellStyle"));
    normal.setAttribute(QStringLiteral("name"), QStringLiteral("Normal"));
    normal.setAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
    normal.setAttribute(QStringLiteral("builtinId"), QStringLiteral("0"));
    cellStyles.appendChild(normal);
    root.appendChild(cellStyles);
    return document.toByteArray(0);
}

QByteArray buildStylesPart(const QByteArray& loaded, int borderStyle, int contentAlignment,
                           const QSet<QString>& concernedStyleKeys, XlsxStyleRemap* remap)
{
    if (borderStyle == 0 && contentAlignment == 0) {
        return loaded;
    }
    const int n = countCellFormats(loaded);
    QDomDocument document;
    // A sheet with a DTD is not parsed (no entity of it is expanded): it is replaced instead.
    if (loaded.isEmpty() || n <= 0 || !XlsxPartReader::isReadable(loaded) || !document.setContent(loaded, false)) {
        return buildDefaultStyles(contentAlignment, remap);
    }
    QDomElement root = document.documentElement();
    QDomElement borders = firstChild(root, QStringLiteral("borders"));
    if (borders.isNull()) {
        borders = document.createElement(QStringLiteral("borders"));
        borders.setAttribute(QStringLiteral("count"), QStringLiteral("0"));
        root.appendChild(borders);
    }
    QDomElement cellXfs = firstChild(root, QStringLiteral("cellXfs"));
    if (cellXfs.isNull()) {
        cellXfs = document.createElement(QStringLiteral("cellXfs"));
        cellXfs.setAttribute(QStringLiteral("count"), QStringLiteral("1"));
        cellXfs.appendChild(plainFormat(document));
        root.appendChild(cellXfs);
    }
    int m = childElements(borders, QStringLiteral("border")).size();
    QMap<int, int> borderIndex;
    for (int mask = 1; mask <= 15; ++mask) {
        appendBorder(document, borders, mask);
        borderIndex.insert(mask, m);
        appendBorderFormat(document, cellXfs, m, contentAlignment);
        remap->plainBorderFormats.insert(mask, n + mask - 1);
        ++m;
    }
    int next = n + 15;
    const QList<QDomElement> formats = childElements(cellXfs, QStringLiteral("xf"));
    if (contentAlignment != 0 && !formats.isEmpty()) {
        QDomElement copy = formats.first().cloneNode(true).toElement();
        applyAlignmentToFormat(document, copy, contentAlignment);
        cellXfs.appendChild(copy);
        remap->alignedFormats.insert(QString(), next++);
    }
    for (const QString& key : concernedStyleKeys) {
        bool ok = false;
        const int v = key.toInt(&ok);
        if (!ok || v < 0 || v >= n || v >= formats.size()) {
            continue;
        }
        if (contentAlignment != 0) {
            QDomElement copy = formats.at(v).cloneNode(true).toElement();
            applyAlignmentToFormat(document, copy, contentAlignment);
            cellXfs.appendChild(copy);
            remap->alignedFormats.insert(key, next++);
        }
        for (int mask = 1; mask <= 15; ++mask) {
            QDomElement copy = formats.at(v).cloneNode(true).toElement();
            copy.setAttribute(QStringLiteral("borderId"), QString::number(borderIndex.value(mask)));
            copy.setAttribute(QStringLiteral("applyBorder"), QStringLiteral("1"));
            applyAlignmentToFormat(document, copy, contentAlignment);
            cellXfs.appendChild(copy);
            remap->borderFormatsByStyle[key].insert(mask, next++);
        }
    }
    borders.setAttribute(QStringLiteral("count"), QString::number(m));
    cellXfs.setAttribute(QStringLiteral("count"), QString::number(next));
    return document.toByteArray(0);
}

} // namespace XlsxStyleSheetWriter
