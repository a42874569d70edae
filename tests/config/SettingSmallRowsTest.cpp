// The tray, run-as-administrator and highlight colour rows, driven offscreen.
#include "ConfigTestSupport.h"
#include "SettingsPageSupport.h"

#include "config/pages/ConfDefWidgetRunAsAdmin.h"
#include "config/pages/ConfDefWidgetTextHighlightColors.h"
#include "config/pages/ConfWidgetTrayConfig.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "configuration/ZuvConfManage.h"
#include "support/fakes/FakeProgramManage.h"
#include "utils/JuxLocalStorage.h"
#include "widget/ColorSelectButton.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

using ZuvConf::ConfDefWidgetRunAsAdmin;
using ZuvConf::ConfDefWidgetTextHighlightColors;
using ZuvConf::ConfWidgetTrayConfig;

namespace {

const QString kSmallRowsTrayKey = QStringLiteral("Appearance.TrayIcon");
const QString kSmallRowsTrayColorKey = QStringLiteral("Appearance.TrayIcon.color");
const QString kSmallRowsHighlightKey = QStringLiteral("Pin.Image.TextHighlightColors");

class SettingTrayRow : public ::testing::Test
{
protected:
    void SetUp() override { ensureSchemaRegistered(); }
    void TearDown() override
    {
        row.reset();
        ConfStorage::instance()->setToDefault(kSmallRowsTrayKey, false);
        ConfStorage::instance()->setToDefault(kSmallRowsTrayColorKey, false);
    }
    void makeRow(const QString& mode)
    {
        ConfStorage::instance()->set(kSmallRowsTrayKey, mode);
        row.reset(static_cast<ConfWidgetTrayConfig*>(createRow(findConfItem(QStringLiteral("Appearance"), kSmallRowsTrayKey))));
        ASSERT_NE(row, nullptr);
    }
    static QString stored() { return ConfStorage::instance()->get<QString>(kSmallRowsTrayKey); }

    ScriptedConfDialogs dialogs;
    std::unique_ptr<ConfWidgetTrayConfig> row;
};

TEST_F(SettingTrayRow, StoredModesCheckTheirButtonAndUnknownOnesShowAuto)
{
    const struct
    {
        const char* mode;
        QRadioButton* (ConfWidgetTrayConfig::*button)() const;
    } cases[] = {{"auto", &ConfWidgetTrayConfig::autoButton},   {"src", &ConfWidgetTrayConfig::sourceButton},
                 {"color", &ConfWidgetTrayConfig::colorButton}, {"hide", &ConfWidgetTrayConfig::hideButton},
                 {"Auto", &ConfWidgetTrayConfig::autoButton},   {"", &ConfWidgetTrayConfig::autoButton}};
    for (const auto& c : cases) {
        makeRow(QLatin1String(c.mode));
        EXPECT_TRUE((row.get()->*c.button)()->isChecked()) << c.mode;
        EXPECT_EQ(row->colorSelect()->isEnabled(), row->colorButton()->isChecked()) << c.mode;
        EXPECT_EQ(stored(), QLatin1String(c.mode)) << c.mode << ": nothing written";
    }
}

TEST_F(SettingTrayRow, HidingAsksFirstAndNoKeepsThePreviousMode)
{
    makeRow(QStringLiteral("src"));
    dialogs.answers = {0};
    row->hideButton()->click();
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked.first().title, QStringLiteral("Warning"));
    EXPECT_EQ(stored(), QStringLiteral("src"));
    EXPECT_TRUE(row->sourceButton()->isChecked());

    dialogs.answers = {ZuvConf::ConfDialogs::kNoAnswer};
    row->hideButton()->click();
    EXPECT_EQ(stored(), QStringLiteral("src")) << "closing the box is no";

    dialogs.answers = {1};
    row->hideButton()->click();
    EXPECT_EQ(stored(), QStringLiteral("hide"));
    EXPECT_TRUE(row->hideButton()->isChecked());

    row->autoButton()->click();
    EXPECT_EQ(stored(), QStringLiteral("auto"));
    EXPECT_EQ(dialogs.asked.size(), 3);
}

