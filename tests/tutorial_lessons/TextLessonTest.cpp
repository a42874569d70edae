// The lessons' texts: the translation lesson's language pair following "AppLanguage", texts a
// caller fixes, the Japanese sample, and the text recognition lesson's phrase.
#include "LessonTestSupport.h"
#include "tutorial/lessons/OcrAnimation.h"
#include "tutorial/lessons/TranslationAnimation.h"
#include "tutorial/pieces/PhraseImage.h"
#include "tutorial/pieces/RecognizedText.h"
#include "tutorial/pieces/TranslatedImage.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QString kJapanese = QStringLiteral("すべての瞬間が\r\n新たな始まりです。");
const QString kEnglish = QStringLiteral("Every moment is\na fresh beginning.");

// Sets "AppLanguage" for the test and removes it afterwards.
class AppLanguage
{
public:
    explicit AppLanguage(const QVariant& value) { qApp->setProperty("AppLanguage", value); }
    ~AppLanguage() { qApp->setProperty("AppLanguage", QVariant()); }
};

TranslatedImage* imageOf(TranslationAnimation& lesson)
{
    return lesson.findChild<TranslatedImage*>();
}

} // namespace

TEST(TranslationLesson, LanguagePairFollowsTheInterfaceLanguage)
{
    const struct
    {
        const char* name;
        QVariant language;
        QString source;
        QString target;
    } cases[] = {
        {"unset", QVariant(), kJapanese, QStringLiteral("English")},
        {"empty", QString(), kJapanese, QStringLiteral("English")},
        {"English", QStringLiteral("en-us"), kJapanese, QStringLiteral("English")},
        {"C", QStringLiteral("C"), kJapanese, QStringLiteral("English")},
        {"traditional Chinese", QStringLiteral("zh-cht"), kEnglish, QStringLiteral("Traditional Chinese")},
        {"traditional, other spelling", QStringLiteral("ZH_cht"), kEnglish, QStringLiteral("Traditional Chinese")},
        {"simplified Chinese", QStringLiteral("zh-cn"), kEnglish, QStringLiteral("Simplified Chinese")},
        {"Japanese", QStringLiteral("ja-jp"), kEnglish, QStringLiteral("Japanese")},
        {"German", QStringLiteral("de_DE"), kEnglish, QStringLiteral("German")},
    };
    for (const auto& c : cases) {
        AppLanguage language(c.language);
        TranslationAnimation lesson;
        EXPECT_EQ(lesson.sourceText(), c.source) << c.name;
        EXPECT_EQ(imageOf(lesson)->targetLanguageName(), c.target) << c.name;
        EXPECT_EQ(lesson.findChild<PhraseImage*>()->phrase(), c.source) << c.name;
        // Without a loaded translation the English phrase is its own translation.
        EXPECT_EQ(lesson.translatedText(), kEnglish) << c.name;
    }
}

TEST(TranslationLesson, PropertyChangeAtRunTimeRetranslatesWithoutEatingTheEvent)
{
    TranslationAnimation lesson;
    QSignalSpy texts(&lesson, &TranslationAnimation::sigTextChanged);
    {
        AppLanguage language(QStringLiteral("zh-cht"));
        EXPECT_EQ(imageOf(lesson)->targetLanguageName(), QStringLiteral("Traditional Chinese"));
        EXPECT_EQ(lesson.sourceText(), kEnglish);
        EXPECT_EQ(texts.count(), 1);
        // Another property, or the same name on another object, changes nothing.
        qApp->setProperty("AppTheme", QStringLiteral("dark"));
        QObject other;
        other.setProperty("AppLanguage", QStringLiteral("ja-jp"));
        EXPECT_EQ(imageOf(lesson)->targetLanguageName(), QStringLiteral("Traditional Chinese"));
        qApp->setProperty("AppTheme", QVariant());
    }
    EXPECT_EQ(imageOf(lesson)->targetLanguageName(), QStringLiteral("English"));
    EXPECT_EQ(lesson.sourceText(), kJapanese);
    EXPECT_EQ(texts.count(), 2);

    // Other filters still see the event.
    struct Watcher : QObject
    {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            seen += event->type() == QEvent::DynamicPropertyChange ? 1 : 0;
            return false;
        }
    } watcher;
    qApp->installEventFilter(&watcher); // filters installed later run first: install, then the lesson
    TranslationAnimation later;
    AppLanguage language(QStringLiteral("zh-cn"));
    EXPECT_EQ(watcher.seen, 1);
    qApp->removeEventFilter(&watcher);
}

