// The feature catalogue: every record in order, prompts, the host's shortcuts asked anew, and
// texts that follow the interface language.
#include "tutorial/FeatureInfo.h"
#include "tutorial/TutorialHost.h"
#include "tutorial/engine/AnimationWidget.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace JuxTutorial;

class Catalogue : public ::testing::Test
{
protected:
    void SetUp() override { registerShortcutCheckfunc({}); }
    void TearDown() override { registerShortcutCheckfunc({}); }
};

TEST_F(Catalogue, RecordsInOrderWithTheirGlyphsTitlesAndPrompts)
{
    struct Row
    {
        Feature feature;
        ushort icon;
        const char* title;
        const char* subtitle;
        ShortcutType type;
    };
    const Row rows[] = {
        {FloatingBall, 0xE6AC, "Floating ball", "Capture with just your mouse", NoPrompt},
        {Screenshot, 0xE69C, "Screenshot", "Take your first screenshot", Anywhere},
        {LongScreenshot, 0xE61A, "Long screenshot", "Capture beyond one screen", OnScreenshot},
        {ScreenRecording, 0xE7A6, "Screen recording", "Record a short clip", OnRecording},
        {RecordKeysAndMouse, 0xE676, "Record keys and mouse", "Make every action easy to follow", OnRecording},
        {TrimRecordings, 0xE696, "Trim recordings", "Keep only the part you need", OnRecording},
        {TextRecognition, 0xE9CE, "Text recognition", "Extract text from an image", OnScreenshotOrImagePin},
        {TableRecognition, 0xE674, "Table recognition", "Turn an image into table data", OnScreenshotOrImagePin},
        {ImageTranslation, 0xE67A, "Image translation", "Translate text in an image", OnScreenshotOrImagePin},
        {FormulaRecognition, 0xE6A8, "Formula recognition", "Extract a formula from an image", OnScreenshot},
        {GlobalMouse, 0xE649, "Global mouse", "Capture with a mouse gesture", NoPrompt},
        {PinToScreen, 0xE617, "Pin to screen", "Keep clipboard content in view", Anywhere},
        {ImagePin, 0xE635, "Image pin", "Keep a screenshot beside your work", OnImagePin},
        {TextPin, 0xF307, "Text pin", "Keep a note on screen", Anywhere},
        {ColorPin, 0xE67F, "Color pin", "Keep a color ready for reference", Anywhere},
        {WindowPin, 0xE661, "Window pin", "Keep a live window area in view", OnWindowPin},
        {Shapes, 0xE60C, "Shapes", "Frame an area with a shape", OnScreenshot},
        {TextAnnotation, 0xF307, "Text annotation", "Add a note to an image", NoPrompt},
        {Spotlight, 0xE6AE, "Spotlight", "Focus attention on one area", NoPrompt},
        {Highlighter, 0xE612, "Highlighter", "Highlight key information", NoPrompt},
        {Pencil, 0xE603, "Pencil", "Draw freely on an image", NoPrompt},
        {Eraser, 0xE608, "Eraser", "Refine your annotations", NoPrompt},
        {Arrow, 0xE62A, "Arrow", "Point to what matters", NoPrompt},
        {Lines, 0xE600, "Lines", "Connect ideas with a line", NoPrompt},
        {Magnifier, 0xE848, "Magnifier", "Make small details easier to see", NoPrompt},
        {SerialNumbers, 0xE620, "Serial numbers", "Show steps in order", NoPrompt},
        {AutoMosaic, 0xE6A3, "Auto mosaic", "Hide repeated content at once", NoPrompt},
        {Mosaic, 0xE60F, "Mosaic", "Hide an area before sharing", NoPrompt},
    };
    const QList<FeatureInfo> records = GetAllFeatureInfo();
    ASSERT_EQ(records.size(), static_cast<int>(std::size(rows)));
    for (int i = 0; i < records.size(); ++i) {
        const FeatureInfo& record = records.at(i);
        const Row& row = rows[i];
        SCOPED_TRACE(row.title);
        EXPECT_EQ(record.feature, row.feature);
        EXPECT_EQ(record.icon, QChar(row.icon));
        EXPECT_EQ(record.title, QString::fromLatin1(row.title));
        EXPECT_EQ(record.subtitle, QString::fromLatin1(row.subtitle));
        EXPECT_EQ(record.shortcutType, row.type);
        EXPECT_FALSE(record.description.isEmpty());
        EXPECT_FALSE(record.task.isEmpty());
        EXPECT_TRUE(record.shortcuts.isEmpty());
    }
}

TEST_F(Catalogue, EveryFeatureHasOneRecordAndNoFeatureNone)
{
    QList<int> seen;
    for (const FeatureInfo& record : GetAllFeatureInfo()) {
        EXPECT_FALSE(seen.contains(record.feature)) << record.feature;
        seen << record.feature;
    }
    std::sort(seen.begin(), seen.end());
    QList<int> all;
    for (int feature = 0; feature < NoFeature; ++feature) {
        all << feature;
    }
    EXPECT_EQ(seen, all);
}

