// The entries of "VelmoConfig.json": how each value type, scope and state is written, and that
// a second store reading the file gets the same state back.
#include "configuration/ConfStorage.h"

#include "support/LogCapture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeySequence>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using velmo::test::LogCapture;

namespace {

const QString kKey = QStringLiteral("Sec.key");

QJsonObject readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

// What a row leaves in a store: the variables it bound (kept alive) and a check that the store
// holds the state the row wrote.
struct Fixture
{
    std::shared_ptr<void> keepAlive;
    std::function<bool()> holdsWrittenState;
};

struct FormCase
{
    const char* name;
    QString member;       // member name in the file
    QJsonValue value;     // "v"; undefined: the entry has no "v"
    bool removal = false; // a tombstone {"d": ...}
    bool inSync = true;   // also in the synchronisation dump
    // Registers the row's key in the store; with `change` also makes the change to be written.
    std::function<Fixture(ConfStorage& store, bool change)> setUp;
};

template <class T> FormCase valueCase(const char* name, T initial, T written, QJsonValue form)
{
    FormCase c{name, kKey, form, false, true, {}};
    c.setUp = [initial, written](ConfStorage& store, bool change) {
        auto var = std::make_shared<T>(initial);
        store.registerConf(kKey, var.get());
        if (change) {
            store.set<T>(kKey, written);
        }
        return Fixture{var, [var, written, &store] { return *var == written && !store.isDefault(kKey); }};
    };
    return c;
}

FormCase scopedCase(const char* name, int flag, QString member, bool inSync)
{
    FormCase c{name, member, 7, false, true, {}};
    c.inSync = inSync;
    c.setUp = [flag](ConfStorage& store, bool change) {
        auto var = std::make_shared<int>(1);
        store.registerConf(kKey, var.get());
        store.setFlag(kKey, flag, true);
        if (change) {
            store.set(kKey, 7);
        }
        return Fixture{var, [var] { return *var == 7; }};
    };
    return c;
}

FormCase resetCase()
{
    FormCase c{"ResetEntry", kKey, QJsonValue(QJsonValue::Undefined), false, true, {}};
    c.setUp = [](ConfStorage& store, bool change) {
        auto var = std::make_shared<int>(5);
        store.registerConf(kKey, var.get());
        if (change) {
            store.set(kKey, 7);
            store.setToDefault(kKey, true);
        }
        return Fixture{var, [var, &store] {
                           return *var == 5 && store.isDefault(kKey) &&
                                  !store.confMeta(kKey)->changeTime.isNull();
                       }};
    };
    return c;
}

FormCase tombstoneCase()
{
    const QString key = QStringLiteral("Grp.a");
    FormCase c{"Tombstone", key, QJsonValue(QJsonValue::Undefined), false, true, {}};
    c.removal = true;
    c.setUp = [key](ConfStorage& store, bool change) {
        auto objects = std::make_shared<std::map<QString, QJsonObject>>();
        ConfStorage::DynamicConfClass group;
        group.keyPrefix = QStringLiteral("Grp.");
        group.createFunc = [objects, &store](const QString& k, const QJsonValue& v) {
            (*objects)[k] = v.toObject();
            store.registerConf(k, &(*objects)[k]);
        };
        group.removeFunc = [objects](const QString& k) { objects->erase(k); };
        store.registerDynamicConfClass(group);
        store.addDynamicConfPreset(key, QJsonObject{{QStringLiteral("n"), 1}});
        if (change) {
            store.loadLocalConfFile(); // no file yet: creates the preset key
            store.removeDynamicConf(key);
        }
        return Fixture{objects, [key, &store, objects] {
                           return !store.contains(key) && objects->empty() &&
                                  store.removedDynamicConfTime(key).isValid();
                       }};
    };
    return c;
}

QFont sampleFont()
{
    QFont font(QStringLiteral("DejaVu Sans"), 13);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

std::vector<FormCase> formCases()
{
    const QJsonObject object{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QJsonArray{true}}};
    const QJsonArray array{1, QStringLiteral("x"), QJsonValue(QJsonValue::Null)};
    return {
        valueCase<QColor>("ColorOpaque", Qt::blue, QColor(255, 0, 0), QStringLiteral("ffff0000")),
        valueCase<QColor>("ColorTranslucent", Qt::blue, QColor(0x12, 0x34, 0x56, 0x80),
                          QStringLiteral("80123456")),
        valueCase<QColor>("ColorTransparentBlack", Qt::blue, QColor(0, 0, 0, 0), QStringLiteral("0")),
        valueCase<QColor>("ColorInvalid", Qt::blue, QColor(), QStringLiteral("None")),
        valueCase<int>("Int", 1, -42, -42),
        valueCase<double>("Double", 1.0, 0.1, 0.1),
        valueCase<bool>("Bool", false, true, true),
        valueCase<QString>("String", QStringLiteral("a"), QStringLiteral("h\u00e9llo \"q\""),
                           QStringLiteral("h\u00e9llo \"q\"")),
        valueCase<QFont>("Font", QFont(), sampleFont(), sampleFont().toString()),
        valueCase<QKeySequence>("KeySequence", QKeySequence(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
                                QStringLiteral("Ctrl+Shift+A")),
        valueCase<QKeySequence>("KeySequenceTwoChords", QKeySequence(),
                                QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_C),
                                QStringLiteral("Ctrl+K, Ctrl+C")),
        valueCase<QKeySequence>("KeyControlAlone", QKeySequence(), QKeySequence(Qt::Key_Control),
                                QStringLiteral("Control")),
        valueCase<QKeySequence>("KeyMetaAlone", QKeySequence(), QKeySequence(Qt::Key_Meta),
                                QStringLiteral("Meta")),
        valueCase<QJsonObject>("JsonObject", QJsonObject(), object, object),
        valueCase<QJsonArray>("JsonArray", QJsonArray(), array, array),
        valueCase<QStringList>("StringList", QStringList(), QStringList{"a", "", "c"},
                               QJsonArray{QStringLiteral("a"), QString(), QStringLiteral("c")}),
        scopedCase("PerSystemKey", ConfStorage::FlagSystemIndependent, kKey + QStringLiteral("#s.win"), true),
        scopedCase("MachineLocalKey", ConfStorage::FlagSystemLocal, kKey, false),
        resetCase(),
        tombstoneCase(),
    };
}

class FileForm : public ::testing::TestWithParam<FormCase>
{
protected:
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("VelmoConfig.json")); }
};

} // namespace