TEST(TranslationLesson, TextsSetByACallerSurviveLanguageChanges)
{
    TranslationAnimation lesson;
    QSignalSpy texts(&lesson, &TranslationAnimation::sigTextChanged);
    lesson.setText(QStringLiteral("Bonjour"), QStringLiteral("Hello"));
    ASSERT_EQ(texts.count(), 1);
    EXPECT_EQ(texts.at(0).at(0).toString(), QStringLiteral("Bonjour"));
    EXPECT_EQ(texts.at(0).at(1).toString(), QStringLiteral("Hello"));
    {
        AppLanguage language(QStringLiteral("zh-cn"));
        EXPECT_EQ(lesson.sourceText(), QStringLiteral("Bonjour"));
        EXPECT_EQ(imageOf(lesson)->targetLanguageName(), QStringLiteral("Simplified Chinese"));
    }
    // The stored texts again emit nothing, yet still fix them.
    TranslationAnimation fresh;
    QSignalSpy quiet(&fresh, &TranslationAnimation::sigTextChanged);
    fresh.setText(fresh.sourceText(), fresh.translatedText());
    EXPECT_EQ(quiet.count(), 0);
    AppLanguage language(QStringLiteral("ja-jp"));
    EXPECT_EQ(fresh.sourceText(), kJapanese);
}

TEST(TextLessons, LongEmptyAndMultiLineTextsKeepTheSceneAtLeastItsSize)
{
    const QString longText = QString(QStringLiteral("word ")).repeated(400);
    const struct
    {
        const char* name;
        QString source;
        QString translated;
    } cases[] = {
        {"empty", QString(), QString()},
        {"long", longText, longText},
        {"many lines", QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh"), QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8")},
    };
    for (const auto& c : cases) {
        OcrAnimation ocr;
        ocr.setPhrase(c.source);
        EXPECT_EQ(ocr.phrase(), c.source) << c.name;
        EXPECT_GE(ocr.sizeHint().width(), 436) << c.name;
        ocr.resize(ocr.sizeHint());
        for (int t : {0, 2500, 3400, 5839}) {
            ocr.seek(t); // the pointer follows the selection handle through every stage
        }
        TranslationAnimation lesson;
        lesson.setText(c.source, c.translated);
        lesson.resize(lesson.sizeHint());
        EXPECT_GE(lesson.sizeHint().width(), 436) << c.name;
        EXPECT_GE(lesson.sizeHint().height(), 396) << c.name;
        for (int t : {0, 1600, 3500, 5839}) {
            lesson.seek(t);
        }
        EXPECT_FALSE(lessontest::onPage(lesson).isNull()) << c.name;
    }
}

TEST(TextRecognitionLesson, PhraseFollowsTheLanguageUntilACallerSetsOne)
{
    const QString phrase = QStringLiteral("Small moments become\nlasting memories.");
    OcrAnimation lesson;
    EXPECT_EQ(lesson.phrase(), phrase);
    EXPECT_EQ(lesson.findChild<RecognizedText*>()->text(), phrase);
    EXPECT_EQ(lesson.accessibleName(), QStringLiteral("Text recognition"));

    lessontest::MarkingTranslator translator({"OcrAnimation"});
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(lesson.phrase(), QStringLiteral("~") + phrase);

    QSignalSpy changed(&lesson, &OcrAnimation::sigPhraseChanged);
    lesson.setPhrase(QStringLiteral("Mine"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(lesson.findChild<PhraseImage*>()->phrase(), QStringLiteral("Mine"));
    EXPECT_EQ(lesson.findChild<RecognizedText*>()->text(), QStringLiteral("Mine"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(lesson.phrase(), QStringLiteral("Mine"));

    // The current phrase emits nothing but still stops the language from replacing it.
    OcrAnimation same;
    QSignalSpy quiet(&same, &OcrAnimation::sigPhraseChanged);
    same.setPhrase(same.phrase());
    EXPECT_EQ(quiet.count(), 0);
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(same.phrase(), phrase);
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
