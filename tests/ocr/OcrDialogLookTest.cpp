// How the recognition result window's glyph buttons look in the light and dark theme: each glyph
// (the picture's zoom out, zoom in and fit buttons, the Speak button) stands out from the window
// behind it. In the dark theme they took the palette's dark button text on a dark window.
#include "OcrTestSupport.h"

#include "ocr/OcrConfirmedDialog.h"
#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"

#include "support/Readability.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const char* const kGlyphButtons[] = {"ocrImageZoomOutButton", "ocrImageZoomInButton",
                                     "ocrImageZoomModeButton", "btnSpeakText"};

class OcrDialogLook : public ::testing::TestWithParam<JuxStyleTheme::ThemeMode>
{
protected:
    void TearDown() override { JuxStyleTheme::instance()->setThemeMode(mKeptMode); }

    OcrTestSupport::OcrLanguages languages;
    OcrTestSupport::OcrLocalStorage storage;
    JuxStyleTheme::ThemeMode mKeptMode = JuxStyleTheme::instance()->mode();
};

TEST_P(OcrDialogLook, GlyphButtonsStandOutFromTheWindow)
{
    JuxStyleTheme::instance()->setThemeMode(GetParam());
    OcrConfirmedDialog dialog(OcrTestSupport::paramsWithResult(QSize(320, 90)), nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const char* name : kGlyphButtons) {
        auto* button = dialog.findChild<JuxIconButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(QTest::qWaitFor([button] { return button->isVisible() && button->isEnabled(); }, 5000))
            << name;
        // The window behind the button, as the button leaves its own background clear.
        const QRect area(button->mapTo(&dialog, QPoint(0, 0)), button->size());
        const velmo::test::AreaColours colours = velmo::test::areaColours(dialog.grab().toImage(), area);
        // A 16 px glyph of a few strokes: a handful of its pixels far from the background.
        EXPECT_GT(colours.contrasting, 12)
            << name << " glyph in " << qPrintable(button->currentColor().name()) << " on "
            << qPrintable(colours.background.name());
    }
}

// The style sheet and the program's tests address the window's parts by these names.
TEST(OcrDialogTree, EveryNamedPartIsThere)
{
    OcrTestSupport::OcrLanguages languages;
    OcrTestSupport::OcrLocalStorage storage;
    OcrConfirmedDialog dialog(OcrTestSupport::paramsWithResult(QSize(320, 90)), nullptr);
    const char* const names[] = {
        "ocrBodyWidget",         "loadingWidget",      "loadingStatusOuterWidget",
        "loadingStatusBlock",    "loadingIconLabel",   "loadingTextLabel",
        "loadingImageFrame",     "loadingImageView",   "contentWidget",
        "contentActionRow",      "actionButtonBlock",  "btnCopyText",
        "btnSpeakText",          "btnLayoutSettings",  "btnCopySettings",
        "showOriginalCheckBox",  "ocrContentSplitter", "textFrame",
        "ocrTextEdit",           "imageFrame",         "originalImageView",
        "ocrImageToolbar",       "ocrImageCopyButton", "ocrImageZoomInButton",
        "ocrImageZoomOutButton", "ocrImageZoomLabel",  "ocrImageZoomModeButton",
        "bottomRowWidget",       "cboxCopyDirectly",   "languageBlock",
        "btnLanguage",           "ocrTTSMenu",         "ocrLayoutMenu",
        "ocrCopySettingsMenu",
    };
    for (const char* name : names) {
        EXPECT_EQ(dialog.findChildren<QWidget*>(QLatin1String(name)).size(), 1) << name;
    }
    auto* speak = dialog.findChild<QWidget*>(QStringLiteral("btnSpeakText"));
    ASSERT_NE(speak, nullptr);
    EXPECT_EQ(speak->parentWidget(), dialog.findChild<QWidget*>(QStringLiteral("actionButtonBlock")));
}

INSTANTIATE_TEST_SUITE_P(Themes, OcrDialogLook, ::testing::Values(JuxStyleTheme::Light, JuxStyleTheme::Dark),
                         [](const auto& info) {
                             return std::string(info.param == JuxStyleTheme::Light ? "Light" : "Dark");
                         });

} // namespace
