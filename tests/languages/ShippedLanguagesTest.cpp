// A language the program offers (a catalogue in bin/language) is complete: every text that lupdate
// finds in the sources of every text unit has a finished translation in the unit's file for that
// language, and lupdate reads every text where the program looks it up.
#include "LupdateRun.h"
#include "TranslationAudit.h"
#include "support/ScratchFolder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

using velmo::test::ScratchFolder;
using velmo::test::TestEnvironment;

struct TextUnits
{
    QString lupdate;
    QStringList arguments;
    QString sourceDir;
    struct Unit
    {
        QString folder;
        QStringList inputs;
    };
    QList<Unit> units;
    QString error;
};

// Written by the build (cmake/VelmoTranslations.cmake) with the lupdate run that refreshes the
// files.
TextUnits readTextUnits()
{
    TextUnits result;
    QFile file(TestEnvironment::binDir() + QStringLiteral("/../translation-units.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return result;
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    result.lupdate = root.value(QLatin1String("lupdate")).toString();
    result.sourceDir = root.value(QLatin1String("sourceDir")).toString();
    for (const QJsonValue& argument : root.value(QLatin1String("arguments")).toArray()) {
        result.arguments << argument.toString();
    }
    for (const QJsonValue& value : root.value(QLatin1String("units")).toArray()) {
        TextUnits::Unit unit;
        unit.folder = value.toObject().value(QLatin1String("folder")).toString();
        for (const QJsonValue& input : value.toObject().value(QLatin1String("inputs")).toArray()) {
            unit.inputs << input.toString();
        }
        result.units << unit;
    }
    if (result.units.isEmpty()) {
        result.error = file.fileName() + QStringLiteral(" lists no text units");
    }
    return result;
}

// The languages the interface offers besides English: one per catalogue.
QStringList shippedLanguages()
{
    QStringList codes;
    const QDir folder(TestEnvironment::binDir() + QStringLiteral("/language"));
    for (const QString& file : folder.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        codes << file.section(QLatin1Char('.'), 0, 0);
    }
    return codes;
}

// "de-de" is written "de_DE" in the file, which picks its plural rules.
QString fileLanguage(const QString& code)
{
    const QString language = code.section(QLatin1Char('-'), 0, 0);
    const QString country = code.section(QLatin1Char('-'), 1);
    return country.isEmpty() ? language : language + QLatin1Char('_') + country.toUpper();
}

TEST(ShippedLanguages, EveryTextOfEveryUnitIsTranslated)
{
    const TextUnits setup = readTextUnits();
    ASSERT_TRUE(setup.error.isEmpty()) << setup.error.toStdString();
    const QStringList codes = shippedLanguages();
    ScratchFolder work("lupdate");
    int texts = 0;
    for (const TextUnits::Unit& unit : setup.units) {
        SCOPED_TRACE(unit.folder.toStdString());
        const QString folder = setup.sourceDir + QLatin1Char('/') + unit.folder;
        const LupdateResult found =
            runLupdate(setup.lupdate, setup.arguments, QStringList{folder} + unit.inputs, QString::fromStdString(work.path()));
        ASSERT_TRUE(found.error.isEmpty()) << found.error.toStdString();
        EXPECT_TRUE(found.warnings.isEmpty())
            << "lupdate cannot place these texts in the context the program looks them up in:\n"
            << found.warnings.join(QLatin1Char('\n')).toStdString();
        const QStringList unseen = textsInComputedContexts(folder);
        EXPECT_TRUE(unseen.isEmpty()) << "texts translated in a context lupdate cannot read (write it literally):\n"
                                      << unseen.join(QLatin1Char('\n')).toStdString();
        texts += found.catalogue.messages.size();
        if (found.catalogue.messages.isEmpty()) {
            continue;
        }
        for (const QString& code : codes) {
            const QString path = folder + QStringLiteral("/translations/") + code + QStringLiteral(".ts");
            if (!QFile::exists(path)) {
                ADD_FAILURE() << found.catalogue.messages.size() << " texts and no " << path.toStdString()
                              << "; make it with: " << setup.lupdate.toStdString() << ' '
                              << setup.arguments.join(QLatin1Char(' ')).toStdString() << " -source-language en_US -target-language "
                              << fileLanguage(code).toStdString() << ' ' << folder.toStdString() << " -ts "
                              << path.toStdString();
                continue;
            }
            const TsCatalogue shipped = TsCatalogue::read(path);
            ASSERT_TRUE(shipped.error.isEmpty()) << path.toStdString() << ": " << shipped.error.toStdString();
            EXPECT_EQ(shipped.language, fileLanguage(code)) << path.toStdString();
            const QList<TranslationFinding> findings = auditTranslations(found.catalogue, shipped);
            EXPECT_TRUE(findings.isEmpty()) << path.toStdString() << ": " << findings.size() << " of "
                                            << found.catalogue.messages.size() << " texts lack a translation:\n"
                                            << describeFindings(findings).toStdString();
        }
    }
    // The units are the program's folders: a run that finds nothing read the wrong ones.
    EXPECT_GT(texts, 1000);
}

} // namespace
