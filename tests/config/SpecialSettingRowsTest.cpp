// The special setting rows driven offscreen: automatic or fixed colour, the mouse-penetration
// tool bar switch, hardware acceleration with a stand-in hardware test, and the integer slider.
#include "ConfigTestSupport.h"
#include "SettingsPageSupport.h"

#include "base/seams/HardwareEncodingSeam.h"
#include "colorpalette/JuxColorPalette.h"
#include "config/pages/ConfDefWidgetMousePenetrationToolBar.h"
#include "config/pages/ConfWidgetColorPalette.h"
#include "config/pages/ConfWidgetHardwareAcceleration.h"
#include "config/pages/ConfWidgetIntSlider.h"
#include "config/pages/ConfWidgetSerialOutlineColor.h"
#include "config/pages/EditPaletteDialog.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "configuration/ZuvConfManage.h"
#include "widget/ColorSelectButton.h"
#include "widget/JuxSlider.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

const QString kSpecialRowsSerialKey = QStringLiteral("Mark.Serial.outlineColorMode");
const QString kSpecialRowsToolBarKey = QStringLiteral("Pin.showMouseThroughToolBar");
const QString kSpecialRowsCornerKey = QStringLiteral("Screenshot.PolygonCornerRadius");

class SettingSpecialRows : public ::testing::Test
{
protected:
    void SetUp() override { ensureSchemaRegistered(); }
    void TearDown() override
    {
        for (const QString& key :
             {kSpecialRowsSerialKey, QString(kSpecialRowsSerialKey + QStringLiteral(".color")),
              kSpecialRowsToolBarKey, kSpecialRowsCornerKey}) {
            ConfStorage::instance()->setToDefault(key, false);
        }
    }
    template <class Row> std::unique_ptr<Row> makeRow(const QString& group, const QString& key)
    {
        return std::unique_ptr<Row>(static_cast<Row*>(createRow(findConfItem(group, key))));
    }

    ScriptedConfDialogs dialogs;
};

TEST_F(SettingSpecialRows, ColourModeOtherThanColorShowsAutomatic)
{
    for (const char* mode : {"auto", "", "Color", "nonsense"}) {
        ConfStorage::instance()->set(kSpecialRowsSerialKey, QString::fromLatin1(mode));
        auto row =
            makeRow<ZuvConf::ConfWidgetSerialOutlineColor>(QStringLiteral("Mark"), kSpecialRowsSerialKey);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->autoButton()->isChecked()) << mode;
        EXPECT_FALSE(row->colorSelect()->isEnabled()) << mode;
        EXPECT_EQ(row->autoButton()->text(), QStringLiteral("Default color"));
    }
}

TEST_F(SettingSpecialRows, TheFixedColourIsChosenAndStoredBesideTheMode)
{
    ConfStorage::instance()->set(kSpecialRowsSerialKey, QStringLiteral("auto"));
    auto row = makeRow<ZuvConf::ConfWidgetSerialOutlineColor>(QStringLiteral("Mark"), kSpecialRowsSerialKey);
    ASSERT_NE(row, nullptr);
    row->fixedButton()->click();
    EXPECT_EQ(ConfStorage::instance()->get<QString>(kSpecialRowsSerialKey), QStringLiteral("color"));
    EXPECT_TRUE(row->colorSelect()->isEnabled());
    row->colorSelect()->setColor(QColor(QStringLiteral("#204060")));
    EXPECT_EQ(ConfStorage::instance()->get<QColor>(kSpecialRowsSerialKey + QStringLiteral(".color")),
              QColor("#204060"));
    row->autoButton()->click();
    EXPECT_EQ(ConfStorage::instance()->get<QString>(kSpecialRowsSerialKey), QStringLiteral("auto"));
    EXPECT_EQ(ConfStorage::instance()->get<QColor>(kSpecialRowsSerialKey + QStringLiteral(".color")),
              QColor("#204060"));

    auto border = makeRow<ZuvConf::ConfWidgetSerialOutlineColor>(
        QStringLiteral("Appearance"), QStringLiteral("Appearance.Screenshot.SelectionBorderColorMode"));
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->autoButton()->text(), QStringLiteral("Follow theme"));
}

TEST_F(SettingSpecialRows, SwitchingOffTheMousePenetrationToolBarIsConfirmed)
{
    ConfStorage::instance()->set(kSpecialRowsToolBarKey, true);
    auto row =
        makeRow<ZuvConf::ConfDefWidgetMousePenetrationToolBar>(QStringLiteral("Pin"), kSpecialRowsToolBarKey);
    ASSERT_NE(row, nullptr);
    dialogs.answers = {0};
    row->checkBox()->click();
    EXPECT_TRUE(row->checkBox()->isChecked());
    EXPECT_TRUE(ConfStorage::instance()->get<bool>(kSpecialRowsToolBarKey));
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked.first().title, QStringLiteral("Disable Mouse Penetration Toolbar"));

    dialogs.answers = {1};
    row->checkBox()->click();
    EXPECT_FALSE(row->checkBox()->isChecked());
    EXPECT_FALSE(ConfStorage::instance()->get<bool>(kSpecialRowsToolBarKey));

    row->checkBox()->click();
    EXPECT_TRUE(ConfStorage::instance()->get<bool>(kSpecialRowsToolBarKey));
    EXPECT_EQ(dialogs.asked.size(), 2) << "switching on asks nothing";
}