TEST_F(SettingTrayRow, AColourChosenWhileAutoIsStoredButTheModeStays)
{
    makeRow(QStringLiteral("auto"));
    row->colorSelect()->setColor(QColor(QStringLiteral("#123456")));
    EXPECT_EQ(ConfStorage::instance()->get<QColor>(kSmallRowsTrayColorKey), QColor(QStringLiteral("#123456")));
    EXPECT_EQ(stored(), QStringLiteral("auto"));
}

// An item of its own, so the row can be made whether or not this user may elevate.
class SettingRunAsAdminRow : public ::testing::Test
{
protected:
    static constexpr const char* kGroup = "AdminRowTest";

    void SetUp() override
    {
        ensureSchemaRegistered();
        static bool registered = false;
        if (!registered) {
            registered = true;
            ZuvConf::ZuvConfManage::instance()->addConfBool("Run as administrator", &variable(),
                                                            QLatin1String(kGroup), QStringLiteral("Run After Boot"),
                                                            QStringLiteral("RunAsAdmin"),
                                                            ZuvConf::ConfDefWidgetRunAsAdmin::create);
        }
        LocalStorage.remove(QStringLiteral("RunAsAdmin"));
        LocalStorage.remove(QStringLiteral("OpenConfigurationAfterStart"));
        velmo::platform::JuxProgramManage::setBackendForTest(&program);
    }
    void TearDown() override
    {
        row.reset();
        velmo::platform::JuxProgramManage::setBackendForTest(nullptr);
        ConfStorage::instance()->setToDefault(key(), false);
        LocalStorage.remove(QStringLiteral("RunAsAdmin"));
        LocalStorage.remove(QStringLiteral("OpenConfigurationAfterStart"));
    }
    static bool& variable()
    {
        static bool value = false;
        return value;
    }
    static QString key() { return QLatin1String(kGroup) + QStringLiteral(".Run After Boot.RunAsAdmin"); }
    static bool stored() { return ConfStorage::instance()->get<bool>(key()); }
    void makeRow()
    {
        row.reset(static_cast<ConfDefWidgetRunAsAdmin*>(createRow(findConfItem(QLatin1String(kGroup), key()))));
        ASSERT_NE(row, nullptr);
    }

    velmo::test::FakeProgramManage program;
    ScriptedConfDialogs dialogs;
    std::unique_ptr<ConfDefWidgetRunAsAdmin> row;
};

TEST_F(SettingRunAsAdminRow, NotElevatedOnlyTheRestartButtonChangesIt)
{
    program.administrator = false;
    makeRow();
    EXPECT_FALSE(row->checkBox()->isEnabled());
    EXPECT_TRUE(row->checkBox()->text().contains(QStringLiteral("(You need to run as administrator")));
    ASSERT_NE(row->restartButton(), nullptr);

    program.restartSucceeds = true;
    row->restartButton()->click();
    EXPECT_EQ(program.restartCalls, QList<bool>{true});
    EXPECT_TRUE(stored());
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("RunAsAdmin"), false).toBool());
    EXPECT_EQ(LocalStorage.get(QStringLiteral("OpenConfigurationAfterStart"), QVariant()).toString(), QStringLiteral("System"));
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(SettingRunAsAdminRow, AFailedElevatedRestartRollsEverythingBack)
{
    program.administrator = false;
    program.restartSucceeds = false;
    makeRow();
    row->restartButton()->click();
    EXPECT_FALSE(stored());
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("RunAsAdmin")));
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("OpenConfigurationAfterStart")));
    EXPECT_FALSE(row->checkBox()->isChecked());
    ASSERT_EQ(dialogs.asked.size(), 1) << "the user is told";
}

TEST_F(SettingRunAsAdminRow, ElevatedTheSwitchIsCheckedWithTheSystem)
{
    program.administrator = true;
    makeRow();
    EXPECT_EQ(row->restartButton(), nullptr);
    ASSERT_TRUE(row->checkBox()->isEnabled());

    program.setRunAsAdminSucceeds = false;
    row->checkBox()->click();
    EXPECT_EQ(program.runAsAdminCalls, QList<bool>{true});
    EXPECT_FALSE(stored());
    EXPECT_FALSE(LocalStorage.get(QStringLiteral("RunAsAdmin"), false).toBool());
    EXPECT_FALSE(row->checkBox()->isChecked());
    EXPECT_EQ(dialogs.asked.size(), 1);

    program.setRunAsAdminSucceeds = true;
    row->checkBox()->click();
    EXPECT_TRUE(stored());
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("RunAsAdmin"), false).toBool());
    EXPECT_EQ(dialogs.asked.size(), 1);
}

