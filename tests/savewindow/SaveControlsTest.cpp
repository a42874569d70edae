// The save window's panel widgets on their own: output size, quality, the name input, the panel's
// format switch, the tag bar and the tag name dialog.
#include "SaveWindowTestSupport.h"
#include "SavingTestSupport.h"

#include "notification/JuxMsgBox.h"
#include "saving/JuxDragAdjustLabel.h"
#include "saving/JuxEditSavePath.h"
#include "saving/JuxImageNameInput.h"
#include "saving/JuxImageQualityControl.h"
#include "saving/JuxImageSizeMode.h"
#include "saving/JuxPathTag.h"
#include "saving/JuxPathTagBar.h"
#include "saving/JuxPathTagNameDialog.h"
#include "saving/JuxPdfSettings.h"
#include "saving/JuxSaveSettingsPanel.h"
#include "saving/JuxValueInputWithLabel.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxSlider.h"
#include "widget/JuxToggleButton.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using savewindowtest::BoxAnswerer;
using savewindowtest::clickButton;

TEST(SaveSizeMode, LockedRatioFollowsEachEditWithOneSignal)
{
    JuxImageSizeMode size;
    size.setOriginalSize(1920, 1080);
    size.setAspectRatioLocked(true);
    QSignalSpy spy(&size, &JuxImageSizeMode::sizeChanged);
    size.widthInput()->setValue(1000);
    ASSERT_EQ(spy.count(), 1);
    // 1000 / (1920 / 1080) = 562.5, rounded half away from zero.
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1000);
    EXPECT_EQ(spy.at(0).at(1).toInt(), 563);
    size.heightInput()->setValue(540);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 960);
    EXPECT_EQ(spy.at(1).at(1).toInt(), 540);
}

TEST(SaveSizeMode, PercentageRoundTripsAndClamps)
{
    JuxImageSizeMode size;
    size.setOriginalSize(1920, 1080);
    size.widthInput()->setValue(1000);
    size.heightInput()->setValue(563);
    size.setPercentageMode(true);
    EXPECT_EQ(size.widthInput()->value(), 52);
    EXPECT_EQ(size.heightInput()->value(), 52);
    EXPECT_EQ(size.outputWidth(), 998);
    size.setPercentageMode(false);
    EXPECT_EQ(size.widthInput()->value(), 998);
    EXPECT_EQ(size.heightInput()->value(), 562);
    // Above 1000 % of the original the field clamps.
    size.widthInput()->setValue(99999);
    size.setPercentageMode(true);
    EXPECT_EQ(size.widthInput()->value(), 1000);
    EXPECT_EQ(size.outputWidth(), 19200);
}

TEST(SaveSizeMode, UnknownOriginalAndOversizedImagesStayUsable)
{
    JuxImageSizeMode unknown;
    unknown.setPercentageMode(true);
    unknown.widthInput()->setValue(50);
    EXPECT_GT(unknown.outputWidth(), 0);
    unknown.setPercentageMode(false);
    EXPECT_GT(unknown.widthInput()->value(), 0);

    // A 1920x100000 image keeps its own size as output: it is not scaled to the field's limit.
    JuxImageSizeMode tall;
    tall.setOriginalSize(1920, 100000);
    EXPECT_EQ(tall.outputHeight(), 100000);
    EXPECT_FALSE(tall.restoreButton()->isEnabled());
}