TEST_F(SettingSpecialRows, TheSliderStoresEachWholeNumberOnce)
{
    ConfStorage::instance()->set(kSpecialRowsCornerKey, 1);
    auto row = makeRow<ConfWidgetIntSlider>(QStringLiteral("Screenshot"), kSpecialRowsCornerKey);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->valueLabel()->text(), QStringLiteral("1"));
    QList<int> stored;
    ConfStorage::instance()->setConfChangedCallback(
        kSpecialRowsCornerKey,
        [&stored](const QString&, const ConfValue* value) { stored.append(value->get<int>()); });
    for (double x : {2.2, 2.4, 2.6, 3.0, 3.4, 3.6}) {
        emit row->slider()->valueChanged(x);
        EXPECT_FALSE(row->valueLabel()->text().contains(QLatin1Char('.'))) << x;
    }
    ConfStorage::instance()->setConfChangedCallback(kSpecialRowsCornerKey, nullptr);
    EXPECT_EQ(stored, (QList<int>{2, 3, 4}));
    EXPECT_EQ(row->valueLabel()->text(), QStringLiteral("4"));
}

class SettingPaletteEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        ConfStorage* store = ConfStorage::instance();
        for (const QString& key : keys) {
            store->setToDefault(key, false);
        }
        defaultCommon = store->get<QString>(keys[0]);
        defaultMark = store->get<QString>(keys[1]);
        defaultLayout = store->get<int>(keys[2]);
    }
    void TearDown() override
    {
        // Deleting an editor deletes the windows it owns, which the list still names.
        QList<QPointer<QWidget>> editors;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<EditPaletteDialog*>(widget)) {
                editors << widget;
            }
        }
        for (const QPointer<QWidget>& editor : editors) {
            delete editor.data();
        }
        for (const QString& key : keys) {
            ConfStorage::instance()->setToDefault(key, false);
        }
    }

    const QString keys[3] = {QStringLiteral("Mark.Palette.Common"), QStringLiteral("Mark.Palette.Mark"),
                             QStringLiteral("Mark.PaletteLayout")};
    QString defaultCommon;
    QString defaultMark;
    int defaultLayout = 0;
};

TEST_F(SettingPaletteEditor, OpensOnTheStoredLayoutOnceAndRestoresDefaultsInOneStep)
{
    ConfStorage* store = ConfStorage::instance();
    const int otherLayout = defaultLayout == 2 ? 1 : 2;
    store->set(keys[2], otherLayout);
    store->set(keys[0], QString());
    store->set(keys[1], QString());
    std::unique_ptr<ZuvConf::ConfWidgetColorPalette> row(static_cast<ZuvConf::ConfWidgetColorPalette*>(
        createRow(findConfItem(QStringLiteral("Mark"), QStringLiteral("Mark.UseTheSameColorForAllTools")))));
    ASSERT_NE(row, nullptr);
    row->editButton()->click();
    EditPaletteDialog* editor = EditPaletteDialog::showEditor();
    row->editButton()->click();
    int editors = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        editors += qobject_cast<EditPaletteDialog*>(widget) ? 1 : 0;
    }
    EXPECT_EQ(editors, 1) << "one editor, brought back";
    EXPECT_EQ(editor->layoutBox()->currentData().toInt(), otherLayout) << "the box shows the stored layout";
    EXPECT_EQ(store->get<int>(keys[2]), otherLayout) << "opening stores nothing";

    editor->restoreButton()->click();
    EXPECT_EQ(store->get<QString>(keys[0]), defaultCommon);
    EXPECT_EQ(store->get<QString>(keys[1]), defaultMark);
    EXPECT_EQ(store->get<int>(keys[2]), defaultLayout);
    EXPECT_EQ(editor->layoutBox()->currentData().toInt(), defaultLayout);
    // The palettes write their colours back in their own form (a trailing comma).
    const auto colours = [](const QString& palette) {
        return palette.split(QLatin1Char(','), Qt::SkipEmptyParts);
    };
    EXPECT_EQ(colours(editor->commonPalette()->paletteString()), colours(defaultCommon));
    EXPECT_EQ(colours(editor->markPalette()->paletteString()), colours(defaultMark));

    editor->layoutBox()->setCurrentIndex(editor->layoutBox()->findData(1));
    EXPECT_EQ(store->get<int>(keys[2]), 1);
}

