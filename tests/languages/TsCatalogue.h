#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One text of a Qt Linguist file.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    // The translation's type attribute: empty when finished, else "unfinished", "vanished" or
    // "obsolete".
    QString type;
    // One text, or one per plural form.
    QStringList translations;
};

// A Qt Linguist (.ts) file as lupdate writes it.
struct TsCatalogue
{
    // The file's language attribute ("de_DE").
    QString language;
    QList<TsMessage> messages;
    // Why the file could not be read; empty when it was.
    QString error;

    static TsCatalogue parse(const QByteArray& xml);
    static TsCatalogue read(const QString& path);

    const TsMessage* find(const TsMessage& like) const;
};
