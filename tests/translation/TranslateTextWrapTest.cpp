// A text with one very long unbroken run or paragraph is wrapped at any character in the window's
// panes (word wrapping of such a run takes time growing with the square of its length); the text
// stays whole and goes to the service whole. A translation too long to lay out quickly is shown
// cut.
#include "TranslationTestSupport.h"

#include "translation/JuxTranslateDialog.h"
#include "translation/TranslateTextWrap.h"
#include "utils/ShownText.h"

#include <QTextEdit>

#include <gtest/gtest.h>

namespace TranslateTextWrapTest {

using ShownText::kLongestWrappedRun;
using TranslationTestSupport::LoopbackService;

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

TEST(TranslateTextWrap, ATranslationTooLongToLayOutQuicklyIsShownCut)
{
    LoopbackService service;
    const QString huge = QStringLiteral("mot ").repeated(TranslateTextWrap::kMaxShownChars / 2);
    service.answerText([huge](const QString&) { return huge; }, "en", "fr-fr");
    TranslateTextParams params;
    params.text = QStringLiteral("Hello");
    params.targetLanguage = QStringLiteral("fr-fr");
    JuxTranslateDialog dialog(params);
    dialog.show();
    ASSERT_TRUE(TranslationTestSupport::waitUntilSettled(dialog));
    ASSERT_FALSE(TranslationTestSupport::showsError(dialog));
    const QString shown = dialog.translatedTextEdit()->toPlainText();
    EXPECT_EQ(shown, ShownText::bounded(huge, TranslateTextWrap::kMaxShownChars));
    EXPECT_EQ(dialog.translatedTextEdit()->wordWrapMode(), QTextOption::WrapAnywhere);
}

} // namespace TranslateTextWrapTest
