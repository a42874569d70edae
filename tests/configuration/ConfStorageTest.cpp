// The store in memory: binding, writes, defaults, flags and callbacks.
#include "configuration/ConfStorage.h"

#include "support/LogCapture.h"

#include <QMetaType>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

class Store : public ::testing::Test
{
protected:
    // Records every callback call as "key=value".
    void watch(const QString& key)
    {
        store.setConfChangedCallback(key, [this](const QString& k, const ConfValue* v) {
            calls << k + QLatin1Char('=') + v->toJsonValue().toVariant().toString();
        });
    }

    ConfStorage store;
    QStringList calls;
    LogCapture log;
};

} // namespace

TEST(ConfValueTypes, PointerMetaTypesHaveTheirNames)
{
    const char* names[] = {"TyQColorPtr",     "TyInt32Ptr",      "TyQrealPtr",        "TyBoolPtr",
                           "TyQStringPtr",    "TyQFontPtr",      "TyQKeySequencePtr", "TyQJsonObjectPtr",
                           "TyQJsonArrayPtr", "TyQStringListPtr"};
    for (int tag = ConfValue::TyQColor; tag <= ConfValue::TyQStringList; ++tag) {
        const int id = ConfValue::pointerMetaTypeId(static_cast<ConfValue::ConfValueType>(tag));
        EXPECT_STREQ(QMetaType::typeName(id), names[tag - 1]);
        EXPECT_EQ(QMetaType::sizeOf(id), int(sizeof(void*)));
    }
    EXPECT_EQ(ConfValue::pointerMetaTypeId(ConfValue::TyNone), 0);
}

TEST_F(Store, FirstRegistrationWins)
{
    int first = 1;
    int second = 2;
    store.registerConf(QStringLiteral("A.b"), &first);
    store.registerConf(QStringLiteral("A.b"), &second);
    store.set(QStringLiteral("A.b"), 10);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 2);
}

TEST_F(Store, DefaultIsTheValueAtRegistration)
{
    int var = 5;
    store.registerConf(QStringLiteral("A.b"), &var);
    watch(QStringLiteral("A.b"));
    EXPECT_TRUE(store.isDefault(QStringLiteral("A.b")));
    EXPECT_TRUE(store.confMeta(QStringLiteral("A.b"))->changeTime.isNull());

    store.set(QStringLiteral("A.b"), 7);
    EXPECT_EQ(var, 7);
    EXPECT_FALSE(store.isDefault(QStringLiteral("A.b")));
    EXPECT_TRUE(store.isDirty());

    store.setToDefault(QStringLiteral("A.b"), true);
    EXPECT_EQ(var, 5);
    EXPECT_TRUE(store.isDefault(QStringLiteral("A.b")));
    EXPECT_FALSE(store.confMeta(QStringLiteral("A.b"))->changeTime.isNull());
    EXPECT_EQ(calls, (QStringList{"A.b=7", "A.b=5"}));
}

TEST_F(Store, ResetOfADefaultKeyChangesNothing)
{
    int var = 5;
    store.registerConf(QStringLiteral("A.b"), &var);
    watch(QStringLiteral("A.b"));
    store.setToDefault(QStringLiteral("A.b"), true);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(store.isDirty());
    EXPECT_TRUE(store.confMeta(QStringLiteral("A.b"))->changeTime.isNull());
}

TEST_F(Store, WritingTheSameValueIsStillAChange)
{
    int var = 5;
    store.registerConf(QStringLiteral("A.b"), &var);
    watch(QStringLiteral("A.b"));
    store.set(QStringLiteral("A.b"), 5);
    EXPECT_FALSE(store.isDefault(QStringLiteral("A.b")));
    EXPECT_TRUE(store.isEqualToDefault(QStringLiteral("A.b")));
    EXPECT_EQ(calls, QStringList{"A.b=5"});
}

TEST_F(Store, WrongTypeWriteLeavesTheValueButCountsAsAWrite)
{
    QString var = QStringLiteral("text");
    store.registerConf(QStringLiteral("A.s"), &var);
    watch(QStringLiteral("A.s"));
    store.set(QStringLiteral("A.s"), 3);
    EXPECT_EQ(var, QStringLiteral("text"));
    EXPECT_TRUE(log.contains(QStringLiteral("ConfValue::get() type mismatch")));
    EXPECT_FALSE(store.isDefault(QStringLiteral("A.s")));
    EXPECT_EQ(calls, QStringList{"A.s=text"});
}

TEST_F(Store, WrongTypeReadGivesTheTypesDefault)
{
    QString var = QStringLiteral("text");
    store.registerConf(QStringLiteral("A.s"), &var);
    EXPECT_EQ(store.get<int>(QStringLiteral("A.s")), 0);
    EXPECT_EQ(log.count(QStringLiteral("ConfValue::get() type mismatch")), 1);
}

