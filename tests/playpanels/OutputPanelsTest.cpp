// The export format label and the quality panel switch and store the format and the quality; and
// what all panels share: their spacing at the pixel ratio and their life ending with the label.
#include "../movie_widgets/SettingsWriteLog.h"
#include "PanelWidgets.h"

#include "movie/widgets/AudioCtrlWidget.h"
#include "movie/widgets/CursorCtrlWidget.h"
#include "movie/widgets/EncodeFormatLabel.h"
#include "movie/widgets/FloatPlaneAudioCtrl.h"
#include "movie/widgets/FloatPlaneCursorCtrl.h"
#include "movie/widgets/FloatPlaneEncodeFormat.h"
#include "movie/widgets/FloatPlaneKeyboardCtrl.h"
#include "movie/widgets/FloatPlaneProgressCtrl.h"
#include "movie/widgets/KeyboardCtrlWidget.h"
#include "movie/widgets/ProgressCtrlWidget.h"
#include "movie/widgets/SaveQualityPanel.h"
#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "widget/JuxSlider.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

auto& settings = gJuxMovieConfig;

// Shows the panel as hovering its widget does, and waits until it is up.
bool openPanel(FloatPanel* panel)
{
    panel->onParentHoverEvent(true);
    return QTest::qWaitFor([panel] { return panel->isVisible(); }, 2000);
}

TEST(EncodeFormat, GlyphAndCurrentRowFollowTheSetting)
{
    struct Case
    {
        int format;
        ushort glyph;
        int currentRow;
    };
    const Case cases[] = {{0, 0xE64E, 2}, {1, 0xE64F, 0}, {3, 0xE64D, 1},
                          {2, 0, -1},     {7, 0, -1},     {-1, 0, -1}};
    for (const Case& c : cases) {
        SettingsWriteLog log;
        settings.playback.encodeFormat = c.format;
        EncodeFormatLabel label;
        EXPECT_EQ(label.text(), QString(QChar(c.glyph))) << c.format;
        EXPECT_EQ(label.text().size(), 1) << c.format;
        EXPECT_EQ(label.formatPanel()->listWidget()->currentRow(), c.currentRow) << c.format;
    }
}

TEST(EncodeFormat, ListOffersGifWebpAndMp4WithTheirNumbers)
{
    SettingsWriteLog log;
    EncodeFormatLabel label;
    QListWidget* list = label.formatPanel()->listWidget();
    EXPECT_EQ(list->objectName(), QStringLiteral("EncodeFormatListWidget"));
    const QStringList titles = {"GIF - Image, highly compatible, lower quality.",
                                "WEBP - Image, good quality, moderate compatibility.",
                                "MP4 - Video, small size, good quality."};
    const QList<int> formats = {1, 3, 0};
    ASSERT_EQ(list->count(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list->item(row)->text(), titles[row]);
        EXPECT_EQ(list->item(row)->data(Qt::UserRole).toInt(), formats[row]);
    }
}