TEST(SaveSizeMode, RestoreButtonAndDragLabel)
{
    JuxImageSizeMode size;
    size.setOriginalSize(800, 600);
    EXPECT_FALSE(size.restoreButton()->isEnabled());
    QTest::mousePress(size.widthLabel(), Qt::LeftButton, {}, QPoint(2, 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(9, 2), size.widthLabel()->mapToGlobal(QPoint(9, 2)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(size.widthLabel(), &move);
    QTest::mouseRelease(size.widthLabel(), Qt::LeftButton, {}, QPoint(9, 2));
    EXPECT_EQ(size.widthInput()->value(), 803);
    EXPECT_TRUE(size.restoreButton()->isEnabled());
    size.restoreOriginalSize();
    EXPECT_EQ(size.outputWidth(), 800);
}

TEST(SaveQualityControl, ClampsAndNamesTheLosslessEnd)
{
    JuxImageQualityControl quality;
    quality.setQuality(150);
    EXPECT_EQ(quality.quality(), 100);
    quality.setQuality(-5);
    EXPECT_EQ(quality.quality(), 0);
    quality.setFormat(QStringLiteral("avif"));
    EXPECT_EQ(quality.highLabel()->text(), QStringLiteral("Lossless"));
    quality.setFormat(QStringLiteral("JPG"));
    EXPECT_EQ(quality.highLabel()->text(), QStringLiteral("High"));
}

TEST(SaveQualityControl, WebpHintComparesWithLossless)
{
    JuxImageQualityControl quality;
    quality.setFormat(QStringLiteral("WEBP"));
    quality.reportEncodedSize(80 * 1024, 100);
    quality.reportEncodedSize(95 * 1024, 90);
    EXPECT_FALSE(quality.hintLabel()->isHidden());
    EXPECT_TRUE(quality.hintLabel()->text().contains(QStringLiteral("95.00 KB")));
    quality.setFormat(QStringLiteral("JPG"));
    EXPECT_TRUE(quality.hintLabel()->isHidden());
    quality.setFormat(QStringLiteral("WEBP"));
    // The lossless size was forgotten with the format change.
    quality.reportEncodedSize(95 * 1024, 90);
    EXPECT_TRUE(quality.hintLabel()->isHidden());
}

TEST(SaveQualityControl, FormatsByteCounts)
{
    const struct
    {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, "0 B"},        {1023, "1023 B"},     {1024, "1.00 KB"},
                 {1536, "1.50 KB"}, {1048576, "1.00 MB"}, {1073741824LL, "1.00 GB"}};
    for (const auto& c : cases) {
        EXPECT_EQ(JuxImageQualityControl::formatBytes(c.bytes), QLatin1String(c.text)) << c.bytes;
    }
}

class SaveNameInput : public ::testing::Test
{
protected:
    void SetUp() override { savingtest::SaveSettings::instance(); }
    void type(const QString& text)
    {
        input.nameEdit()->clear();
        input.nameEdit()->insert(text);
    }
    JuxImageNameInput input{false};
};

TEST_F(SaveNameInput, TypedNamesKeepValidNamesAndMoveSuffixes)
{
    const struct
    {
        const char* typed;
        const char* name;
        const char* format;
        bool hint;
    } cases[] = {
        {"report.png", "report", "PNG", false},
        {"photo.JPEG", "photo", "JPG", false},
        {"movie.gif", "movie.gif", "WEBP", false},
        {"draft.2", "draft.2", "WEBP", false},
        {".png", ".png", "WEBP", false},
        {"ab:c", "abc", "WEBP", true},
        // On Linux "x:y" is a name, not a drive: only the colon goes.
        {"x:y", "xy", "WEBP", true},
        {"a\\b*c?", "abc", "WEBP", true},
        {"say \"hi\"", "say hi", "WEBP", false},
    };
    for (const auto& c : cases) {
        input.setFormat(QStringLiteral("WEBP"));
        input.characterHint()->hide();
        QSignalSpy spy(&input, &JuxImageNameInput::fileNameChanged);
        type(QString::fromUtf8(c.typed));
        EXPECT_EQ(input.nameEdit()->text(), QString::fromUtf8(c.name)) << c.typed;
        EXPECT_EQ(input.currentFormat(), QLatin1String(c.format)) << c.typed;
        EXPECT_EQ(input.characterHint()->isVisibleTo(&input), c.hint) << c.typed;
        ASSERT_FALSE(spy.isEmpty()) << c.typed;
        EXPECT_EQ(spy.last().at(0).toString(), input.fullFileName()) << c.typed;
    }
}

TEST_F(SaveNameInput, EmptyNameGivesNoFileName)
{
    type(QString());
    EXPECT_TRUE(input.fullFileName().isEmpty());
    EXPECT_TRUE(input.overwriteHint()->isHidden());
}

TEST_F(SaveNameInput, PastedPathsMoveTheFolderOnlyWhenItExists)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    input.setSaveDirectory(dir.path());
    QSignalSpy moved(&input, &JuxImageNameInput::sigSaveDirectoryOverridden);
    type(QStringLiteral("\"") + dir.path() + QStringLiteral("/shot.jpg\""));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toString(), dir.path());
    EXPECT_EQ(input.nameEdit()->text(), QStringLiteral("shot"));
    EXPECT_EQ(input.currentFormat(), QStringLiteral("JPG"));

    // A relative path is taken against the save folder, not the working folder.
    type(QStringLiteral("sub/inner.png"));
    ASSERT_EQ(moved.count(), 2);
    EXPECT_EQ(moved.at(1).at(0).toString(), QDir(dir.path()).filePath(QStringLiteral("sub")));
    EXPECT_EQ(input.nameEdit()->text(), QStringLiteral("inner"));

    // A missing folder: the box, the folder stays, the name is taken.
    LocalStorage.remove(QStringLiteral("SaveDialog.FileName.InvalidPathDontWarn"));
    {
        BoxAnswerer boxes(clickButton(1, true));
        type(dir.path() + QStringLiteral("/missing/x.bmp"));
        EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("Path Not Found")});
    }
    EXPECT_EQ(moved.count(), 2);
    EXPECT_EQ(input.nameEdit()->text(), QStringLiteral("x"));
    EXPECT_EQ(input.currentFormat(), QStringLiteral("BMP"));
    {
        BoxAnswerer boxes(clickButton(1));
        type(dir.path() + QStringLiteral("/missing/y.png"));
        QTest::qWait(30);
        EXPECT_TRUE(boxes.titles.isEmpty());
    }
    LocalStorage.remove(QStringLiteral("SaveDialog.FileName.InvalidPathDontWarn"));
}

