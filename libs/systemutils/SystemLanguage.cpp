#include "systemutils/SystemLanguage.h"

#include <QDebug>
#include <QLocale>

namespace {

struct LanguageRow
{
    const char* code;
    QStringList patterns;
};

const QList<LanguageRow>& languageTable()
{
    static const QList<LanguageRow> table = {
        {"zh-cn",
         {QStringLiteral("zh-Hans"), QStringLiteral("zh"), QStringLiteral("zh-CN"), QStringLiteral("zh-SG")}},
        {"zh-cht",
         {QStringLiteral("zh-Hant"), QStringLiteral("zh-HK"), QStringLiteral("zh-MO"),
          QStringLiteral("zh-TW")}},
        {"en-us", {QStringLiteral("en"), QStringLiteral("en-*")}},
        {"ja-jp", {QStringLiteral("ja"), QStringLiteral("ja-*")}},
        {"ko-kr", {QStringLiteral("ko"), QStringLiteral("ko-*")}},
        {"fr-fr", {QStringLiteral("fr"), QStringLiteral("fr-*")}},
        {"de-de", {QStringLiteral("de"), QStringLiteral("de-*")}},
        {"es-es", {QStringLiteral("es"), QStringLiteral("es-*")}},
        {"pt-pt", {QStringLiteral("pt"), QStringLiteral("pt-*")}},
    };
    return table;
}

bool matches(const QString& pattern, const QString& name)
{
    if (pattern.endsWith(QLatin1Char('*'))) {
        return name.startsWith(pattern.chopped(1), Qt::CaseInsensitive);
    }
    return name.compare(pattern, Qt::CaseInsensitive) == 0;
}

bool isPosixDefault(const QString& locale)
{
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C."));
}

// "zh_TW.UTF-8@variant" -> "zh-TW"
QString toBcp47(QString name)
{
    const int at = name.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        name.truncate(at);
    }
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        name.truncate(dot);
    }
    return name.replace(QLatin1Char('_'), QLatin1Char('-'));
}

} // namespace

QString configLanguageForLocaleName(const QString& localeName)
{
    for (const LanguageRow& row : languageTable()) {
        for (const QString& pattern : row.patterns) {
            if (matches(pattern, localeName)) {
                return QString::fromLatin1(row.code);
            }
        }
    }
    return QStringLiteral("en-us");
}

QString uiLocaleNameFromEnvironment(const QProcessEnvironment& environment)
{
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment.value(QString::fromLatin1(variable));
        if (!messages.isEmpty()) {
            break;
        }
    }
    // gettext ignores LANGUAGE while messages are in the C locale.
    if (isPosixDefault(messages)) {
        return QStringLiteral("en");
    }
    const QStringList preferred =
        environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString name = toBcp47(preferred.isEmpty() ? messages : preferred.first());
    return name.isEmpty() ? QStringLiteral("en") : name;
}

QString getSystemConfigLanguage()
{
    const QString name = uiLocaleNameFromEnvironment(QProcessEnvironment::systemEnvironment());
    qInfo() << "[getSystemConfigLanguage] System ui locale name:" << name;
    return configLanguageForLocaleName(name);
}

QStringList getPreferredLanguages()
{
    return QLocale::system().uiLanguages();
}
