#include "FormulaMarkup.h"

#include <QXmlStreamReader>

bool isSingleXmlElement(const QString& markup, const QString& nameSpace, const QString& localName, int maxLength)
{
    if (markup.size() > maxLength) {
        return false;
    }
    QXmlStreamReader xml(markup);
    int depth = 0;
    bool seenRoot = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
            // A fragment: a declaration could not stand inside the document it goes into.
            if (!xml.documentVersion().isEmpty()) {
                return false;
            }
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::ProcessingInstruction:
            return false;
        case QXmlStreamReader::StartElement:
            if (depth == 0) {
                if (seenRoot || xml.namespaceUri() != nameSpace || xml.name() != localName) {
                    return false;
                }
                seenRoot = true;
            }
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (depth == 0 && !xml.isWhitespace()) {
                return false;
            }
            break;
        default:
            break;
        }
    }
    return seenRoot && !xml.hasError();
}