TEST_P(FileForm, WrittenAndReadBack)
{
    const FormCase& c = GetParam();
    ASSERT_TRUE(dir.isValid());
    LogCapture log;

    ConfStorage writer;
    writer.setLocalSaveFile(file());
    const Fixture written = c.setUp(writer, true);
    writer.saveToLocalConfFile();
    EXPECT_FALSE(writer.isDirty());

    const QJsonObject conf = readObject(file());
    ASSERT_EQ(conf.keys(), QStringList{c.member});
    const QJsonObject entry = conf.value(c.member).toObject();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (c.removal) {
        EXPECT_EQ(entry.keys(), QStringList{QStringLiteral("d")});
        EXPECT_NEAR(entry.value(QStringLiteral("d")).toDouble(), now, 5);
    } else {
        EXPECT_NEAR(entry.value(QStringLiteral("t")).toDouble(), now, 5);
        EXPECT_EQ(entry.value(QStringLiteral("v")), c.value);
        EXPECT_EQ(entry.contains(QStringLiteral("v")), !c.value.isUndefined());
    }
    EXPECT_EQ(writer.dumpConf(ConfStorage::DumpSync).contains(c.member), c.inSync);

    ConfStorage reader;
    reader.setLocalSaveFile(file());
    const Fixture read = c.setUp(reader, false);
    reader.loadLocalConfFile();
    EXPECT_TRUE(read.holdsWrittenState());
    EXPECT_FALSE(reader.isDirty());
    EXPECT_TRUE(log.lines(QtWarningMsg).isEmpty()) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.lines(QtCriticalMsg).isEmpty()) << log.lines().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllForms, FileForm, ::testing::ValuesIn(formCases()),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name; });

