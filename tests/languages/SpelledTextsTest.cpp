// Every English text a user reads is made of words: each word of every source text of the text
// units' catalogues (which ShippedLanguages proves are every text lupdate finds) and of the
// installer's English texts is one hunspell's en_US dictionary knows, or one of the program's
// names (spelling-names.txt). Markup, placeholders, addresses, file names and the date patterns
// a text shows as an example are no words. Beside it, the word reader's own cases.
#include "TsCatalogue.h"
#include "support/SourceTree.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// The words of a text as a reader sees them.
QStringList wordsOf(QString text)
{
    static const QList<QRegularExpression> notWords{
        // An example of code or a pattern, a tag, an entity.
        QRegularExpression(QStringLiteral("<code>.*?</code>")),
        QRegularExpression(QStringLiteral("<[^>]*>")),
        QRegularExpression(QStringLiteral("&[a-z]+;|&#\\d+;")),
        // Addresses and names of files or hosts: "https://…", "sam@example.com", "notes.txt",
        // "*.png", "qt.io".
        QRegularExpression(QStringLiteral("\\b\\w+://\\S+")),
        QRegularExpression(QStringLiteral("\\S+@\\S+")),
        QRegularExpression(QStringLiteral("(?:\\*|\\b[\\w-]+)\\.[A-Za-z]\\w*\\b")),
        // Placeholders: "%1", "%L1", "%n", the variables of a name pattern ("%ReX",
        // "%COMPUTERNAME%") and its "$yyyy-MM-dd$" dates.
        QRegularExpression(QStringLiteral("%L?\\d+|%n\\b|%\\w+%?")),
        QRegularExpression(QStringLiteral("\\$[^$\\s]*\\$")),
    };
    for (const QRegularExpression& pattern : notWords) {
        text.replace(pattern, QStringLiteral(" "));
    }
    // A mnemonic's ampersand is no letter.
    text.remove(QLatin1Char('&'));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+(?:'[A-Za-z]+)*"));
    QStringList words;
    auto matches = word.globalMatch(text);
    while (matches.hasNext()) {
        words << matches.next().captured(0);
    }
    return words;
}

QStringList sourceTexts(QString* error)
{
    QStringList texts;
    const QDir tree(velmo::test::sourceTree());
    QStringList files{tree.filePath(QStringLiteral("app/translations/de-de.ts"))};
    for (const char* layer : {"libs", "platform"}) {
        const QDir folder(tree.filePath(QLatin1String(layer)));
        for (const QString& unit : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString file = folder.filePath(unit + QStringLiteral("/translations/de-de.ts"));
            if (QFile::exists(file)) {
                files << file;
            }
        }
    }
    for (const QString& file : files) {
        const TsCatalogue catalogue = TsCatalogue::read(file);
        if (!catalogue.error.isEmpty()) {
            *error = file + QStringLiteral(": ") + catalogue.error;
            return {};
        }
        for (const TsMessage& m : catalogue.messages) {
            if (m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete")) {
                texts << m.source;
            }
        }
    }
    // The installer's own English texts (it shows them without Qt).
    QFile installer(tree.filePath(QStringLiteral("installer-ui/BuiltInTextsEnglish.cpp")));
    if (!installer.open(QIODevice::ReadOnly)) {
        *error = installer.fileName() + QStringLiteral(": ") + installer.errorString();
        return {};
    }
    const QString code = QString::fromUtf8(installer.readAll());
    const int english = code.indexOf(QStringLiteral("kEnglish["));
    static const QRegularExpression literal(QStringLiteral("u\"((?:[^\"\\\\]|\\\\.)*)\""));
    auto matches = literal.globalMatch(code.mid(english));
    while (english >= 0 && matches.hasNext()) {
        texts << matches.next().captured(1).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    }
    return texts;
}

QSet<QString> programNames(QString* error)
{
    QSet<QString> names;
    QFile file(velmo::test::sourceTree() + QStringLiteral("/tests/languages/spelling-names.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return names;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString name = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (!name.isEmpty()) {
            names.insert(name);
        }
    }
    return names;
}

bool isName(const QString& word, const QSet<QString>& names)
{
    QString bare = word;
    if (bare.endsWith(QLatin1String("'s"))) {
        bare.chop(2);
    }
    if (names.contains(bare)) {
        return true;
    }
    // A key or a code written in capitals: "ESC" is "Esc".
    return bare == bare.toUpper() && std::any_of(names.begin(), names.end(), [&](const QString& name) {
               return name.toUpper() == bare;
           });
}

struct WordsCase
{
    const char* text;
    QStringList words;
};

class WordsOf : public testing::TestWithParam<WordsCase>
{
};

TEST_P(WordsOf, LeavesMarkupPlaceholdersAndAddressesOut)
{
    EXPECT_EQ(wordsOf(QString::fromUtf8(GetParam().text)), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WordsOf,
    testing::Values(WordsCase{"Save &File", {"Save", "File"}},
                    WordsCase{"Saved to\n%1", {"Saved", "to"}},
                    WordsCase{"<b>Bold</b> text", {"Bold", "text"}},
                    WordsCase{"PNG Image (*.png)", {"PNG", "Image"}},
                    WordsCase{"Open https://velmo.example/help now", {"Open", "now"}},
                    WordsCase{"e.g. sam@example.com", {}},
                    WordsCase{"Example: %ReX means red", {"Example", "means", "red"}},
                    WordsCase{"set the path to:<br><code>$yyyy$/Velmo_$HH-mm$.png</code>", {"set", "the", "path", "to"}},
                    WordsCase{"Velmo's bar", {"Velmo's", "bar"}}),
    [](const testing::TestParamInfo<WordsCase>& info) { return "Case" + std::to_string(info.index); });

TEST(SpelledTexts, EveryWordOfEveryShownTextIsInTheDictionaryOrAName)
{
    QString error;
    const QStringList texts = sourceTexts(&error);
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    const QSet<QString> names = programNames(&error);
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    // The catalogues hold every text lupdate finds (ShippedLanguages): a handful means the wrong files.
    ASSERT_GT(texts.size(), 1000);

    QHash<QString, QStringList> textsOf;
    for (const QString& text : texts) {
        for (const QString& word : wordsOf(text)) {
            if (textsOf[word].size() < 3) {
                textsOf[word] << text.left(90).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
            }
        }
    }
    QStringList words = textsOf.keys();
    words.sort();
    // hunspell -l prints the words it does not know, one a line.
    QProcess hunspell;
    hunspell.start(QStringLiteral("hunspell"), {QStringLiteral("-d"), QStringLiteral("en_US"), QStringLiteral("-l")});
    ASSERT_TRUE(hunspell.waitForStarted(30000)) << "no hunspell (Debian's hunspell and hunspell-en-us)";
    hunspell.write(words.join(QLatin1Char('\n')).toUtf8() + '\n');
    hunspell.closeWriteChannel();
    ASSERT_TRUE(hunspell.waitForFinished(60000));
    ASSERT_EQ(hunspell.exitCode(), 0) << qPrintable(QString::fromUtf8(hunspell.readAllStandardError()));
    QStringList unknown;
    for (const QString& word : QString::fromUtf8(hunspell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!isName(word.trimmed(), names)) {
            unknown << QStringLiteral("%1  in  \"%2\"").arg(word.trimmed(), textsOf.value(word.trimmed()).join(QStringLiteral("\", \"")));
        }
    }
    unknown.removeDuplicates();
    std::cout << "[ spelled  ] " << texts.size() << " shown texts, " << words.size() << " different words, "
              << names.size() << " names of the program's" << std::endl;
    EXPECT_TRUE(unknown.isEmpty()) << unknown.size()
                                   << " words no English dictionary knows (write them right, or add a "
                                      "name of the program's to tests/languages/spelling-names.txt):\n"
                                   << qPrintable(unknown.join(QLatin1Char('\n')));
}

} // namespace
