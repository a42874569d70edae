// The preset form's dirty and valid tracking, and the preset manager's actions on the stored
// list: save, copy, delete, reorder and restore, each announced once.
#include "CustomShotTestSupport.h"

#include "screenshot/custom/PresetShotRects.h"
#include "notification/JuxMsgBox.h"
#include "screenshot/custom/CustomPresetDialog.h"
#include "screenshot/custom/PresetListModel.h"
#include "screenshot/custom/PresetListPanel.h"
#include "screenshot/custom/ScreenshotParameters.h"
#include "screenshot/custom/ScreenshotPresetForm.h"
#include "widget2/IconButton.h"
#include "widget2/NumberInput.h"
#include "widget2/PushButton.h"
#include "widget2/SingleRowInput.h"
#include "widget2/SwitchToggle.h"

#include <QApplication>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

PresetShotRect preset(const char* name, int w, int h)
{
    PresetShotRect p;
    p.name = QString::fromLatin1(name);
    p.hasSize = true;
    p.size = QSize(w, h);
    return p;
}

QStringList storedNames()
{
    QStringList out;
    for (const PresetShotRect& p : PresetShotRects::getRects()) {
        out << p.name;
    }
    return out;
}

class PresetFormTracking : public ::testing::Test
{
protected:
    ScreenshotPresetForm form;
    QSignalSpy dirty{&form, &ScreenshotPresetForm::sigDirtyChanged};
};

TEST_F(PresetFormTracking, ChangeAndChangeBackReportsDirtyBothWays)
{
    form.setPreset(preset("Box", 100, 100));
    form.parametersEditor()->widthInput()->setValue(120);
    EXPECT_TRUE(form.isDirty());
    EXPECT_TRUE(form.primaryButton()->isEnabled());
    form.parametersEditor()->widthInput()->setValue(100);
    EXPECT_FALSE(form.isDirty());
    ASSERT_EQ(dirty.count(), 2);
    EXPECT_TRUE(dirty.at(0).first().toBool());
    EXPECT_FALSE(dirty.at(1).first().toBool());
}

TEST_F(PresetFormTracking, BlankTitleOrNothingSetIsInvalid)
{
    form.setPreset(preset("Box", 100, 100));
    form.titleInput()->setText(QStringLiteral("   "));
    EXPECT_FALSE(form.isValid());
    EXPECT_FALSE(form.primaryButton()->isEnabled());
    EXPECT_EQ(form.headerLabel()->toolTip().isEmpty() ? form.headerLabel()->text() : form.headerLabel()->toolTip(),
              QStringLiteral("Edit preset"));
    form.titleInput()->setText(QStringLiteral("Box"));
    form.parametersEditor()->sizeSwitch()->setChecked(false);
    EXPECT_FALSE(form.isValid());
    EXPECT_FALSE(form.copyButton()->isEnabled());
}

TEST_F(PresetFormTracking, BuiltInStaysBuiltInUntilChanged)
{
    PresetShotRect p = preset("Full HD Video", 1920, 1080);
    p.isBuiltIn = true;
    form.setPreset(p);
    EXPECT_FALSE(form.isDirty());
    EXPECT_TRUE(form.currentPreset().isBuiltIn);
    form.titleInput()->setText(QStringLiteral("Mine"));
    EXPECT_FALSE(form.currentPreset().isBuiltIn);
}

class PresetManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PresetShotRects::ensureRegistered();
        PresetShotRects::setRects({preset("a", 10, 10), preset("b", 20, 20), preset("c", 30, 30)});
        dialog = new CustomPresetDialog;
        changed = std::make_unique<QSignalSpy>(dialog.data(), &CustomPresetDialog::sigPresetsChanged);
    }
    void TearDown() override
    {
        delete dialog;
        PresetShotRects::restoreDefaults();
    }
    ScreenshotPresetForm* form() const { return dialog->form(); }
    PresetListPanel* panel() const { return dialog->listPanel(); }

    QPointer<CustomPresetDialog> dialog;
    std::unique_ptr<QSignalSpy> changed;
};

