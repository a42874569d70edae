#include "EditorTestKinds.h"

#include "actions/BtnActionInfoWithConf.h"
#include "configuration/ConfStorage.h"
#include "editor/EditItemOrder.h"
#include "editor/InitMarkEdit.h"
#include "support/LogCapture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

class EditItemMetaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        ConfStorage::instance()->setToDefault(EditItemMeta::kOrderKey, false);
        resetEditItemOrderUpgradeForTest();
    }
    void TearDown() override
    {
        ConfStorage::instance()->setToDefault(EditItemMeta::kOrderKey, false);
        resetEditItemOrderUpgradeForTest();
    }

    static QStringList groupValues()
    {
        QStringList values;
        for (const QJsonValue& group : getEditItemOrderValid()) {
            values.append(group.toObject().value(QStringLiteral("value")).toString());
        }
        return values;
    }
    static QStringList groupList(int index)
    {
        QStringList list;
        for (const QJsonValue& kind :
             getEditItemOrderValid().at(index).toObject().value(QStringLiteral("list")).toArray()) {
            list.append(kind.toString());
        }
        return list;
    }
    // Puts a stored layout in place as loading the configuration file would.
    static void storeOrder(const QJsonObject& order)
    {
        ConfStorage::instance()->set(EditItemMeta::kOrderKey, order);
        resetEditItemOrderUpgradeForTest();
    }
};

} // namespace

TEST_F(EditItemMetaTest, TheThirteenKindsAndTheirRecords)
{
    struct Case
    {
        const char* name;
        const char* title;
        ushort icon;
        int createMode;
        int shortcutId;
        int flagDefault;
        bool recording;
    };
    const Case cases[] = {
        {"Geometry", "Geometry", 0xE60C, 1, 49, 266, false},
        {"BrokenLine", "Broken line", 0xE600, 0, 50, 276, false},
        {"Arrow", "Arrow", 0xE62A, 0, 51, 286, false},
        {"Serial", "Serial", 0xE620, 0, 56, 296, false},
        {"Pencil", "Pencil", 0xE603, 0, 48, 306, false},
        {"Marker", "Highlighter", 0xE612, 1, 52, 316, true},
        {"Mosaic", "Mosaic", 0xE60F, 1, 53, 326, true},
        {"AutoMosaic", "Auto Mosaic", 0xE6A3, 2, 83, 327, true},
        {"Text", "Text", 0xF307, 0, 54, 336, false},
        {"Eraser", "Eraser", 0xE608, 1, 55, 346, false},
        {"HighLight", "Spotlight", 0xE6AE, 1, 71, 522, false},
        {"Watermark", "Watermark", 0xE831, 2, 74, 532, false},
        {"Magnifier", "Magnifier", 0xE848, 1, 77, 542, true},
    };
    QStringList expectedOrder;
    for (const Case& c : cases) {
        expectedOrder.append(QString::fromLatin1(c.name));
        const EditItemMeta* meta = EditItemMeta::get(QString::fromLatin1(c.name));
        ASSERT_NE(meta, nullptr) << c.name;
        EXPECT_STREQ(meta->title, c.title) << c.name;
        EXPECT_EQ(meta->icon.unicode(), c.icon) << c.name;
        EXPECT_EQ(meta->createMode, c.createMode) << c.name;
        EXPECT_EQ(meta->shortcutId, c.shortcutId) << c.name;
        EXPECT_EQ(meta->unavailableWhileRecording, c.recording) << c.name;
        const QString flagKey = EditItemMeta::kFlagKeyPrefix + QString::fromLatin1(c.name);
        EXPECT_EQ(ConfStorage::instance()->get<int>(flagKey), c.flagDefault) << c.name;
    }
    EXPECT_EQ(EditItemMeta::registeredNames().mid(0, 13), expectedOrder);
    const auto& descriptors = EditItemMeta::btnActionInfos();
    ASSERT_GE(descriptors.size(), size_t(13));
    EXPECT_EQ(descriptors[11]->id, QVariant(QStringLiteral("Watermark")));
    EXPECT_EQ(descriptors[11]->shortcutId, 74);
}

TEST_F(EditItemMetaTest, LookupNeverAdds)
{
    const QStringList before = EditItemMeta::registeredNames();
    EXPECT_EQ(EditItemMeta::get(QStringLiteral("Image")), nullptr);
    EXPECT_EQ(EditItemMeta::get(QString()), nullptr);
    EXPECT_EQ(EditItemMeta::registeredNames(), before);
}

TEST_F(EditItemMetaTest, LandedKindsHaveTheirFactories)
{
    const EditItemMeta* geometry = EditItemMeta::get(QStringLiteral("Geometry"));
    ASSERT_NE(geometry, nullptr);
    EXPECT_NE(geometry->create, nullptr);
    EXPECT_NE(geometry->createInRect, nullptr);
    EXPECT_NE(geometry->createByData, nullptr);
    // Its option set makes the item; saved ones come back from their maps.
    const EditItemMeta* autoMosaic = EditItemMeta::get(QStringLiteral("AutoMosaic"));
    ASSERT_NE(autoMosaic, nullptr);
    EXPECT_NE(autoMosaic->createByData, nullptr);
    EXPECT_NE(autoMosaic->createActions, nullptr);
    EXPECT_EQ(autoMosaic->create, nullptr);
    EXPECT_TRUE(autoMosaic->canCreate());
}

