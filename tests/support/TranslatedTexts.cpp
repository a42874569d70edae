#include "support/TranslatedTexts.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QXmlStreamReader>

#include <algorithm>

namespace velmo::test::TranslatedTexts {

namespace {

struct Catalogue
{
    QString language; // "de-de"; empty for English
    QMultiHash<QString, QString> translations;
};

QMutex gMutex;

Catalogue& catalogue()
{
    static Catalogue c;
    return c;
}

QString withoutMnemonics(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// "de_DE.UTF-8" -> "de-de", as the catalogues are named.
QString catalogueName(const QString& locale)
{
    QString name = locale.section(QLatin1Char('.'), 0, 0).toLower();
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    return name.startsWith(QLatin1String("en")) ? QString() : name;
}

void readCatalogue(const QString& path, QMultiHash<QString, QString>& into)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translated = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!source.isEmpty() && !translated.isEmpty()) {
                into.insert(withoutMnemonics(source), withoutMnemonics(translated));
            }
        }
    }
}

// Every catalogue of the source tree in that language ("de-de"), and for English their sources.
void readCatalogues(const QString& name, QMultiHash<QString, QString>& into)
{
    const QDir tree(QStringLiteral(VELMO_TEST_SOURCE_TREE));
    // English has no catalogue of its own: its texts are the sources of any.
    const QString file = QStringLiteral("translations/%1.ts").arg(name.isEmpty() ? QStringLiteral("de-de") : name);
    QStringList paths{tree.filePath(QStringLiteral("app/") + file)};
    for (const QString& layer : {QStringLiteral("libs"), QStringLiteral("platform")}) {
        const QDir folder(tree.filePath(layer));
        for (const QString& module : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            paths << folder.filePath(module + QLatin1Char('/') + file);
        }
    }
    for (const QString& path : paths) {
        if (name.isEmpty()) {
            QMultiHash<QString, QString> some;
            readCatalogue(path, some);
            for (auto it = some.cbegin(); it != some.cend(); ++it) {
                if (!into.contains(it.key())) {
                    into.insert(it.key(), QString());
                }
            }
        } else {
            readCatalogue(path, into);
        }
    }
}

} // namespace

void setShownLanguage(const QString& locale)
{
    QMutexLocker lock(&gMutex);
    Catalogue& c = catalogue();
    const QString name = catalogueName(locale);
    if (name == c.language) {
        return;
    }
    c.language = name;
    c.translations.clear();
    if (!name.isEmpty()) {
        readCatalogues(name, c.translations);
    }
}

QMultiHash<QString, QString> catalogueOf(const QString& locale)
{
    QMultiHash<QString, QString> texts;
    readCatalogues(catalogueName(locale), texts);
    return texts;
}

QStringList textsFor(const QString& english)
{
    QMutexLocker lock(&gMutex);
    const QString key = withoutMnemonics(english);
    QStringList texts{key};
    for (const QString& t : catalogue().translations.values(key)) {
        if (!texts.contains(t)) {
            texts << t;
        }
    }
    return texts;
}

bool says(const QString& shown, const QString& english)
{
    return textsFor(english).contains(withoutMnemonics(shown));
}

bool saysAtStart(const QString& shown, const QString& english)
{
    const QString bare = withoutMnemonics(shown);
    const QStringList texts = textsFor(english);
    return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return bare.startsWith(t); });
}

bool saysFilled(const QString& shown, const QString& englishTemplate, const QString& englishArgument)
{
    const QString bare = withoutMnemonics(shown);
    for (const QString& pattern : textsFor(englishTemplate)) {
        for (const QString& argument : textsFor(englishArgument)) {
            if (QString(pattern).arg(argument) == bare) {
                return true;
            }
        }
    }
    return false;
}

} // namespace velmo::test::TranslatedTexts