TEST(EncodeFormat, ClickingARowStoresTheFormatSwitchesTheGlyphAndClosesThePanel)
{
    struct Case
    {
        int row;
        int format;
        ushort glyph;
        const char* suffix;
    };
    for (const Case& c : {Case{0, 1, 0xE64F, "gif"}, Case{1, 3, 0xE64D, "webp"}, Case{2, 0, 0xE64E, "mp4"}}) {
        SettingsWriteLog log;
        settings.playback.encodeFormat = 2;
        QWidget bar;
        auto* label = new EncodeFormatLabel(&bar);
        bar.show();
        FloatPlaneEncodeFormat* panel = label->formatPanel();
        ASSERT_TRUE(openPanel(panel));
        QListWidget* list = panel->listWidget();
        // The list shows every row whole.
        int rows = 0;
        for (int row = 0; row < list->count(); ++row) {
            rows += list->sizeHintForRow(row);
        }
        EXPECT_GE(list->height(), rows);
        EXPECT_GE(list->width(), list->sizeHintForColumn(0));

        QListWidgetItem* item = list->item(c.row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        EXPECT_EQ(settings.playback.encodeFormat, c.format);
        EXPECT_EQ(log.writes,
                  (QList<QPair<QString, QVariant>>{{"JuxMovie.playback.encodeFormat", c.format}}));
        EXPECT_EQ(label->text(), QString(QChar(c.glyph)));
        EXPECT_EQ(JuxMovieFormatSuffix(), QString::fromLatin1(c.suffix));
        EXPECT_TRUE(QTest::qWaitFor([panel] { return !panel->isVisible(); }, 2000)) << c.row;
    }
}

TEST(SaveQuality, CheckedButtonFollowsTheSetting)
{
    for (const int level : {0, 1, 2, 3, -1}) {
        SettingsWriteLog log;
        settings.encode.qualityLevel = level;
        QPushButton button;
        auto* panel = new SaveQualityPanel(&button);
        EXPECT_EQ(panel->buttonGroup()->checkedId(), level >= 0 && level <= 2 ? level : -1) << level;
        EXPECT_EQ(panel->buttonGroup()->buttons().size(), 3);
        EXPECT_EQ(panel->attachedWidget(), &button);
    }
}

TEST(SaveQuality, ChoosingStoresTheLevelClosesThePanelThenReports)
{
    struct Case
    {
        const char* text;
        int level;
    };
    for (const Case& c :
         {Case{"Economy Quality", 0}, Case{"Standard Quality", 1}, Case{"Original Quality", 2}}) {
        SettingsWriteLog log;
        settings.encode.qualityLevel = c.level == 0 ? 2 : 0;
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Export"), &window);
        auto* panel = new SaveQualityPanel(button);
        window.show();
        ASSERT_TRUE(openPanel(panel));
        QVariantList storedWhenReported;
        QObject::connect(panel, &SaveQualityPanel::qualitySelected, panel, [&](int quality) {
            storedWhenReported << quality << settings.encode.qualityLevel << log.writes.size();
        });
        widgetWithText<QRadioButton>(panel, QString::fromLatin1(c.text))->click();
        EXPECT_EQ(storedWhenReported, (QVariantList{c.level, c.level, 1})) << c.text;
        EXPECT_EQ(log.writes, (QList<QPair<QString, QVariant>>{{"JuxMovie.encode.qualityLevel", c.level}}));
        EXPECT_TRUE(QTest::qWaitFor([panel] { return !panel->isVisible(); }, 2000)) << c.text;
    }
}

// Each label's panel, built as the playback window builds them.
struct Labels
{
    Labels()
        : audio(new AudioCtrlWidget), cursor(new CursorCtrlWidget(true, true)),
          keyboard(new KeyboardCtrlWidget), progress(new ProgressCtrlWidget), format(new EncodeFormatLabel)
    {
    }
    QList<QPair<QWidget*, QPointer<FloatPanel>>> all() const
    {
        return {{audio, audio->audioPanel()},
                {cursor, cursor->cursorPanel()},
                {keyboard, keyboard->keyboardPanel()},
                {progress, progress->progressPanel()},
                {format, format->formatPanel()}};
    }
    AudioCtrlWidget* audio;
    CursorCtrlWidget* cursor;
    KeyboardCtrlWidget* keyboard;
    ProgressCtrlWidget* progress;
    EncodeFormatLabel* format;
};

TEST(PlaybackPanels, EachLabelNamesItselfAndTakesItsPanelAlong)
{
    SettingsWriteLog log;
    const Labels labels;
    const QStringList names = {"AudioCtrlWidget", "CursorCtrlWidget", "KeyboardCtrlWidget",
                               "ProgressCtrlWidget", "EncodeFormatLabel"};
    const QList<ushort> glyphs = {0xECA6, 0xE64C, 0xE65B, 0xE6A1, 0xE64E};
    int index = 0;
    for (const auto& [label, panel] : labels.all()) {
        EXPECT_EQ(label->objectName(), names[index]);
        EXPECT_EQ(label->property("text").toString(), QString(QChar(glyphs[index])));
        EXPECT_EQ(label->font().family(), VelmoIcon::fontFamily());
        EXPECT_TRUE(VelmoIcon::hasGlyph(QChar(glyphs[index])));
        ASSERT_FALSE(panel.isNull()) << names[index].toStdString();
        EXPECT_EQ(panel->attachedWidget(), label);
        delete label;
        // At once, not at a later turn of an event loop that a closing window may never run.
        EXPECT_TRUE(panel.isNull()) << names[index].toStdString();
        ++index;
    }
}

TEST(PlaybackPanels, LayoutsSpacedAtThePanelsPixelRatio)
{
    SettingsWriteLog log;
    const Labels labels;
    QPushButton button;
    auto* quality = new SaveQualityPanel(&button);
    QList<QPointer<FloatPanel>> panels{quality};
    for (const auto& entry : labels.all()) {
        panels << entry.second;
    }
    // The test screen has a ratio of 1 (96 dpi); a theme change renews the sheets and spacing.
    for (FloatPanel* panel : panels) {
        panel->centralWidget()->layout()->setSpacing(0);
        panel->updateQSS();
        QLayout* layout = panel->centralWidget()->layout();
        if (panel == labels.format->formatPanel()) {
            continue; // the list fills the panel
        }
        EXPECT_EQ(layout->spacing(), 6) << panel->metaObject()->className();
        EXPECT_EQ(layout->contentsMargins(), QMargins(8, 8, 8, 8)) << panel->metaObject()->className();
    }
    for (const auto& entry : labels.all()) {
        delete entry.first;
    }
}

// The slider track beside the handle stays visible on the panel, also after a theme change.
TEST(PlaybackPanels, SliderTracksTakeTheThemesColours)
{
    SettingsWriteLog log;
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    theme->setThemeMode(JuxStyleTheme::Light);
    QWidget bar;
    auto* cursor = new CursorCtrlWidget(true, true, &bar);
    auto* keyboard = new KeyboardCtrlWidget(&bar);
    for (const JuxStyleTheme::ThemeMode mode :
         {JuxStyleTheme::Light, JuxStyleTheme::Dark, JuxStyleTheme::Light}) {
        theme->setThemeMode(mode);
        QCoreApplication::processEvents();
        for (FloatPanel* panel : {static_cast<FloatPanel*>(cursor->cursorPanel()),
                                  static_cast<FloatPanel*>(keyboard->keyboardPanel())}) {
            for (JuxSlider* slider : panel->findChildren<JuxSlider*>()) {
                slider->ensurePolished();
                EXPECT_EQ(slider->getInactiveTrackColor(), theme->getColor(QStringLiteral("default/default")))
                    << mode << panel->metaObject()->className();
                EXPECT_EQ(slider->getActiveTrackColor(), theme->getColor(QStringLiteral("ColorMain")))
                    << mode;
            }
        }
    }
}

} // namespace