TEST_F(SaveNameInput, HintsFollowTransparencyAndExistingFiles)
{
    QTemporaryDir dir;
    QFile existing(QDir(dir.path()).filePath(QStringLiteral("taken.png")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    input.setHasTransparency(true);
    input.setSaveDirectory(dir.path());
    type(QStringLiteral("taken"));
    for (const char* format : {"JPG", "BMP", "WEBP", "PNG", "AVIF"}) {
        input.setFormat(QLatin1String(format));
        const bool lossesAlpha =
            QLatin1String(format) == QLatin1String("JPG") || QLatin1String(format) == QLatin1String("BMP");
        EXPECT_EQ(input.transparencyHint()->isVisibleTo(&input), lossesAlpha) << format;
    }
    input.setFormat(QStringLiteral("PNG"));
    EXPECT_TRUE(input.overwriteHint()->isVisibleTo(&input));
}

class SaveSettingsPanelTest : public ::testing::Test
{
protected:
    void SetUp() override { savingtest::SaveSettings::instance(); }
    JuxSaveSettingsPanel panel;
};

TEST_F(SaveSettingsPanelTest, StartsOnWebpWithTheLosslessCaption)
{
    EXPECT_EQ(panel.nameInput()->currentFormat(), QStringLiteral("WEBP"));
    EXPECT_EQ(panel.qualityControl()->highLabel()->text(), QStringLiteral("Lossless"));
    EXPECT_TRUE(panel.nameInput()->nameEdit()->text().startsWith(QStringLiteral("Velmo_")));
}

TEST_F(SaveSettingsPanelTest, FormatSwitchShowsTheMatchingControls)
{
    panel.sizeMode()->setOriginalSize(400, 300);
    panel.sizeMode()->widthInput()->setValue(200);
    panel.nameInput()->setFormat(QStringLiteral("BMP"));
    EXPECT_FALSE(panel.qualityControl()->isVisibleTo(&panel));
    EXPECT_EQ(panel.sizeQualityHint()->text(),
              QStringLiteral("BMP format is lossless compression and does not support quality adjustment"));
    panel.nameInput()->setFormat(QStringLiteral("PDF"));
    EXPECT_FALSE(panel.sizeBlock()->isVisibleTo(&panel));
    EXPECT_TRUE(panel.pdfSettings()->isVisibleTo(&panel));
    EXPECT_EQ(panel.sizeMode()->outputWidth(), 400);
    panel.nameInput()->setFormat(QStringLiteral("JPG"));
    EXPECT_TRUE(panel.qualityControl()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.pdfSettings()->isVisibleTo(&panel));
}

TEST_F(SaveSettingsPanelTest, SaveNeedsAName)
{
    panel.nameInput()->nameEdit()->clear();
    EXPECT_FALSE(panel.saveButton()->isEnabled());
    panel.nameInput()->nameEdit()->setText(QStringLiteral("a"));
    EXPECT_TRUE(panel.saveButton()->isEnabled());
}

TEST_F(SaveSettingsPanelTest, TemplateGivesNameAndFormat)
{
    panel.applySavePathTemplate(QStringLiteral("Shot_fixed.jpg"));
    EXPECT_EQ(panel.nameInput()->fullFileName(), QStringLiteral("Shot_fixed.jpg"));
    EXPECT_EQ(panel.qualityControl()->highLabel()->text(), QStringLiteral("High"));
}

class SavePathTagBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        holder.resize(330, 200);
        bar = new JuxPathTagBar(&holder);
        bar->resize(330, 100);
        holder.show();
    }
    QStringList names() const
    {
        QStringList list;
        for (JuxPathTag* tag : bar->tags()) {
            list << tag->name();
        }
        return list;
    }
    QWidget holder;
    JuxPathTagBar* bar = nullptr;
};

