#include "TableRecTestSupport.h"

#include "tablerec/JuxTableRecWorkbook.h"
#include "tablerec/XlsxZipPackage.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace tablerectest {

QByteArray zipParts(const QMap<QString, QByteArray>& parts)
{
    QList<QPair<QString, QByteArray>> entries;
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        entries.append({it.key(), it.value()});
    }
    return XlsxZipPackage::write(entries);
}

QMap<QString, QByteArray> sheetParts(const SheetSpec& spec)
{
    const QByteArray ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray rns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    QMap<QString, QByteArray> parts;
    parts.insert(QStringLiteral("[Content_Types].xml"),
                 "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                 "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                 "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                 "<Override PartName=\"/xl/workbook.xml\" "
                 "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                 "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
                 "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                 "<Override PartName=\"/xl/styles.xml\" "
                 "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
                 "<Override PartName=\"/xl/sharedStrings.xml\" "
                 "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
                 "</Types>");
    parts.insert(QStringLiteral("_rels/.rels"),
                 "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                 "<Relationship Id=\"rId1\" Type=\"" + rns + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    parts.insert(QStringLiteral("xl/_rels/workbook.xml.rels"),
                 "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                 "<Relationship Id=\"rId1\" Type=\"" + rns + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                 "<Relationship Id=\"rId2\" Type=\"" + rns + "/styles\" Target=\"styles.xml\"/>"
                 "<Relationship Id=\"rId3\" Type=\"" + rns + "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                 "</Relationships>");
    parts.insert(QStringLiteral("xl/workbook.xml"), "<?xml version=\"1.0\"?><workbook xmlns=\"" + ns + "\" xmlns:r=\"" +
                                                        rns + "\"><sheets><sheet name=\"Table\" sheetId=\"1\" "
                                                              "r:id=\"rId1\"/></sheets></workbook>");
    QString strings = QStringLiteral("<?xml version=\"1.0\"?><sst xmlns=\"%1\">").arg(QString::fromLatin1(ns));
    for (const QString& s : spec.sharedStrings) {
        strings += QStringLiteral("<si><t>%1</t></si>").arg(s.toHtmlEscaped());
    }
    strings += QStringLiteral("</sst>");
    parts.insert(QStringLiteral("xl/sharedStrings.xml"), strings.toUtf8());
    const QString styles = spec.styles.isEmpty()
                               ? QStringLiteral("<styleSheet xmlns=\"%1\"><fonts count=\"1\"><font><sz val=\"11\"/>"
                                                "<name val=\"Calibri\"/></font></fonts><fills count=\"2\"><fill>"
                                                "<patternFill patternType=\"none\"/></fill><fill><patternFill "
                                                "patternType=\"gray125\"/></fill></fills><borders count=\"1\"><border>"
                                                "<left/><right/><top/><bottom/><diagonal/></border></borders>"
                                                "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
                                                "borderId=\"0\"/></cellStyleXfs><cellXfs count=\"1\"><xf numFmtId=\"0\" "
                                                "fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
                                                "</styleSheet>")
                                     .arg(QString::fromLatin1(ns))
                               : spec.styles;
    parts.insert(QStringLiteral("xl/styles.xml"), styles.toUtf8());
    const QString sheet = QStringLiteral("<?xml version=\"1.0\"?><worksheet xmlns=\"%1\" xmlns:r=\"%2\">%3<sheetData>%4"
                                         "</sheetData>%5</worksheet>")
                              .arg(QString::fromLatin1(ns), QString::fromLatin1(rns), spec.cols, spec.sheetData, spec.tail);
    parts.insert(QStringLiteral("xl/worksheets/sheet1.xml"), sheet.toUtf8());
    return parts;
}

QByteArray sheetPackage(const SheetSpec& spec)
{
    return zipParts(sheetParts(spec));
}

QString textCell(const QString& ref, const QString& text)
{
    return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(ref, text.toHtmlEscaped());
}

QString numberCell(const QString& ref, const QString& number)
{
    return QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(ref, number);
}

QString numberGrid(int rows, int columns)
{
    QString data;
    for (int r = 1; r <= rows; ++r) {
        data += QStringLiteral("<row r=\"%1\">").arg(r);
        for (int c = 1; c <= columns; ++c) {
            data += numberCell(JuxTableRecWorkbook::columnName(c) + QString::number(r), QString::number(r * 10 + c));
        }
        data += QStringLiteral("</row>");
    }
    return data;
}

QByteArray photographedSheet()
{
    SheetSpec spec;
    const QStringList rows = {"|A|B|C", "1|name|qty|price", "2|apple|3|1.5", "3|pear|10|0.25", "4|plum|7|2"};
    for (int r = 0; r < rows.size(); ++r) {
        spec.sheetData += QStringLiteral("<row r=\"%1\">").arg(r + 1);
        const QStringList cells = rows.at(r).split(QLatin1Char('|'));
        for (int c = 0; c < cells.size(); ++c) {
            if (!cells.at(c).isEmpty()) {
                spec.sheetData +=
                    textCell(JuxTableRecWorkbook::columnName(c + 1) + QString::number(r + 1), cells.at(c));
            }
        }
        spec.sheetData += QStringLiteral("</row>");
    }
    return sheetPackage(spec);
}

QString runPython(const QString& script, const QStringList& args, QString* error)
{
    // Debian's interpreter, where python3-openpyxl lives, not whichever python3 comes first on PATH.
    const velmo::test::ChildResult result =
        velmo::test::runChild(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    if (result.exitCode != 0) {
        if (error) {
            *error = result.err;
        }
        return {};
    }
    return result.out;
}

QString sofficeCsv(const QString& xlsxPath, const QString& workFolder)
{
    // A profile of its own, so that no other soffice of the machine is asked.
    const QString profile = QUrl::fromLocalFile(workFolder + QStringLiteral("/lo-profile")).toString();
    const velmo::test::ChildResult result = velmo::test::runChild(
        QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"), QStringLiteral("--convert-to"),
         QStringLiteral("csv"), QStringLiteral("--outdir"), workFolder, xlsxPath},
        QProcessEnvironment::systemEnvironment(), 120000);
    QFile csv(workFolder + QLatin1Char('/') + QFileInfo(xlsxPath).completeBaseName() + QStringLiteral(".csv"));
    if (result.exitCode != 0 || !csv.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(csv.readAll());
}

QStringList unzipList(const QString& path)
{
    const velmo::test::ChildResult result = velmo::test::runChild(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path});
    return result.exitCode == 0 ? result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
}

} // namespace tablerectest
