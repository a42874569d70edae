#include "TsCatalogue.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

void readMessage(QXmlStreamReader& xml, const QString& context, TsCatalogue& catalogue)
{
    TsMessage message;
    message.context = context;
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform")) {
                        message.translations << xml.readElementText();
                    } else {
                        xml.skipCurrentElement();
                    }
                }
            } else {
                message.translations << xml.readElementText();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    catalogue.messages << message;
}

void readContext(QXmlStreamReader& xml, TsCatalogue& catalogue)
{
    QString name;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name")) {
            name = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            readMessage(xml, name, catalogue);
        } else {
            xml.skipCurrentElement();
        }
    }
}

} // namespace

TsCatalogue TsCatalogue::parse(const QByteArray& bytes)
{
    TsCatalogue catalogue;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        catalogue.error = QStringLiteral("not a Linguist file");
        return catalogue;
    }
    catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("context")) {
            readContext(xml, catalogue);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        catalogue.error = xml.errorString() + QStringLiteral(" at line ") + QString::number(xml.lineNumber());
    }
    return catalogue;
}

TsCatalogue TsCatalogue::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TsCatalogue catalogue;
        catalogue.error = file.errorString();
        return catalogue;
    }
    return parse(file.readAll());
}

const TsMessage* TsCatalogue::find(const TsMessage& like) const
{
    for (const TsMessage& message : messages) {
        if (message.context == like.context && message.source == like.source && message.comment == like.comment) {
            return &message;
        }
    }
    return nullptr;
}