TEST_F(EditItemMetaTest, DefaultOrderHasSevenGroups)
{
    EXPECT_EQ(groupValues(), (QStringList{"Geometry", "Pencil", "Arrow", "Text", "Serial", "Mosaic", "Eraser"}));
    EXPECT_EQ(groupList(2), (QStringList{"Arrow", "BrokenLine", "Magnifier"}));
    EXPECT_TRUE(getEditItemOrderRecycle().isEmpty());
}

TEST_F(EditItemMetaTest, ChangingTheShownKindOfAGroup)
{
    struct Case
    {
        const char* name;
        int index;
        const char* value;
        const char* warning;   // null: no warning
        const char* shownIn2;  // what group 3 shows afterwards
        bool stored;
    };
    const Case cases[] = {
        {"member of the group", 2, "Magnifier", nullptr, "Magnifier", true},
        {"already shown", 2, "Arrow", nullptr, "Arrow", false},
        {"not in the group", 0, "Pencil", "Value not found in group list: Pencil", "Arrow", false},
        {"negative index", -1, "Arrow", "Invalid index: -1", "Arrow", false},
        {"index past the groups", 7, "Arrow", "Index out of range: 7 , size: 7", "Arrow", false},
    };
    for (const Case& c : cases) {
        SetUp();
        LogCapture log;
        EditItemMeta::setEditItemBtnActionListValue(c.index, QString::fromLatin1(c.value));
        EXPECT_EQ(groupValues().at(2), QString::fromLatin1(c.shownIn2)) << c.name;
        EXPECT_EQ(!ConfStorage::instance()->isDefault(EditItemMeta::kOrderKey), c.stored) << c.name;
        if (c.warning) {
            EXPECT_TRUE(log.contains(QStringLiteral("[EditItemMeta::setEditItemBtnActionListValue] ") +
                                     QString::fromLatin1(c.warning)))
                << c.name << ": " << log.lines().join('\n').toStdString();
        } else {
            EXPECT_TRUE(log.lines(QtWarningMsg).isEmpty()) << c.name;
        }
    }
}

TEST_F(EditItemMetaTest, StoredOrderLearnsKindsOfALaterVersion)
{
    struct Case
    {
        const char* name;
        const char* stored;
        const char* expectedValid;
    };
    const Case cases[] = {
        {"after its anchor",
         R"({"Vaild":[{"value":"Mosaic","list":["Pencil","Mosaic","Eraser"]}],"Recycle":[]})",
         R"([{"list":["Pencil","Mosaic","AutoMosaic","Eraser"],"value":"Mosaic"}])"},
        {"anchor missing: a group of its own",
         R"({"Vaild":[{"value":"Pencil","list":["Pencil"]}],"Recycle":["Mosaic"]})",
         R"([{"list":["Pencil"],"value":"Pencil"},{"list":["AutoMosaic"],"value":"AutoMosaic"}])"},
        {"recycled stays recycled",
         R"({"Vaild":[{"value":"Mosaic","list":["Mosaic"]}],"Recycle":["AutoMosaic"]})",
         R"([{"list":["Mosaic"],"value":"Mosaic"}])"},
    };
    for (const Case& c : cases) {
        storeOrder(QJsonDocument::fromJson(c.stored).object());
        const QJsonArray valid = getEditItemOrderValid();
        EXPECT_EQ(QJsonDocument(valid).toJson(QJsonDocument::Compact), QByteArray(c.expectedValid)) << c.name;
    }
}

TEST_F(EditItemMetaTest, DamagedStoredOrderGivesNoRepeatsOrStrangers)
{
    // A group without "list", a repeated kind and a name no kind has.
    storeOrder(QJsonDocument::fromJson(
                   R"({"Vaild":[{"value":"Arrow"},{"value":"Pencil","list":["Pencil","Nope","Pencil"]},7],
                       "Recycle":{"x":1}})")
                   .object());
    EXPECT_EQ(EditItemMeta::toolGroups(), (QList<QStringList>{{"Pencil"}, {"AutoMosaic"}}));
}

// An order that names no tool the program has would leave the bar empty and the tool keys dead:
// it reads as the default order, and the log says so once. Tools the user recycled stay recycled.
TEST_F(EditItemMetaTest, AnOrderWithoutAnyKnownToolFallsBackToTheDefault)
{
    const QList<QStringList> defaults = EditItemMeta::toolGroups();
    ASSERT_FALSE(defaults.isEmpty());
    struct Case
    {
        const char* name;
        const char* stored;
        bool fallsBack;
        QList<QStringList> groups; // when it does not fall back
    };
    const Case cases[] = {
        {"only unknown names", R"({"Vaild":[{"value":"Foo","list":["Foo","Bar"]}],"Recycle":["Baz"]})", true, {}},
        {"groups not an array", R"({"Vaild":"not an array"})", true, {}},
        {"no groups, strangers recycled", R"({"Recycle":["Nope"]})", true, {}},
        {"one known among strangers", R"({"Vaild":[{"value":"Foo","list":["Foo","Arrow"]}],"Recycle":[]})", false,
         {{"Arrow"}, {"AutoMosaic"}}},
        {"every tool recycled", R"({"Vaild":[],"Recycle":["Pencil","Arrow"]})", false, {{"AutoMosaic"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        storeOrder(QJsonDocument::fromJson(c.stored).object());
        const QList<QStringList> shown = EditItemMeta::toolGroups();
        EXPECT_EQ(shown, c.fallsBack ? defaults : c.groups);
        EditItemMeta::toolGroups();
        EXPECT_EQ(log.count(QStringLiteral("[effectiveOrder] The stored tool order names no known tool")),
                  c.fallsBack ? 1 : 0);
        if (c.fallsBack) {
            EXPECT_TRUE(getEditItemOrderRecycle().isEmpty());
        }
    }
}
