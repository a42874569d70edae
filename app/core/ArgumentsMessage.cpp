#include "core/ArgumentsMessage.h"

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

void ReportArgumentsNotDelivered()
{
    std::fputs("Velmo is running but did not answer; the command line was not delivered.\n", stderr);
}