// The recorder's hardware test, answered as a test sets it.
// The recorder's test, answered as told; with `hold` it waits to be released, as a slow driver
// would keep it. It notes the thread it ran on.
class SpecialRowsFakeHardwareTest : public HardwareEncodingSeam
{
public:
    std::function<bool()> test() override
    {
        return [this] {
            ++runs;
            thread = QThread::currentThread();
            if (hold) {
                released.acquire();
            }
            return works.load();
        };
    }
    std::atomic<bool> works{false};
    std::atomic<int> runs{0};
    std::atomic<QThread*> thread{nullptr};
    bool hold = false;
    QSemaphore released;
};

class SettingHardwareAccelerationRow : public SettingSpecialRows
{
protected:
    void SetUp() override
    {
        SettingSpecialRows::SetUp();
        static bool registered = false;
        static bool value = false;
        if (!registered) {
            registered = true;
            ZuvConf::ZuvConfManage::instance()->addConfBool(
                "Enable hardware acceleration", &value, QStringLiteral("HardwareRowTest"),
                QStringLiteral("EnableHardwareAcceleration"), QString(),
                ConfWidgetHardwareAcceleration::create);
        }
        HardwareEncodingSeam::install(&hardware);
        row = makeRow<ConfWidgetHardwareAcceleration>(QStringLiteral("HardwareRowTest"), key);
        ASSERT_NE(row, nullptr);
    }
    void TearDown() override
    {
        row.reset();
        HardwareEncodingSeam::install(nullptr);
        ConfStorage::instance()->setToDefault(key, false);
        SettingSpecialRows::TearDown();
    }
    bool stored() const { return ConfStorage::instance()->get<bool>(key); }

    const QString key = QStringLiteral("HardwareRowTest.EnableHardwareAcceleration");
    SpecialRowsFakeHardwareTest hardware;
    std::unique_ptr<ConfWidgetHardwareAcceleration> row;
};

TEST_F(SettingHardwareAccelerationRow, AnswersDecideTheSwitch)
{
    const int none = ZuvConf::ConfDialogs::kNoAnswer;
    const struct
    {
        const char* name;
        bool works;
        QList<int> answers;
        bool on;
        int tests;
    } cases[] = {
        {"test passes", true, {1, 1}, true, 1},
        {"test fails, Keep Disabled", false, {1, 0}, false, 1},
        {"test fails, Enable Anyway", false, {1, 1}, true, 1},
        {"Skip Test, Cancel", false, {0, 0}, false, 0},
        {"Skip Test, Enable Anyway", false, {0, 1}, true, 0},
        {"first box closed", true, {none}, false, 0},
    };
    for (const auto& c : cases) {
        ConfStorage::instance()->setToDefault(key, false);
        row->loadConf();
        hardware.works = c.works;
        hardware.runs = 0;
        dialogs.answers = c.answers;
        row->checkBox()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !row->isTesting(); }, 10000)) << c.name;
        EXPECT_EQ(stored(), c.on) << c.name;
        EXPECT_EQ(row->checkBox()->isChecked(), c.on) << c.name;
        EXPECT_EQ(hardware.runs, c.tests) << c.name;
    }
    row->checkBox()->click();
    EXPECT_FALSE(stored()) << "switching off needs no test";
}

// However long the driver takes, the settings window goes on: the row says "Testing..." and
// cannot be clicked until the answer is in, and the answer is asked about afterwards.
TEST_F(SettingHardwareAccelerationRow, TheTestRunsBesideTheWindowWhichSaysTestingMeanwhile)
{
    hardware.hold = true;
    hardware.works = true;
    dialogs.answers = {1, 1};
    QWidget window;
    row->setParent(&window);
    window.show();
    row->checkBox()->click();
    EXPECT_TRUE(row->isTesting());
    EXPECT_FALSE(row->checkBox()->isEnabled());
    EXPECT_TRUE(row->statusLabel()->isVisible());
    EXPECT_EQ(row->statusLabel()->text(), QStringLiteral("Testing..."));
    EXPECT_FALSE(row->checkBox()->isChecked()) << "nothing is on before the answer";
    // The window's own events are served while the test holds.
    bool ticked = false;
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticked; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hardware.runs.load() == 1; }, 5000));
    EXPECT_NE(hardware.thread.load(), QThread::currentThread());
    EXPECT_EQ(dialogs.asked.size(), 1) << "only the first question so far";

    hardware.released.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !row->isTesting(); }, 10000));
    EXPECT_TRUE(row->checkBox()->isEnabled());
    EXPECT_FALSE(row->statusLabel()->isVisible());
    EXPECT_EQ(dialogs.asked.size(), 2);
    EXPECT_TRUE(stored());
    EXPECT_TRUE(row->checkBox()->isChecked());
    row->setParent(nullptr);
}

} // namespace