class SettingHighlightColorsRow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        chooser = [this](QWidget*, const QColor& initial, const std::function<void(const QColor&)>& live) {
            initials.append(initial);
            live(QColor(Qt::darkRed));
            return answer;
        };
        ConfDefWidgetTextHighlightColors::setColorChooserForTest(&chooser);
    }
    void TearDown() override
    {
        row.reset();
        ConfDefWidgetTextHighlightColors::setColorChooserForTest(nullptr);
        ConfStorage::instance()->setToDefault(kSmallRowsHighlightKey, false);
    }
    void makeRow(const QString& text)
    {
        ConfStorage::instance()->set(kSmallRowsHighlightKey, text);
        row.reset(static_cast<ConfDefWidgetTextHighlightColors*>(
            createRow(findConfItem(QStringLiteral("Pin"), kSmallRowsHighlightKey))));
        ASSERT_NE(row, nullptr);
    }
    static QString stored() { return ConfStorage::instance()->get<QString>(kSmallRowsHighlightKey); }

    ConfDefWidgetTextHighlightColors::ColorChooser chooser;
    QList<QColor> initials;
    QColor answer;
    std::unique_ptr<ConfDefWidgetTextHighlightColors> row;
};

TEST_F(SettingHighlightColorsRow, StoredTextsGiveTheirValidColoursInOrder)
{
    const QVector<QColor> fallback = {QColor("#FFFF00"), QColor("#00FF00"), QColor("#00FFFF"), QColor("#FF00FF"),
                                      QColor("#FFA500")};
    const struct
    {
        const char* text;
        QVector<QColor> colors;
    } cases[] = {
        {" #ff0000 , ,nonsense,#00ff00", {QColor("#ff0000"), QColor("#00ff00")}},
        {"red,,blue", {QColor(Qt::red), QColor(Qt::blue)}},
        {"", fallback},
        {" , nonsense ,#12", fallback},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConfDefWidgetTextHighlightColors::parseColors(QLatin1String(c.text)), c.colors) << c.text;
    }
    makeRow(QStringLiteral(" #ff0000 , ,nonsense,#00ff00"));
    ASSERT_EQ(row->colorButtons().size(), 2);
    EXPECT_EQ(row->colorButtons().at(1)->property("color").value<QColor>(), QColor("#00ff00"));
    EXPECT_EQ(stored(), QStringLiteral(" #ff0000 , ,nonsense,#00ff00")) << "not rewritten until a change";
}

TEST_F(SettingHighlightColorsRow, AChangedColourStoresTheShownListUpperCase)
{
    makeRow(QStringLiteral(" #ff0000 , ,nonsense,#00ff00"));
    answer = QColor(0x12, 0xab, 0xcd, 100);
    row->colorButtons().at(1)->click();
    EXPECT_EQ(initials, QList<QColor>{QColor("#00ff00")});
    EXPECT_EQ(stored(), QStringLiteral("#FF0000,#12ABCD"));
    EXPECT_EQ(row->colorButtons().at(1)->property("color").value<QColor>().name(), QStringLiteral("#12abcd"));
}

TEST_F(SettingHighlightColorsRow, CancellingPutsTheButtonBackAndStoresNothing)
{
    makeRow(QStringLiteral("#ff0000,#00ff00"));
    answer = QColor();
    row->colorButtons().at(0)->click();
    EXPECT_EQ(stored(), QStringLiteral("#ff0000,#00ff00"));
    EXPECT_EQ(row->colorButtons().at(0)->property("color").value<QColor>(), QColor("#ff0000"));
    EXPECT_TRUE(row->colorButtons().at(0)->styleSheet().contains(QStringLiteral("#ff0000")));
}

} // namespace
