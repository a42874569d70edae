#include "base/ArgumentsMessage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <cstdio>

QByteArray EncodeArgumentsMessage(int argc, char** argv)
{
    QJsonArray array;
    for (int i = 0; i < argc; ++i) {
        array.append(QString::fromUtf8(argv[i]));
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

QStringList DecodeArgumentsMessage(const QByteArray& message)
{
    QStringList args;
    const QJsonArray array = QJsonDocument::fromJson(message).array();
    for (const QJsonValue& value : array) {
        args.append(value.toString());
    }
    return args;
}

void ReportArgumentsNotDelivered()
{
    std::fputs("Velmo is running but did not answer; the command line was not delivered.\n", stderr);
}
