// The two action-bar button tables, their settings and where the bar puts each button.
#include "ConfigTestSupport.h"

#include "actions/ActionBarButtons.h"
#include "actions/ActionBarLayout.h"
#include "actions/BtnActionInfoWithConf.h"
#include "actions/BuiltInShortcutManage.h"
#include "configuration/ConfStorage.h"
#include "utils/JuxMetaDataClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

struct Row
{
    const char* key;
    ushort icon;
    const char* text;
    int id;
    int area;
    int order;
    int shortcutId;
};

const Row kImageEdit[] = {
    {"ImageEdit.ActBarFlag.Translate", 0xE6BA, "Translate", 1001, 256, 10, -1},
    {"ImageEdit.ActBarFlag.CopyOcr", 0xE9CE, "Detect text and copy", 1002, 256, 20, -1},
    {"ImageEdit.ActBarFlag.OcrTable", 0xE64A, "Table recognition", 1003, 256, 25, -1},
    {"ImageEdit.ActBarFlag.Save", 0xE61D, "Save image", 1004, 256, 30, -1},
    {"ImageEdit.ActBarFlag.QuickSave", 0xE647, "Quick Save", 1005, 256, 40, -1},
    {"ImageEdit.ActBarFlag.CopyClose", 0xE607, "Copy and close", 1006, 256, 50, -1},
};

const Row kScreenShot[] = {
    {"ScreenShot.ActBarFlag.LongShot", 0xE61A, "Long screenshot", 3, 256, 10, 23},
    {"ScreenShot.ActBarFlag.GifShot", 0xE7A6, "Record Screen", 4, 256, 20, 24},
    {"ScreenShot.ActBarFlag.CopyOcr", 0xE9CE, "Detect text and copy", 5, 256, 30, 59},
    {"ScreenShot.ActBarFlag.Translate", 0xE6BA, "Translate", 8, 256, 40, 67},
    {"ScreenShot.ActBarFlag.Pin", 0xE617, "Pin to screen", 2, 256, 50, 16},
    {"ScreenShot.ActBarFlag.Save", 0xE61D, "Save image", 6, 256, 60, 3},
    {"ScreenShot.ActBarFlag.Close", 0xE62E, "Close", 9, 256, 70, 0},
    {"ScreenShot.ActBarFlag.Copy", 0xE607, "Copy and close", 1, 256, 80, 2},
    {"ScreenShot.ActBarFlag.OcrTable", 0xE64A, "Table recognition", 10, 512, 30, 70},
    {"ScreenShot.ActBarFlag.QuickSave", 0xE647, "Quick save", 7, 512, 40, 4},
    {"ScreenShot.ActBarFlag.LatexRecognition", 0xE6A8, "LaTeX recognition", 11, 512, 50, 76},
    {"ScreenShot.ActBarFlag.WinRoi", 0xE661, "Window Pin", 12, 512, 60, 80},
    {"ScreenShot.ActBarFlag.Print", 0xE666, "Print", 13, 768, 10, 73},
    {"ScreenShot.ActBarFlag.ImageEdit", 0xE69F, "Edit", 17, 768, 20, -1},
};

void expectTable(const BtnActionInfoWithConf* buttons, const Row* rows, int count)
{
    for (int i = 0; i < count; ++i) {
        const BtnActionInfoWithConf& b = buttons[i];
        const Row& r = rows[i];
        EXPECT_EQ(b.configKey, QLatin1String(r.key)) << i;
        EXPECT_EQ(b.icon.unicode(), r.icon) << r.key;
        EXPECT_STREQ(b.text, r.text) << r.key;
        EXPECT_EQ(b.id.toInt(), r.id) << r.key;
        EXPECT_EQ(b.flags, r.area | r.order) << r.key;
        EXPECT_EQ(b.shortcutId, r.shortcutId) << r.key;
        EXPECT_TRUE(b.shortcutClass.isEmpty()) << r.key;
    }
}

QStringList texts(const QList<BtnActionInfo*>& list)
{
    QStringList out;
    for (const BtnActionInfo* b : list) {
        out << QLatin1String(b->text);
    }
    return out;
}

// The registered screenshot table: outside mainland China, Translate waits in the panel.
bool translateInPanel()
{
    ensureSchemaRegistered();
    return JuxMetaDataClass::instance()->region() == JuxMetaDataClass::International;
}

QList<BtnActionInfo*> screenShotList()
{
    QList<BtnActionInfo*> list;
    for (int i = 0; i < ActionBarButtons::kScreenShotCount; ++i) {
        list << &ActionBarButtons::screenShotButtons()[i];
    }
    return list;
}

TEST(ActionBarButtons, TablesHoldEveryButtonInOrder)
{
    ASSERT_EQ(ActionBarButtons::kImageEditCount, 6);
    ASSERT_EQ(ActionBarButtons::kScreenShotCount, 14);
    expectTable(ActionBarButtons::imageEditButtons(), kImageEdit, 6);
    Row screenShot[14];
    std::copy(std::begin(kScreenShot), std::end(kScreenShot), screenShot);
    if (translateInPanel()) {
        screenShot[3].area = 512;
        screenShot[3].order = 20;
    }
    expectTable(ActionBarButtons::screenShotButtons(), screenShot, 14);
}