TEST_F(PresetManager, OpensOnTheFirstPreset)
{
    EXPECT_EQ(dialog->currentIndex(), 0);
    EXPECT_EQ(form()->mode(), ScreenshotPresetForm::Mode::Edit);
    EXPECT_EQ(form()->titleInput()->text(), QStringLiteral("a"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Manage Presets"));
}

TEST_F(PresetManager, DirtyFormKeepsTheSelectionAndRefusesNew)
{
    form()->titleInput()->setText(QStringLiteral("a2"));
    panel()->setCurrentRow(2);
    EXPECT_EQ(panel()->currentRow(), 0);
    EXPECT_EQ(form()->titleInput()->text(), QStringLiteral("a2"));
    panel()->newButton()->click();
    EXPECT_EQ(form()->mode(), ScreenshotPresetForm::Mode::Edit);
    EXPECT_FALSE(panel()->restoreButton()->isEnabled());
    EXPECT_EQ(changed->count(), 0);
}

TEST_F(PresetManager, SaveReplacesTheEditedEntry)
{
    form()->titleInput()->setText(QStringLiteral("a2"));
    form()->primaryButton()->click();
    EXPECT_EQ(storedNames(), (QStringList{"a2", "b", "c"}));
    EXPECT_EQ(changed->count(), 1);
    EXPECT_FALSE(form()->isDirty());
}

TEST_F(PresetManager, NewPresetIsCreatedAndSelected)
{
    PresetShotRect p = preset("", 640, 480);
    p.description = QStringLiteral("640 x 480");
    dialog->startNewPreset(p);
    EXPECT_EQ(form()->mode(), ScreenshotPresetForm::Mode::New);
    EXPECT_EQ(form()->primaryButton()->text(), QStringLiteral("Create"));
    form()->titleInput()->setText(QStringLiteral("VGA"));
    form()->primaryButton()->click();
    EXPECT_EQ(storedNames(), (QStringList{"a", "b", "c", "VGA"}));
    EXPECT_EQ(PresetShotRects::getRects().last().description, QStringLiteral("640 x 480"));
    EXPECT_EQ(panel()->currentRow(), 3);
    EXPECT_EQ(changed->count(), 1);
}

TEST_F(PresetManager, CopyCarriesTheEditsAndLeavesTheSource)
{
    form()->titleInput()->setText(QStringLiteral("edited"));
    form()->copyButton()->click();
    EXPECT_EQ(storedNames(), (QStringList{"a", "b", "c", "edited Copy"}));
    EXPECT_EQ(panel()->currentRow(), 3);
    EXPECT_EQ(changed->count(), 1);
}

TEST_F(PresetManager, DeletingTheLastRowSelectsTheNewLast)
{
    panel()->setCurrentRow(2);
    form()->deleteButton()->click();
    EXPECT_EQ(storedNames(), (QStringList{"a", "b"}));
    EXPECT_EQ(panel()->currentRow(), 1);
    EXPECT_EQ(form()->titleInput()->text(), QStringLiteral("b"));
    EXPECT_EQ(changed->count(), 1);
}

// Deleting the only preset while it holds unsaved edits must not strand the form on a row that
// no longer exists: what was typed becomes a new preset that Save creates.
TEST_F(PresetManager, DeletingTheOnlyEditedPresetKeepsTheEditsAsNew)
{
    PresetShotRects::setRects({preset("only", 10, 10)});
    delete dialog;
    dialog = new CustomPresetDialog;
    QSignalSpy spy(dialog.data(), &CustomPresetDialog::sigPresetsChanged);
    form()->titleInput()->setText(QStringLiteral("kept"));
    form()->deleteButton()->click();
    EXPECT_TRUE(PresetShotRects::getRects().isEmpty());
    EXPECT_EQ(form()->mode(), ScreenshotPresetForm::Mode::New);
    EXPECT_EQ(form()->titleInput()->text(), QStringLiteral("kept"));
    ASSERT_TRUE(form()->primaryButton()->isEnabled());
    form()->primaryButton()->click();
    EXPECT_EQ(storedNames(), (QStringList{"kept"}));
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(PresetManager, DeletingTheOnlyCleanPresetStartsANewOne)
{
    PresetShotRects::setRects({preset("only", 10, 10)});
    delete dialog;
    dialog = new CustomPresetDialog;
    form()->deleteButton()->click();
    EXPECT_EQ(form()->mode(), ScreenshotPresetForm::Mode::New);
    EXPECT_EQ(form()->currentPreset().size, QSize(500, 500));
}

TEST_F(PresetManager, ReorderStoresTheOrderOnceAndKeepsTheEditedPreset)
{
    form()->titleInput()->setText(QStringLiteral("a-edited"));
    std::unique_ptr<QMimeData> mime(panel()->model()->mimeData({panel()->model()->index(0, 0)}));
    ASSERT_TRUE(panel()->model()->dropMimeData(mime.get(), Qt::MoveAction, 3, 0, QModelIndex()));
    EXPECT_EQ(storedNames(), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(changed->count(), 1);
    EXPECT_EQ(dialog->currentIndex(), 2);
    EXPECT_EQ(form()->titleInput()->text(), QStringLiteral("a-edited"));
}

TEST_F(PresetManager, RestoreAsksAndCancelChangesNothing)
{
    bool asked = false;
    customshot_test::answerNextBox(JuxMsgBox::ButtonCancel, &asked);
    panel()->restoreButton()->click();
    EXPECT_TRUE(asked);
    EXPECT_EQ(storedNames(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(changed->count(), 0);
}

TEST_F(PresetManager, RestoreConfirmedBringsTheBuiltInsBack)
{
    bool asked = false;
    customshot_test::answerNextBox(JuxMsgBox::ButtonConfirm, &asked);
    panel()->restoreButton()->click();
    EXPECT_TRUE(asked);
    EXPECT_EQ(PresetShotRects::getRects().size(), 5);
    EXPECT_TRUE(PresetShotRects::getRects().first().isBuiltIn);
    EXPECT_EQ(changed->count(), 1);
}

} // namespace
