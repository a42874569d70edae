// The checker behind the shipped-languages test: what it must find in a language file, and what
// it must let pass.
#include "TranslationAudit.h"

#include <gtest/gtest.h>

namespace {

QByteArray shippedFile(const QByteArray& messages)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
           "<TS version=\"2.1\" language=\"de_DE\" sourcelanguage=\"en_US\">\n"
           "<context>\n    <name>Ctx</name>\n" +
           messages + "</context>\n</TS>\n";
}

struct AuditCase
{
    const char* name;
    const char* source;
    bool numerus;
    QByteArray shipped; // the <message> elements of context "Ctx"
    const char* problem; // the start of the expected problem; empty when none
};

class AuditCases : public testing::TestWithParam<AuditCase>
{
};

TEST_P(AuditCases, FindsWhatALanguageFileLacks)
{
    const AuditCase& c = GetParam();
    TsCatalogue sources;
    TsMessage message;
    message.context = QStringLiteral("Ctx");
    message.source = QString::fromUtf8(c.source);
    message.numerus = c.numerus;
    message.type = QStringLiteral("unfinished");
    sources.messages << message;
    const TsCatalogue shipped = TsCatalogue::parse(shippedFile(c.shipped));
    ASSERT_TRUE(shipped.error.isEmpty()) << shipped.error.toStdString();
    EXPECT_EQ(shipped.language, QStringLiteral("de_DE"));

    const QList<TranslationFinding> findings = auditTranslations(sources, shipped);
    if (QByteArray(c.problem).isEmpty()) {
        EXPECT_TRUE(findings.isEmpty()) << describeFindings(findings).toStdString();
    } else {
        ASSERT_EQ(findings.size(), 1);
        EXPECT_EQ(findings.first().source, message.source);
        EXPECT_TRUE(findings.first().problem.startsWith(QLatin1String(c.problem)))
            << findings.first().problem.toStdString();
    }
}

const AuditCase kAuditCases[] = {
    {"Finished", "Save", false,
     "<message><source>Save</source><translation>Speichern</translation></message>", ""},
    {"EntitiesAndAcceleratorKept", "&Save \"%1\" & close", false,
     "<message><source>&amp;Save &quot;%1&quot; &amp; close</source>"
     "<translation>&quot;%1&quot; &amp;speichern &amp; schließen</translation></message>",
     ""},
    {"LocalisedPlaceholderCountsAsTheSame", "%1 of %2", false,
     "<message><source>%1 of %2</source><translation>%L1 von %L2</translation></message>", ""},
    {"PlaceholdersMayMove", "Move %1 to %2", false,
     "<message><source>Move %1 to %2</source><translation>%2: %1 verschieben</translation></message>", ""},
    {"Missing", "Save", false, "<message><source>Open</source><translation>Öffnen</translation></message>",
     "no translation"},
    {"OtherContextOnly", "Save", false, "", "no translation"},
    {"Unfinished", "Save", false,
     "<message><source>Save</source><translation type=\"unfinished\">Speichern</translation></message>",
     "translation unfinished"},
    {"Vanished", "Save", false,
     "<message><source>Save</source><translation type=\"vanished\">Speichern</translation></message>",
     "no translation"},
    {"Empty", "Save", false, "<message><source>Save</source><translation>  </translation></message>",
     "empty translation"},
    {"PlaceholderLost", "Saved %1 files to %2", false,
     "<message><source>Saved %1 files to %2</source><translation>Dateien in %2 gespeichert</translation>"
     "</message>",
     "placeholders %1 %2 become %2"},
    {"PlaceholderAdded", "Saved", false,
     "<message><source>Saved</source><translation>%1 gespeichert</translation></message>",
     "placeholders  become %1"},
    {"AcceleratorLost", "&Open", false,
     "<message><source>&amp;Open</source><translation>Öffnen</translation></message>",
     "keyboard accelerator"},
    {"MarkupLost", "Press <b>%1</b>", false,
     "<message><source>Press &lt;b&gt;%1&lt;/b&gt;</source><translation>Drücken Sie %1</translation></message>",
     "markup tags"},
    {"NumerusComplete", "%n items", true,
     "<message numerus=\"yes\"><source>%n items</source><translation>"
     "<numerusform>%n Element</numerusform><numerusform>%n Elemente</numerusform></translation></message>",
     ""},
    {"NumerusFormEmpty", "%n items", true,
     "<message numerus=\"yes\"><source>%n items</source><translation>"
     "<numerusform>%n Element</numerusform><numerusform></numerusform></translation></message>",
     "empty translation"},
    {"NumerusFormWithoutCount", "%n items", true,
     "<message numerus=\"yes\"><source>%n items</source><translation>"
     "<numerusform>ein Element</numerusform><numerusform>%n Elemente</numerusform></translation></message>",
     "placeholders %n become"},
};

INSTANTIATE_TEST_SUITE_P(Findings, AuditCases, testing::ValuesIn(kAuditCases),
                         [](const testing::TestParamInfo<AuditCase>& info) { return std::string(info.param.name); });

TEST(TsCatalogueRead, AMessageIsKnownByContextSourceAndComment)
{
    const TsCatalogue shipped = TsCatalogue::parse(shippedFile(
        "<message><source>Open</source><comment>file</comment><translation>Öffnen</translation></message>"));
    TsMessage asked;
    asked.context = QStringLiteral("Ctx");
    asked.source = QStringLiteral("Open");
    EXPECT_EQ(shipped.find(asked), nullptr);
    asked.comment = QStringLiteral("file");
    ASSERT_NE(shipped.find(asked), nullptr);
    EXPECT_EQ(shipped.find(asked)->translations, QStringList{QStringLiteral("Öffnen")});
    asked.context = QStringLiteral("Other");
    EXPECT_EQ(shipped.find(asked), nullptr);
}

TEST(TsCatalogueRead, BrokenFileSaysSo)
{
    EXPECT_FALSE(TsCatalogue::parse("<TS><context><name>A</name><message>").error.isEmpty());
    EXPECT_FALSE(TsCatalogue::parse("<html/>").error.isEmpty());
}

} // namespace