TEST(ActionBarButtons, ImageEditRegistrationMakesTheFlagsSettings)
{
    ensureSchemaRegistered();
    ConfStorage* store = ConfStorage::instance();
    const QList<BtnActionInfo*> list = ActionBarButtons::registerImageEditButtons();
    ASSERT_EQ(list.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QString key = QLatin1String(kImageEdit[i].key);
        ASSERT_TRUE(store->contains(key)) << kImageEdit[i].key;
        EXPECT_EQ(store->getConfValue(key).type, ConfValue::TyInt32);
        EXPECT_EQ(store->get<int>(key), kImageEdit[i].area | kImageEdit[i].order);
    }
    // A stored change reaches the record the bar reads.
    const QString save = QStringLiteral("ImageEdit.ActBarFlag.Save");
    store->set(save, 512 | 5);
    EXPECT_EQ(list[3]->flags, 512 | 5);
    EXPECT_EQ(ActionBarLayout::arrange(list).panel, QList<BtnActionInfo*>{list[3]});
    store->setToDefault(save, false);
    EXPECT_EQ(list[3]->flags, 256 | 30);
}

TEST(ActionBarButtons, DefaultWithAreaKeepsTheHighBits)
{
    ensureSchemaRegistered();
    // The store keeps the record's address for the rest of the process.
    static BtnActionInfoWithConf button("Test.ActBarFlag.Kept", 0xE600, 1, 256, 10, "Kept", -1);
    button.flags |= BtnActionInfo::kPanelButtonFlag | 0x40000;
    button.registerConfWithDefault(512, 0x1FF);
    EXPECT_EQ(button.flags, BtnActionInfo::kPanelButtonFlag | 0x40000 | 512 | 0xFF);
    EXPECT_EQ(ConfStorage::instance()->get<int>(QStringLiteral("Test.ActBarFlag.Kept")), button.flags);
}

TEST(ActionBarButtons, ToolTipKeyComesFromTheBuiltInShortcut)
{
    ensureSchemaRegistered();
    const BtnActionInfoWithConf& pin = ActionBarButtons::screenShotButtons()[4];
    EXPECT_EQ(pin.keySequence(), BuiltInShortcutManage::instance()->getShortcut(16));
    EXPECT_FALSE(pin.keySequence().isEmpty());
    EXPECT_TRUE(ActionBarButtons::screenShotButtons()[13].keySequence().isEmpty());
}

TEST(ActionBarLayout, DefaultScreenShotBar)
{
    const bool inPanel = translateInPanel();
    const ActionBarLayout layout = ActionBarLayout::arrange(screenShotList());
    QStringList bar{"Long screenshot", "Record Screen", "Detect text and copy", "Pin to screen", "Save image",
                    "Close",           "Copy and close"};
    QStringList panel{"Table recognition", "Quick save", "LaTeX recognition", "Window Pin"};
    if (inPanel) {
        panel.prepend(QStringLiteral("Translate"));
    } else {
        bar.insert(3, QStringLiteral("Translate"));
    }
    EXPECT_EQ(texts(layout.bar), bar);
    EXPECT_EQ(texts(layout.panel), panel);
    EXPECT_EQ(texts(layout.hidden), QStringList({"Print", "Edit"}));
    EXPECT_EQ(layout.panelButton, layout.panel.first());
}

TEST(ActionBarLayout, AreasOrdersAndThePanelButton)
{
    struct Case
    {
        const char* name;
        QList<int> flags;
        QList<int> bar;   // indexes, in bar order
        QList<int> panel; // indexes, in panel order
        int panelButton;  // index, -1 for none
    };
    const int P = BtnActionInfo::kPanelButtonFlag;
    const Case cases[] = {
        {"unknown areas go to the bar", {0, 256 | 5, 0x300 | 1, 0x1200 | 2}, {0, 3, 1}, {}, -1},
        {"panel sorted by order", {512 | 9, 512 | 3, 512 | 6}, {}, {1, 2, 0}, 1},
        {"marked button stands for the panel", {512 | 1, 512 | 2 | P, 512 | 3}, {}, {0, 1, 2}, 1},
        {"last marked wins", {512 | 1 | P, 512 | 2, 512 | 3 | P}, {}, {0, 1, 2}, 2},
        {"mark outside the panel is ignored", {256 | 1 | P, 512 | 2}, {0}, {1}, 1},
    };
    for (const Case& c : cases) {
        std::vector<BtnActionInfo> buttons(c.flags.size());
        QList<BtnActionInfo*> list;
        for (int i = 0; i < c.flags.size(); ++i) {
            buttons[i].flags = c.flags[i];
            list << &buttons[i];
        }
        const ActionBarLayout layout = ActionBarLayout::arrange(list);
        QList<int> bar, panel;
        for (BtnActionInfo* b : layout.bar) {
            bar << list.indexOf(b);
        }
        for (BtnActionInfo* b : layout.panel) {
            panel << list.indexOf(b);
        }
        EXPECT_EQ(bar, c.bar) << c.name;
        EXPECT_EQ(panel, c.panel) << c.name;
        EXPECT_EQ(layout.panelButton ? list.indexOf(layout.panelButton) : -1, c.panelButton) << c.name;
    }
}

} // namespace
