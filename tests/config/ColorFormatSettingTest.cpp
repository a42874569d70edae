// The magnifier's colour formats: the settings row, the manage dialog and the edit dialog.
#include "ConfigTestSupport.h"
#include "SettingsPageSupport.h"

#include "config/pages/ColorFormatEditDialog.h"
#include "config/pages/ColorFormatListWidget.h"
#include "config/pages/ColorFormatManageDialog.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "utils/JuxColorFormatManager.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kColorFormatKey = QStringLiteral("Screenshot.MagnifierColorFormat");

class ColorFormatSetting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        const QList<ColorFormatItem> formats = {ColorFormatItem(true, QStringLiteral("Hex"), QStringLiteral("#%ReX%GrX%BlX")),
                                                ColorFormatItem(true, QStringLiteral("RGB"), QStringLiteral("rgb(%Re, %Gr, %Bl)")),
                                                ColorFormatItem(false, QStringLiteral("Dec"), QStringLiteral("%Dv"))};
        ConfStorage::instance()->set(kColorFormatKey, JuxColorFormatManager::serializeToString(formats));
        row.reset(static_cast<ColorFormatListWidget*>(createRow(findConfItem(QStringLiteral("Screenshot"), kColorFormatKey))));
        ASSERT_NE(row, nullptr);
        warning = [this](QWidget*, const QString& text) { warnings.append(text); };
        ColorFormatEditDialog::setWarningForTest(&warning);
    }
    void TearDown() override
    {
        ColorFormatEditDialog::setWarningForTest(nullptr);
        row.reset();
        ConfStorage::instance()->setToDefault(kColorFormatKey, false);
    }
    static QList<ColorFormatItem> stored()
    {
        return JuxColorFormatManager::parseFromString(ConfStorage::instance()->get<QString>(kColorFormatKey));
    }
    static QStringList names(const QList<ColorFormatItem>& formats)
    {
        QStringList list;
        for (const ColorFormatItem& format : formats) {
            list.append(format.name);
        }
        return list;
    }
    static ColorFormatEditDialog* openEditDialog(QWidget* owner)
    {
        return owner->findChild<ColorFormatEditDialog*>();
    }

    std::unique_ptr<ColorFormatListWidget> row;
    ColorFormatEditDialog::Warning warning;
    QStringList warnings;
};

TEST_F(ColorFormatSetting, OkStoresTheDraggedOrderAndTheTicks)
{
    ColorFormatManageDialog* dialog = row->onManageButtonClicked();
    EXPECT_EQ(row->onManageButtonClicked(), dialog) << "one manage dialog";
    QListWidget* list = dialog->list();
    ASSERT_EQ(list->count(), 3);
    // What a drag does: the entry leaves its row and lands in another.
    list->insertItem(0, list->takeItem(2));
    list->item(1)->setCheckState(Qt::Unchecked);
    QSignalSpy changed(row.get(), &ColorFormatListWidget::formatsChanged);
    dialog->accept();
    EXPECT_EQ(names(stored()), (QStringList{"Dec", "Hex", "RGB"}));
    EXPECT_FALSE(stored().at(1).enabled);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ColorFormatSetting, CancelDiscardsEveryChange)
{
    const QString before = ConfStorage::instance()->get<QString>(kColorFormatKey);
    ColorFormatManageDialog* dialog = row->onManageButtonClicked();
    delete dialog->list()->takeItem(0);
    dialog->list()->item(0)->setCheckState(Qt::Unchecked);
    dialog->reject();
    EXPECT_EQ(ConfStorage::instance()->get<QString>(kColorFormatKey), before);
}

TEST_F(ColorFormatSetting, ANewFormatComesFirstUnderTheAddTitle)
{
    ColorFormatManageDialog* dialog = row->onManageButtonClicked();
    dialog->addButton()->click();
    ColorFormatEditDialog* add = openEditDialog(dialog);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->windowTitle(), QStringLiteral("Add Color Format"));
    add->nameEdit()->setText(QStringLiteral("  Mine  "));
    add->formatEdit()->setText(QStringLiteral(" %ReX "));
    EXPECT_EQ(add->previewLabel()->text().trimmed(), QStringLiteral("FF"));
    add->saveButton()->click();
    ASSERT_EQ(dialog->list()->count(), 4);
    const ColorFormatItem first = dialog->resultItems().first();
    EXPECT_EQ(first.name, QStringLiteral("Mine"));
    EXPECT_EQ(first.format, QStringLiteral("%ReX"));
    dialog->accept();
    EXPECT_EQ(names(stored()).first(), QStringLiteral("Mine"));
}

TEST_F(ColorFormatSetting, UnreadableStoredTextShowsTheDefaults)
{
    const QList<ColorFormatItem> defaults = JuxColorFormatManager::parseFromString(QString());
    ASSERT_FALSE(defaults.isEmpty());
    for (const char* text : {"not a list", "[{\"name\": 5}]", "\u0000\u0001"}) {
        ColorFormatManageDialog dialog(QString::fromUtf8(text), nullptr);
        EXPECT_EQ(dialog.resultItems(), defaults) << text;
    }
}

TEST_F(ColorFormatSetting, EmptyNamesAndTemplatesAreRefused)
{
    ColorFormatEditDialog dialog(ColorFormatItem(true, QStringLiteral("Hex"), QStringLiteral("#%ReX")), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit Color Format"));
    dialog.formatEdit()->setText(QStringLiteral("   "));
    dialog.saveButton()->click();
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Please enter format string")});
    EXPECT_EQ(dialog.result(), 0);
    dialog.nameEdit()->clear();
    dialog.saveButton()->click();
    EXPECT_EQ(warnings.last(), QStringLiteral("Please enter format name"));
    dialog.formatEdit()->clear();
    EXPECT_EQ(dialog.previewLabel()->text(), QStringLiteral("Please enter format string"));
}

TEST_F(ColorFormatSetting, TheHelpTextTakesTheThemesColours)
{
    for (const QColor& text : {QColor(Qt::black), QColor(Qt::white)}) {
        QPalette palette;
        palette.setColor(QPalette::WindowText, text);
        const QString help = ColorFormatEditDialog::helpText(palette);
        EXPECT_TRUE(help.contains(text.name())) << text.name().toStdString();
        EXPECT_TRUE(help.contains(QStringLiteral("%Oklch")) || help.contains(QStringLiteral("Oklch")));
    }
    ColorFormatEditDialog dialog(ColorFormatItem(), nullptr);
    EXPECT_FALSE(dialog.parametersLabel()->styleSheet().contains(QStringLiteral("#ffffff")));
}

} // namespace