TEST_F(SavePathTagBar, DuplicatesEndInPromptsNotTags)
{
    bar->addTag(QStringLiteral("Work"), QStringLiteral("/a"));
    bar->addTag(QStringLiteral("Home"), QStringLiteral("/b"));
    QSignalSpy retry(bar, &JuxPathTagBar::nameConflictRetry);
    {
        BoxAnswerer boxes(clickButton(1));
        bar->addTag(QStringLiteral("Work"), QStringLiteral("/a"));
        bar->addTag(QStringLiteral("Work"), QStringLiteral("/c"));
        bar->addTag(QStringLiteral("Office"), QStringLiteral("/b"));
        EXPECT_EQ(boxes.titles, (QStringList{QStringLiteral("Notice"), QStringLiteral("Name Already Exists"),
                                             QStringLiteral("Path Already Exists")}));
    }
    EXPECT_EQ(retry.count(), 1);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Work"), QStringLiteral("Office")}));
}

TEST_F(SavePathTagBar, MarksTheCurrentFolderIgnoringCaseAndSlashes)
{
    bar->addTag(QStringLiteral("A"), QStringLiteral("/Shots/Here/"));
    bar->addTag(QStringLiteral("B"), QStringLiteral("/other"));
    bar->setCurrentPath(QStringLiteral("/shots//here"));
    EXPECT_TRUE(bar->tags().at(0)->isCurrent());
    EXPECT_FALSE(bar->tags().at(1)->isCurrent());
}

TEST_F(SavePathTagBar, DraggingReordersWithoutClicking)
{
    for (const char* name : {"One", "Two", "Three"}) {
        bar->addTag(QLatin1String(name), QStringLiteral("/") + QLatin1String(name));
    }
    QSignalSpy clicked(bar, &JuxPathTagBar::pathTagClicked);
    QSignalSpy reordered(bar, &JuxPathTagBar::tagsReordered);
    JuxPathTag* first = bar->tags().at(0);
    JuxPathTag* last = bar->tags().at(2);
    const QPoint start = first->rect().center();
    const QPoint target =
        first->mapFromGlobal(last->mapToGlobal(QPoint(last->width() - 2, last->height() / 2)));
    QTest::mousePress(first, Qt::LeftButton, {}, start);
    for (const QPoint& p : {start + QPoint(1, 0), target}) {
        QMouseEvent move(QEvent::MouseMove, p, first->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(first, &move);
    }
    EXPECT_TRUE(bar->isDragging());
    QTest::mouseRelease(first, Qt::LeftButton, {}, target);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Two"), QStringLiteral("Three"), QStringLiteral("One")}));
    EXPECT_EQ(clicked.count(), 0);
    // The new order reaches storage at once.
    EXPECT_EQ(reordered.count(), 1);

    // A press and release in place is a click.
    JuxPathTag* two = bar->tags().at(0);
    QTest::mouseClick(two, Qt::LeftButton, {}, two->rect().center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), QStringLiteral("/Two"));
}

TEST_F(SavePathTagBar, RemovingATagForgetsItsButtons)
{
    bar->addTag(QStringLiteral("A"), QStringLiteral("/a"));
    JuxPathTag* tag = bar->tags().at(0);
    ASSERT_NE(bar->closeButton(tag), nullptr);
    QSignalSpy closed(bar, &JuxPathTagBar::pathTagClosed);
    bar->closeButton(tag)->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(bar->tags().isEmpty());
    EXPECT_EQ(bar->closeButton(tag), nullptr);
    // Removing it again does nothing.
    bar->removeTag(tag);
    EXPECT_EQ(bar->addButton()->pos(), QPoint(0, 0));
}

TEST(SavePathTagName, RefusesBlankNamesAndTheSeparator)
{
    JuxPathTagNameDialog dialog(QString(), QStringLiteral("/tmp"));
    const struct
    {
        const char* name;
        bool enabled;
    } cases[] = {{"", false}, {"   ", false}, {"Work", true}, {"a|b", false}};
    for (const auto& c : cases) {
        dialog.nameInput()->setText(QLatin1String(c.name));
        EXPECT_EQ(dialog.saveButton()->isEnabled(), c.enabled) << c.name;
    }
    EXPECT_FALSE(dialog.hintLabel()->isHidden());
    dialog.nameInput()->setText(QStringLiteral("  Work "));
    EXPECT_EQ(dialog.tagName(), QStringLiteral("Work"));
    EXPECT_EQ(dialog.tagPath(), QStringLiteral("/tmp"));
}

TEST(SaveEditPath, NormalisesSeparatorsAndSignalsChanges)
{
    JuxEditSavePath edit;
    QSignalSpy changed(&edit, &JuxEditSavePath::pathChanged);
    edit.setPath(QStringLiteral("/a\\b/c"));
    EXPECT_EQ(edit.path(), QStringLiteral("/a/b/c"));
    edit.setPath(QStringLiteral("/a/b/c"));
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
