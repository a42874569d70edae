// Items: their keys, classes, sub-items and the value operations they pass to the store.
#include "configuration/ConfItem.h"
#include "configuration/ConfigItemWidget.h"

#include "support/TestEnvironment.h"

#include <QJsonObject>
#include <gtest/gtest.h>

#include <deque>

using ZuvConf::ConfItem;

namespace {

ConfItem named(const QString& major, const QString& second, const QString& third = QString(),
               const QString& fullName = QString())
{
    return ConfItem(ConfValue::TyInt32, major, second, third, fullName, nullptr, {}, {});
}

// Variables bound in the process-wide store live as long as it does, like the program's own.
int& lastingInt(int initial)
{
    static std::deque<int> vars;
    vars.push_back(initial);
    return vars.back();
}

// A row that counts how often it was asked to show the stored value.
class CountingRow : public ZuvConf::ConfigItemWidget
{
public:
    using ConfigItemWidget::ConfigItemWidget;
    void loadConf() override { ++loads; }
    int loads = 0;
};

} // namespace

TEST(ConfItemNames, KeyFromNamesOrFullName)
{
    EXPECT_EQ(named("Pin", "Window").getFullName(), QStringLiteral("Pin.Window"));
    EXPECT_EQ(named("Pin", "Window", "Opacity").getFullName(), QStringLiteral("Pin.Window.Opacity"));
    EXPECT_EQ(named("Pin", "Window", "Opacity", "Other.key").getFullName(), QStringLiteral("Other.key"));
}

TEST(ConfItemNames, SameClass)
{
    struct Case
    {
        ConfItem a, b;
        bool same;
    };
    const Case cases[] = {
        {named("A", "B"), named("A", "C"), true},       {named("A", "B", "x"), named("A", "B", "y"), true},
        {named("A", "B", "x"), named("A", "B"), false}, {named("A", "B", "x"), named("A", "C", "x"), false},
        {named("A", "B"), named("Z", "B"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.isSameClass(c.b), c.same)
            << c.a.getFullName().toStdString() << " / " << c.b.getFullName().toStdString();
    }
}

TEST(ConfItemNames, DescriptionTextPrefersTheFunction)
{
    ConfItem plain(ConfValue::TyBool, "A", "B", {}, {}, "Show tips", {}, {});
    EXPECT_EQ(plain.descText(), QStringLiteral("Show tips"));
    ConfItem computed(ConfValue::TyBool, "A", "B", {}, {}, "Show tips",
                      [] { return QStringLiteral("Computed"); }, {});
    EXPECT_EQ(computed.descText(), QStringLiteral("Computed"));
}

TEST(ConfItemSubItems, MissingSubItemIsInserted)
{
    ConfItem item = named("Sub", "Item");
    EXPECT_FALSE(item.hasSubConfItem(QStringLiteral("x")));
    ConfItem* sub = item.getSubConfItem(QStringLiteral("x"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->type(), ConfValue::TyNone);
    EXPECT_TRUE(item.hasSubConfItem(QStringLiteral("x")));
    EXPECT_EQ(item.getSubConfItem(QStringLiteral("x")), sub);
}

class ConfItemValues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saves of the process-wide store go to the test's private home.
        store->setLocalSaveFile(velmo::test::TestEnvironment::home() + QStringLiteral("/VelmoConfig.json"));
        // Keys unique to the test: the items work on the process-wide store.
        const QString major =
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        item = ConfItem(ConfValue::TyInt32, major, QStringLiteral("main"), {}, {}, nullptr, {}, {});
        *item.getSubConfItem(QStringLiteral("s")) =
            ConfItem(ConfValue::TyInt32, major, QStringLiteral("sub"), {}, {}, nullptr, {}, {});
        store->registerConf(item.getFullName(), &mainValue);
        store->registerConf(item.getSubConfItem(QStringLiteral("s"))->getFullName(), &subValue);
    }

    ConfStorage* store = ConfStorage::instance();
    ConfItem item;
    int& mainValue = lastingInt(1);
    int& subValue = lastingInt(2);
};

TEST_F(ConfItemValues, DefaultOnlyWhenEverySubItemIs)
{
    EXPECT_TRUE(item.isDefaultValue());
    store->set(item.getSubConfItem(QStringLiteral("s"))->getFullName(), 5);
    EXPECT_FALSE(item.isDefaultValue());
}

TEST_F(ConfItemValues, LoadFromJsonWithValueAndSubConf)
{
    item.loadFromJsonValue(QJsonObject{
        {QStringLiteral("value"), 3},
        {QStringLiteral("subConf"), QJsonObject{{QStringLiteral("s"), 4}, {QStringLiteral("none"), 9}}}});
    EXPECT_EQ(mainValue, 3);
    EXPECT_EQ(subValue, 4);
    EXPECT_EQ(item.getValue<int>(), 3);
    EXPECT_EQ(item.toJsonValue(), QJsonValue(3));
    EXPECT_FALSE(item.hasSubConfItem(QStringLiteral("none")));
    const ConfMeta* meta = store->confMeta(item.getFullName());
    EXPECT_NEAR(meta->changeTime.toSecsSinceEpoch(), QDateTime::currentSecsSinceEpoch(), 5);
    EXPECT_TRUE(store->isDirty());
}

TEST_F(ConfItemValues, RestoreDefaultResetsSubItemsAndRefreshesTheRow)
{
    store->set(item.getFullName(), 8);
    store->set(item.getSubConfItem(QStringLiteral("s"))->getFullName(), 9);
    CountingRow* row = new CountingRow(&item, nullptr);
    EXPECT_EQ(item.widget, row);

    item.restoreDefault();
    EXPECT_EQ(mainValue, 1);
    EXPECT_EQ(subValue, 2);
    EXPECT_TRUE(item.isDefaultValue());
    EXPECT_EQ(row->loads, 1);

    delete row;
    EXPECT_EQ(item.widget, nullptr);
}

TEST_F(ConfItemValues, FlagsReachSubItems)
{
    item.setFlagSystemIndependent();
    item.setFlagSystemLocal();
    for (const QString& key : {item.getFullName(), item.getSubConfItem(QStringLiteral("s"))->getFullName()}) {
        EXPECT_EQ(store->confMeta(key)->flags &
                      (ConfStorage::FlagSystemIndependent | ConfStorage::FlagSystemLocal),
                  ConfStorage::FlagSystemIndependent | ConfStorage::FlagSystemLocal);
    }
}

TEST_F(ConfItemValues, CallbackGoesToTheKey)
{
    int seen = 0;
    item.setConfChangedCallback([&](const QString&, const ConfValue* v) { seen = v->get<int>(); });
    store->set(item.getFullName(), 6);
    EXPECT_EQ(seen, 6);
}