TEST_F(Catalogue, FeaturesWithoutADemonstrationHaveNoFactory)
{
    for (const FeatureInfo& record : GetAllFeatureInfo()) {
        if (record.feature == WindowPin || record.feature == Eraser) {
            EXPECT_FALSE(record.createAnimation) << record.feature;
        }
    }
}

TEST_F(Catalogue, FactoriesBuildTheirLessonsAndThePinRecordsIndependentOnes)
{
    const struct
    {
        Feature feature;
        const char* lesson;
    } cases[] = {
        {LongScreenshot, "LongScreenshotAnimation"},
        {FormulaRecognition, "FormulaRecognitionAnimation"},
        {PinToScreen, "ClipboardPinAnimation"},
        {TextPin, "ClipboardPinAnimation"},
        {ColorPin, "ClipboardPinAnimation"},
        {RecordKeysAndMouse, "KeyMouseRecordingAnimation"},
        {FloatingBall, "FloatingBallAnimation"},
    };
    const QList<FeatureInfo> records = GetAllFeatureInfo();
    for (const auto& c : cases) {
        const auto record = std::find_if(records.begin(), records.end(),
                                         [&](const FeatureInfo& info) { return info.feature == c.feature; });
        ASSERT_NE(record, records.end());
        ASSERT_TRUE(record->createAnimation) << c.lesson;
        std::unique_ptr<AnimationWidget> first(record->createAnimation());
        std::unique_ptr<AnimationWidget> second(record->createAnimation());
        ASSERT_TRUE(first && second);
        EXPECT_STREQ(first->metaObject()->className(), c.lesson);
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(first->parent(), nullptr);
    }
}

TEST_F(Catalogue, PromptsPerShortcutType)
{
    struct Case
    {
        int type;
        const char* prompt;
    };
    const Case cases[] = {
        {-1, ""},
        {0, ""},
        {1, "Press the shortcut to use this feature"},
        {2, "On a screenshot or pinned image, press the shortcut"},
        {3, "On a screenshot, press the shortcut"},
        {4, "During a long screenshot, press the shortcut"},
        {5, "On a recording, press the shortcut"},
        {6, "On a pinned item, press the shortcut"},
        {7, "On a pinned image, press the shortcut"},
        {8, "On a pinned text item, press the shortcut"},
        {9, "On a pinned color, press the shortcut"},
        {10, "On a pinned window, press the shortcut"},
        {11, "On a dynamic pin, press the shortcut"},
        {12, ""},
        {1000, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetFeatureShortcutPrompt(ShortcutType(c.type)), QString::fromLatin1(c.prompt)) << c.type;
    }
}

TEST_F(Catalogue, ShortcutsAreAskedOfTheHostForEveryRecordOnEveryCall)
{
    int calls = 0;
    QKeySequence screenshotKey(QStringLiteral("Ctrl+1"));
    registerShortcutCheckfunc([&](Feature feature) {
        ++calls;
        return feature == Screenshot ? screenshotKey : QKeySequence();
    });
    QList<FeatureInfo> records = GetAllFeatureInfo();
    EXPECT_EQ(calls, 28);
    for (const FeatureInfo& record : records) {
        if (record.feature == Screenshot) {
            EXPECT_EQ(record.shortcuts, QList<QKeySequence>{screenshotKey});
        } else {
            EXPECT_TRUE(record.shortcuts.isEmpty()) << record.feature;
        }
    }

    // A changed host key and a key of several chords reach the next call unchanged.
    screenshotKey = QKeySequence(QStringLiteral("Ctrl+K, Ctrl+S"));
    records = GetAllFeatureInfo();
    EXPECT_EQ(calls, 56);
    EXPECT_EQ(records.at(1).shortcuts, QList<QKeySequence>{screenshotKey});
    EXPECT_EQ(GetFeatureShortcuts(Screenshot), QList<QKeySequence>{screenshotKey});
    EXPECT_TRUE(GetFeatureShortcuts(Pencil).isEmpty());
}

// Marks every text of the catalogue's context, so a test sees which texts went through it.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "FeatureInfo") != 0) {
            return QString();
        }
        return QStringLiteral("[de] ") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

TEST_F(Catalogue, TextsFollowTheLanguageOfTheMomentOfTheCall)
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QList<FeatureInfo> german = GetAllFeatureInfo();
    const QString prompt = GetFeatureShortcutPrompt(OnRecording);
    QCoreApplication::removeTranslator(&translator);
    const QList<FeatureInfo> english = GetAllFeatureInfo();

    for (int i = 0; i < german.size(); ++i) {
        const FeatureInfo& record = german.at(i);
        for (const QString& text : {record.title, record.subtitle, record.description, record.task}) {
            EXPECT_TRUE(text.startsWith(QStringLiteral("[de] "))) << text.toStdString();
        }
        EXPECT_EQ(record.task, QStringLiteral("[de] ") + english.at(i).task);
    }
    EXPECT_EQ(prompt, QStringLiteral("[de] On a recording, press the shortcut"));
    EXPECT_EQ(english.at(0).title, QStringLiteral("Floating ball"));
}

} // namespace