TEST_F(Store, UnregisteredKeys)
{
    store.set(QStringLiteral("No.key"), 1);
    EXPECT_TRUE(log.lines(QtWarningMsg)
                    .join('\n')
                    .contains(QStringLiteral("ConfStorage::set key not found: No.key")));
    EXPECT_FALSE(store.isDirty());
    EXPECT_FALSE(store.contains(QStringLiteral("No.key")));

    EXPECT_EQ(store.get<QString>(QStringLiteral("No.key")), QString());
    EXPECT_TRUE(log.lines(QtCriticalMsg)
                    .join('\n')
                    .contains(QStringLiteral("ConfStorage::get key not found: No.key")));

    store.setToDefault(QStringLiteral("No.key"), true);
    EXPECT_EQ(
        log.lines(QtCriticalMsg).filter(QStringLiteral("ConfStorage::set key not found: No.key")).size(), 1);
}

TEST_F(Store, GetConfValueInsertsAnEmptyCell)
{
    EXPECT_EQ(store.getConfValue(QStringLiteral("X.y")).type, ConfValue::TyNone);
    EXPECT_TRUE(store.contains(QStringLiteral("X.y")));
    store.set(QStringLiteral("X.y"), QStringLiteral("v"));
    EXPECT_TRUE(log.contains(QStringLiteral("ConfValue::get() type mismatch")));
}

TEST_F(Store, DefaultTestsWithoutARecord)
{
    EXPECT_TRUE(store.isDefault(QStringLiteral("None.at.all")));
    EXPECT_TRUE(store.isEqualToDefault(QStringLiteral("None.at.all")));
}

TEST_F(Store, FlagsSetBeforeRegistrationAreLost)
{
    int var = 0;
    store.setFlag(QStringLiteral("A.b"), ConfStorage::FlagSystemLocal, true);
    store.registerConf(QStringLiteral("A.b"), &var);
    EXPECT_EQ(store.confMeta(QStringLiteral("A.b"))->flags, ConfStorage::FlagDefault);

    store.setFlag(QStringLiteral("A.b"), ConfStorage::FlagSystemLocal | ConfStorage::FlagSystemIndependent,
                  true);
    store.setFlag(QStringLiteral("A.b"), ConfStorage::FlagSystemIndependent, false);
    EXPECT_EQ(store.confMeta(QStringLiteral("A.b"))->flags,
              ConfStorage::FlagDefault | ConfStorage::FlagSystemLocal);
}

TEST_F(Store, CallbackOfAnUnregisteredKeyIsIgnored)
{
    watch(QStringLiteral("A.b"));
    int var = 0;
    store.registerConf(QStringLiteral("A.b"), &var);
    store.set(QStringLiteral("A.b"), 1);
    EXPECT_TRUE(calls.isEmpty());
}

TEST(ConfValueCompare, ValuesOfEachKind)
{
    const auto list = [](QStringList l) { return ConfValue::unbound(l); };
    EXPECT_EQ(list({"a", "b"}), list({"a", "b"}));
    EXPECT_NE(list({"a", "b"}), list({"b", "a"}));
    EXPECT_EQ(ConfValue::unbound(0.1), ConfValue::unbound(0.1));
    EXPECT_NE(ConfValue::unbound(0.1), ConfValue::unbound(0.1 + 1e-15));
    EXPECT_NE(ConfValue::unbound(1), ConfValue::unbound(1.0));
    EXPECT_EQ(ConfValue::unbound(QColor(1, 2, 3)), ConfValue::unbound(QColor(1, 2, 3)));

    // A bound cell compares by its variable's content.
    QJsonObject obj{{QStringLiteral("k"), 1}};
    EXPECT_EQ(ConfValue::bound(&obj), ConfValue::unbound(QJsonObject{{QStringLiteral("k"), 1}}));

    LogCapture log;
    EXPECT_FALSE(ConfValue() == ConfValue());
    EXPECT_TRUE(log.contains(QStringLiteral("restoreDefault: unknow type: 0")));
}

TEST(ConfValueCopy, CopyIntoABoundCellWritesTheVariable)
{
    QFont font;
    ConfValue cell = ConfValue::bound(&font);
    QFont other(QStringLiteral("DejaVu Serif"), 21);
    cell.set(ConfValue::unbound(other));
    EXPECT_EQ(font, other);

    LogCapture log;
    cell.set(ConfValue::unbound(3));
    EXPECT_TRUE(log.contains(QStringLiteral("ConfValue::set() type mismatch")));
    EXPECT_EQ(font, other);
}
