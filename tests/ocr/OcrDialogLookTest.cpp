// How the recognition result window's glyph buttons look in the light and dark theme: each glyph
// (the picture's zoom out, zoom in and fit buttons, the Speak button) stands out from the window
// behind it. In the dark theme they took the palette's dark button text on a dark window.
#include "OcrTestSupport.h"

#include "ocr/LanguageConfig.h"
#include "ocr/LanguageDownloadDialog.h"
#include "ocr/OcrConfirmedDialog.h"
#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"

#include "support/Readability.h"

#include <QLabel>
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

// The language dialog over the result window, as choosing a missing language opens it: its failure
// text reads in both themes and its window follows the theme (the result window's sheet coloured
// the text for its own background, dark grey on black in the dark theme).
TEST_P(OcrDialogLook, TheLanguageDialogsTextReadsOverTheResultWindow)
{
    JuxStyleTheme::instance()->setThemeMode(GetParam());
    OcrTestSupport::OcrLanguages missing(false, {}, false);
    OcrConfirmedDialog result(OcrTestSupport::paramsWithResult(QSize(320, 90)), nullptr);
    result.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&result));
    LanguageDownloadDialog dialog(JuxOcr::LanguageConfig::instance().languageInfo(QStringLiteral("fr-fr")), &result);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_FALSE(dialog.errorLabel()->text().isEmpty());
    QLabel* label = dialog.errorLabel();
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "the text is cut";
    EXPECT_TRUE(dialog.rect().contains(QRect(label->mapTo(&dialog, QPoint(0, 0)), label->size())));
    // Painted over a colour no theme has: a window that paints no background of its own shows
    // whatever lies below it on the screen (black where no compositor runs).
    QImage picture(dialog.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(255, 0, 255));
    dialog.render(&picture);
    if (qEnvironmentVariableIsSet("VELMO_TEST_PICTURES")) {
        picture.save(qEnvironmentVariable("VELMO_TEST_PICTURES") + QStringLiteral("/language-dialog-%1.png")
                                                                     .arg(GetParam() == JuxStyleTheme::Dark ? "dark" : "light"));
    }
    const QRect text(dialog.errorLabel()->mapTo(&dialog, QPoint(0, 0)), dialog.errorLabel()->size());
    const velmo::test::AreaColours colours = velmo::test::areaColours(picture, text);
    EXPECT_GT(colours.contrasting, 100) << "text on " << qPrintable(colours.background.name());
    EXPECT_LT(colours.background.saturation(), 60) << "no background painted: " << qPrintable(colours.background.name());
    const int background = velmo::test::luminance(colours.background);
    EXPECT_TRUE(GetParam() == JuxStyleTheme::Dark ? background < 100 : background > 155)
        << qPrintable(colours.background.name());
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
