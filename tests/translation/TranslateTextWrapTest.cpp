// A text with one very long unbroken run is wrapped at any character in the window's panes (word
// wrapping of such a run takes time growing with the square of its length); the text stays whole
// and goes to the service whole.
#include "TranslationTestSupport.h"

#include "translation/JuxTranslateDialog.h"
#include "translation/TranslateTextWrap.h"

#include <QTextEdit>

#include <gtest/gtest.h>

namespace TranslateTextWrapTest {

using TranslateTextWrap::kLongestWrappedRun;
using TranslationTestSupport::LoopbackService;

TEST(TranslateTextWrap, OnlyARunTooLongForAnyLineWrapsAnywhere)
{
    const QString run(kLongestWrappedRun, QLatin1Char('x'));
    struct WrapCase
    {
        const char* name;
        QString text;
        bool anywhere;
    };
    const WrapCase cases[] = {
        {"short text", QStringLiteral("Hello world"), false},
        {"run at the limit", run, false},
        {"run one past the limit", run + QLatin1Char('x'), true},
        {"long text of short words", QStringLiteral("word ").repeated(2 * kLongestWrappedRun), false},
        {"long run after words", QStringLiteral("a few words ") + run + run, true},
        {"long run before words", run + run + QStringLiteral(" a few words"), true},
        {"runs at the limit between spaces", run + QLatin1Char(' ') + run, false},
        // Between ideographs a line may break without a space.
        {"ideographs without spaces", QString(3 * kLongestWrappedRun, QChar(0x6587)), false},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(TranslateTextWrap::hasLongUnbrokenRun(c.text), c.anywhere) << c.name;
    }
}

TEST(TranslateTextWrap, ALongWordIsShownWrappedAnywhereAndSentWhole)
{
    LoopbackService service;
    service.answerText([](const QString& text) { return text; }, "en", "fr-fr");
    struct PaneCase
    {
        const char* name;
        QString text;
        QTextOption::WrapMode mode;
    };
    const PaneCase cases[] = {
        {"words", QStringLiteral("Hello world"), QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"one long word", QStringLiteral("key: ") + QString(20 * kLongestWrappedRun, QLatin1Char('k')),
         QTextOption::WrapAnywhere},
    };
    for (const PaneCase& c : cases) {
        service.server().clearRequests();
        TranslateTextParams params;
        params.text = c.text;
        params.targetLanguage = QStringLiteral("fr-fr");
        JuxTranslateDialog dialog(params);
        dialog.show();
        ASSERT_TRUE(TranslationTestSupport::waitUntilSettled(dialog)) << c.name;
        ASSERT_FALSE(TranslationTestSupport::showsError(dialog)) << c.name;
        ASSERT_EQ(service.requestBodies(LoopbackService::kTextPath).size(), 1) << c.name;
        EXPECT_EQ(service.requestBodies(LoopbackService::kTextPath).first().value("text").toString(), c.text) << c.name;
        for (QTextEdit* pane : {dialog.sourceTextEdit(), dialog.translatedTextEdit()}) {
            EXPECT_EQ(pane->toPlainText(), c.text) << c.name << " " << pane->objectName().toStdString();
            EXPECT_EQ(pane->wordWrapMode(), c.mode) << c.name << " " << pane->objectName().toStdString();
        }
    }
}

} // namespace TranslateTextWrapTest
