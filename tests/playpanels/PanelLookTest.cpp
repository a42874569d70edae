// The panels read in light and dark mode: every text on them stands out from the panel.
#include "../movie_widgets/SettingsWriteLog.h"
#include "../playmanager/RecordingFolder.h"

#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/widgets/AudioCtrlWidget.h"
#include "movie/widgets/CursorCtrlWidget.h"
#include "movie/widgets/EncodeFormatLabel.h"
#include "movie/widgets/KeyboardCtrlWidget.h"
#include "movie/widgets/ProgressCtrlWidget.h"
#include "movie/widgets/SaveQualityPanel.h"
#include "style/JuxStyleTheme.h"
#include "support/Readability.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using velmo::test::areaColours;

class PanelLook : public testing::Test
{
protected:
    void TearDown() override { JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Dark); }
};

// The widgets of a panel that carry text, with their text.
QList<QPair<QWidget*, QString>> textWidgets(QWidget* panel)
{
    QList<QPair<QWidget*, QString>> found;
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        }
        if (!text.isEmpty() && widget->isVisibleTo(panel)) {
            found.append({widget, text});
        }
    }
    return found;
}

TEST_F(PanelLook, TextsStandOutInLightAndDarkMode)
{
    RecordingFolder folder;
    ASSERT_TRUE(
        folder.writeMeta(RecordingFolder::meta(25, 25, {{"systemAudio", true}, {"microphoneAudio", true}})));
    ASSERT_TRUE(folder.writeTone(QStringLiteral("system_audio"), 440, 0.5));
    ASSERT_TRUE(folder.writeTone(QStringLiteral("microphone"), 880, 0.5));
    JuxPlaybackTrackManager manager(folder.path(), false);

    for (const auto mode : {JuxStyleTheme::Light, JuxStyleTheme::Dark}) {
        SettingsWriteLog log;
        JuxStyleTheme::instance()->setThemeMode(mode);
        QWidget bar;
        auto* row = new QHBoxLayout(&bar);
        auto* audio = new AudioCtrlWidget(&bar);
        audio->setPlaybackManager(&manager);
        auto* cursor = new CursorCtrlWidget(true, true, &bar);
        auto* keyboard = new KeyboardCtrlWidget(&bar);
        auto* progress = new ProgressCtrlWidget(&bar);
        auto* format = new EncodeFormatLabel(&bar);
        auto* exportButton = new QPushButton(QStringLiteral("Export"), &bar);
        auto* quality = new SaveQualityPanel(exportButton);
        for (QWidget* widget :
             std::initializer_list<QWidget*>{audio, cursor, keyboard, progress, format, exportButton}) {
            row->addWidget(widget);
        }
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

        const QList<FloatPanel*> panels = {audio->getPanel(),    cursor->getPanel(), keyboard->getPanel(),
                                           progress->getPanel(), format->getPanel(), quality};
        for (FloatPanel* panel : panels) {
            panel->onParentHoverEvent(true);
            ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->isVisible(); }, 2000))
                << panel->metaObject()->className();
            const QImage image = panel->grab().toImage();
            const auto texts = textWidgets(panel);
            EXPECT_FALSE(texts.isEmpty() && !panel->findChild<QListWidget*>())
                << panel->metaObject()->className();
            for (const auto& [widget, text] : texts) {
                const QRect area(widget->mapTo(panel, QPoint(0, 0)), widget->size());
                EXPECT_GT(areaColours(image, area).contrasting, 15)
                    << panel->metaObject()->className() << " \"" << text.toStdString() << "\" in mode "
                    << mode;
            }
            if (auto* list = panel->findChild<QListWidget*>()) {
                for (int i = 0; i < list->count(); ++i) {
                    const QRect area(
                        list->viewport()->mapTo(panel, list->visualItemRect(list->item(i)).topLeft()),
                        list->visualItemRect(list->item(i)).size());
                    EXPECT_GT(areaColours(image, area).contrasting, 15)
                        << list->item(i)->text().toStdString() << " in mode " << mode;
                }
            }
            panel->hideManual();
            ASSERT_TRUE(QTest::qWaitFor([panel] { return !panel->isVisible(); }, 2000));
        }
    }
}

} // namespace