// Values the program never writes itself, as a user's hand-edited file or an older version may
// hold them: each type's reading rule, and what a bound key refuses.
namespace {

struct ReadCase
{
    const char* name;
    QJsonValue json;
    std::function<ConfValue(std::shared_ptr<void>*)> makeBound; // cell bound to a fresh variable
    std::function<bool(const ConfValue&)> check;
    bool accepted = true;
};

template <class T>
ReadCase readCase(const char* name, QJsonValue json, T initial, T expected, bool accepted = true)
{
    ReadCase c{name, json, {}, {}, true};
    c.makeBound = [initial](std::shared_ptr<void>* keep) {
        auto var = std::make_shared<T>(initial);
        *keep = var;
        return ConfValue::bound(var.get());
    };
    c.check = [expected](const ConfValue& cell) { return cell.get<T>() == expected; };
    c.accepted = accepted;
    return c;
}

std::vector<ReadCase> readCases()
{
    const QString s = QStringLiteral("s");
    return {
        readCase<QColor>("ColorNone", QStringLiteral("None"), Qt::red, QColor()),
        readCase<QColor>("ColorNotHex", QStringLiteral("zz"), Qt::red, QColor::fromRgba(0)),
        readCase<QColor>("ColorWithAlpha", QStringLiteral("80ff0000"), Qt::blue, QColor(255, 0, 0, 128)),
        readCase<int>("IntNotWhole", 2.5, 9, 0),
        readCase<int>("IntOutOfRange", 3e10, 9, 0),
        readCase<double>("Double", 1e-3, 9.0, 1e-3),
        readCase<QKeySequence>("KeyControlName", QStringLiteral("Control"), QKeySequence(),
                               QKeySequence(Qt::Key_Control)),
        readCase<QKeySequence>("KeyPortable", QStringLiteral("Ctrl+C"), QKeySequence(),
                               QKeySequence(Qt::CTRL | Qt::Key_C)),
        readCase<QStringList>("ListWithNonStrings", QJsonArray{1, s}, QStringList{"old"},
                              QStringList{"", "s"}),
        // A bound key keeps its variable and its value when the file holds null or another kind.
        readCase<int>("BoundIntNull", QJsonValue(QJsonValue::Null), 9, 9, false),
        readCase<QString>("BoundStringNull", QJsonValue(QJsonValue::Null), s, s, false),
        readCase<int>("BoundIntGivenText", QStringLiteral("5"), 9, 9, false),
        readCase<bool>("BoundBoolGivenNumber", 1, true, true, false),
        readCase<QJsonObject>("BoundObjectGivenArray", QJsonArray{1}, QJsonObject{{s, 1}},
                              QJsonObject{{s, 1}}, false),
        readCase<QStringList>("BoundListGivenText", s, QStringList{"old"}, QStringList{"old"}, false),
        readCase<QColor>("BoundColorGivenNumber", 5, Qt::red, QColor(Qt::red), false),
    };
}

class ReadForm : public ::testing::TestWithParam<ReadCase>
{
};

} // namespace

TEST_P(ReadForm, BoundCell)
{
    const ReadCase& c = GetParam();
    std::shared_ptr<void> keep;
    ConfValue cell = c.makeBound(&keep);
    EXPECT_EQ(cell.loadFromJsonValue(c.json), c.accepted);
    EXPECT_TRUE(cell.pointerBound);
    EXPECT_TRUE(c.check(cell));
}

INSTANTIATE_TEST_SUITE_P(Values, ReadForm, ::testing::ValuesIn(readCases()),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(ReadFormUnbound, NullEmptiesAnUnboundCell)
{
    ConfValue cell = ConfValue::unbound(5);
    EXPECT_TRUE(cell.loadFromJsonValue(QJsonValue(QJsonValue::Null)));
    EXPECT_EQ(cell.type, ConfValue::TyNone);
    EXPECT_FALSE(cell.value.isValid());
    EXPECT_TRUE(cell.toJsonValue().isNull());
}

// Key names Qt does not know read as nothing rather than as keys that would be written as empty text.
TEST(ReadFormKeys, UnknownKeyNamesAreDropped)
{
    const struct
    {
        const char* text;
        const char* read;
    } cases[] = {{"Ctrl+Alt+P, Shift+F0", "Ctrl+Alt+P"}, {"Shift+F0", ""}, {"Ctrl+Q", "Ctrl+Q"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ConfStorage store;
        QKeySequence keys(QStringLiteral("Ctrl+K"));
        store.registerConf(kKey, &keys);
        store.loadConf(QJsonObject{{kKey, QJsonObject{{QStringLiteral("v"), QString::fromUtf8(c.text)}}}},
                       ConfStorage::LoadImport);
        EXPECT_EQ(keys.toString(QKeySequence::PortableText), QString::fromUtf8(c.read));
    }
}
