// The manager: builders, classes, the older settings file, restore-all, and the language,
// start-at-log-on and window hooks.
#include "configuration/ZuvConfManage.h"
#include "configuration/ConfDefWidgetBool.h"
#include "configuration/ConfEditorFactory.h"
#include "configuration/ConfLanguageInstaller.h"
#include "configuration/ConfWindowHost.h"
#include "configuration/ConfigItemWidget.h"
#include "configuration/ConfigurationWindow.h"

#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include "ConfTestSupport.h"

#include <gtest/gtest.h>

#include <deque>

using namespace ZuvConf;
using velmo::test::LogCapture;

namespace {

using conftest::lasting;

class TestRow : public ConfigItemWidget
{
public:
    TestRow(ConfItem* item, QString kind) : ConfigItemWidget(item, nullptr), kind(std::move(kind)) {}
    void loadConf() override { ++loads; }
    QString kind;
    int loads = 0;
};

QString joined(const QList<const char*>& texts)
{
    QStringList list;
    for (const char* t : texts) {
        list << QString::fromLatin1(t);
    }
    return list.join('|');
}

QString joined(const QList<int>& values)
{
    QStringList list;
    for (int v : values) {
        list << QString::number(v);
    }
    return list.join('|');
}

class RecordingFactory : public ConfEditorFactory
{
public:
    ConfigItemWidget* createBoolRow(ConfItem* item, QWidget*) override { return row(item, "bool"); }
    ConfigItemWidget* createInt32Row(ConfItem* item, QWidget*) override { return row(item, "int32"); }
    ConfigItemWidget* createColorRow(ConfItem* item, QWidget*) override { return row(item, "color"); }
    ConfigItemWidget* createFontRow(ConfItem* item, QWidget*) override { return row(item, "font"); }
    ConfigItemWidget* createKeySequenceRow(ConfItem* item, QWidget*) override { return row(item, "keys"); }
    ConfigItemWidget* createComboboxRow(ConfItem* item, QWidget*, const QList<const char*>& texts,
                                        const QList<int>& values) override
    {
        return row(item, QStringLiteral("combo:%1:%2").arg(joined(texts), joined(values)));
    }
    ConfigItemWidget* createStringComboboxRow(ConfItem* item, QWidget*, const QStringList& texts) override
    {
        return row(item, QStringLiteral("strcombo:") + texts.join('|'));
    }
    ConfigItemWidget* createMouseActionRow(ConfItem* item, QWidget*, int kind) override
    {
        return row(item, QStringLiteral("mouse:%1").arg(kind));
    }
    ConfigItemWidget* createLanguageRow(ConfItem* item, QWidget*) override { return row(item, "language"); }

private:
    ConfigItemWidget* row(ConfItem* item, const QString& kind) { return new TestRow(item, kind); }
};

class RecordingLanguage : public ConfLanguageInstaller
{
public:
    bool installTranslator(const QString& code) override
    {
        codes << code;
        return true;
    }
    QStringList codes;
};

class Manage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saves of the process-wide store go to the test's private home.
        store->setLocalSaveFile(velmo::test::TestEnvironment::home() + QStringLiteral("/VelmoConfig.json"));
        major = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override
    {
        ConfEditorFactory::install(nullptr);
        ConfLanguageInstaller::install(nullptr);
        ConfWindowHost::install(nullptr);
    }

    // The kind of row the item's factory makes; empty when it makes none.
    static QString rowKind(ConfItem* item)
    {
        if (!item->widgetCreateFunc()) {
            return QStringLiteral("<no factory>");
        }
        std::unique_ptr<ConfigItemWidget> row(item->widgetCreateFunc()(item, nullptr));
        auto* testRow = dynamic_cast<TestRow*>(row.get());
        return testRow ? testRow->kind : QString();
    }

    QString key(const char* second) const { return major + QLatin1Char('.') + QLatin1String(second); }

    ConfStorage* store = ConfStorage::instance();
    ZuvConfManage manage;
    RecordingFactory factory;
    QString major;
    LogCapture log;
};

} // namespace

TEST_F(Manage, BuilderFactoryThenParametersFactoryThenStandardRow)
{
    ConfEditorFactory::install(&factory);
    const WidgetCreateFunc own = [](ConfItem* item, QWidget*) { return new TestRow(item, "own"); };
    const WidgetCreateFunc fromParams = [](ConfItem* item, QWidget*) { return new TestRow(item, "params"); };
    ConfParams params;
    params.majorName = major;
    params.secondName = QStringLiteral("p");
    params.bindToStorage = true;
    params.widgetCreateFunc = fromParams;
    params.properties.insert(QStringLiteral("MinValue"), 3);

    EXPECT_EQ(rowKind(manage.addConfBool("d", &lasting(false), major, "a", {}, own)), QStringLiteral("own"));
    ConfItem* withParams = manage.addConfBool(&lasting(false), params);
    EXPECT_EQ(rowKind(withParams), QStringLiteral("params"));
    EXPECT_EQ(withParams->properties.value(QStringLiteral("MinValue")), QVariant(3));
    EXPECT_EQ(rowKind(manage.addConfBool("d", &lasting(false), major, "b")), QStringLiteral("bool"));
}

TEST_F(Manage, EachBuilderHasItsRowAndType)
{
    ConfEditorFactory::install(&factory);
    struct Case
    {
        ConfItem* item;
        ConfValue::ConfValueType type;
        QString row;
    };
    ConfParams comboParams;
    comboParams.majorName = major;
    comboParams.secondName = QStringLiteral("comboParams");
    comboParams.bindToStorage = true;
    const Case cases[] = {
        {manage.addConfInt32("d", &lasting(1), major, "int"), ConfValue::TyInt32, "int32"},
        {manage.addConfQColor("d", &lasting(QColor(Qt::red)), major, "color"), ConfValue::TyQColor, "color"},
        {manage.addConfQFont("d", &lasting(QFont()), major, "font"), ConfValue::TyQFont, "font"},
        {manage.addConfQKeySequence("d", &lasting(QKeySequence()), major, "keys"), ConfValue::TyQKeySequence,
         "keys"},
        {manage.addConfQString("d", &lasting(QString()), major, "text"), ConfValue::TyQString,
         "<no factory>"},
        {manage.addConfInt32WithCombobox("d", {"One", "Two"}, &lasting(0), major, "combo"),
         ConfValue::TyInt32, "combo:One|Two:"},
        {manage.addConfInt32WithCombobox("d", {"One", "Two"}, {4, 8}, &lasting(4), major, "comboValues"),
         ConfValue::TyInt32, "combo:One|Two:4|8"},
        {manage.addConfInt32WithCombobox(&lasting(0), comboParams), ConfValue::TyInt32, "combo::"},
        {manage.addConfStrWithCombobox("d", {"x", "y"}, &lasting(QString()), major, "strCombo"),
         ConfValue::TyQString, "strcombo:x|y"},
        {manage.addConfMouseAction("d", &lasting(0), 3, major, "mouse"), ConfValue::TyInt32, "mouse:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->getFullName().toStdString());
        EXPECT_EQ(c.item->type(), c.type);
        EXPECT_EQ(rowKind(c.item), c.row);
        EXPECT_TRUE(store->contains(c.item->getFullName()));
    }
    manage.addConfLanguage("d", &lasting(QStringLiteral("auto")), major, "language");
    ASSERT_NE(manage.languageItem(), nullptr);
    EXPECT_EQ(rowKind(manage.languageItem()), QStringLiteral("language"));
}

TEST_F(Manage, BuildersBindTheVariableWithItsValueAsDefault)
{
    int& var = lasting(12);
    ConfItem* item = manage.addConfInt32("d", &var, major, "n", "third");
    EXPECT_EQ(item->getFullName(), key("n.third"));
    store->set(key("n.third"), 30);
    EXPECT_EQ(var, 30);
    item->restoreDefault();
    EXPECT_EQ(var, 12);
}

TEST_F(Manage, BuiltInFactoryMakesTheLibrarysRows)
{
    ConfItem* item = manage.addConfBool("d", &lasting(false), major, "flag");
    ASSERT_TRUE(item->widgetCreateFunc());
    std::unique_ptr<ConfigItemWidget> row(item->widgetCreateFunc()(item, nullptr));
    EXPECT_NE(dynamic_cast<ConfDefWidgetBool*>(row.get()), nullptr);
    EXPECT_EQ(item->widget, row.get());
    row.reset();
    EXPECT_EQ(item->widget, nullptr);
}

TEST_F(Manage, ClassesInOrderOfFirstMention)
{
    const QString a = major + QStringLiteral("A");
    const QString b = major + QStringLiteral("B");
    ConfItem* a1 = manage.addConfBool("d", &lasting(false), a, "one");
    manage.addConfBool("d", &lasting(false), b, "one");
    ConfItem* a2 = manage.addConfBool("d", &lasting(false), a, "two");

    QStringList names;
    for (const MajorConfItem* m : manage.majorConfItems()) {
        names << m->name;
    }
    EXPECT_EQ(names, (QStringList{a, b}));
    EXPECT_EQ(manage.getConfItemList(a), (QList<ConfItem*>{a1, a2}));

    EXPECT_TRUE(manage.getConfItemList(QStringLiteral("Missing")).isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("major class not exist: Missing")));

    manage.setConfigClassFlag(QStringLiteral("Flagged"), 6);
    manage.setMajorWidget(QStringLiteral("Paged"), [](QWidget*) { return nullptr; });
    ASSERT_NE(manage.getMajorConfItemByName(QStringLiteral("Flagged")), nullptr);
    EXPECT_EQ(manage.getMajorConfItemByName(QStringLiteral("Flagged"))->flags, 6);
    EXPECT_TRUE(manage.getMajorConfItemByName(QStringLiteral("Paged"))->majorWidget);
    EXPECT_EQ(manage.majorConfItems().size(), 4);
}

TEST_F(Manage, MouseActionIsStoredPerSystem)
{
    ConfItem* item = manage.addConfMouseAction("d", &lasting(0), 1, major, "gesture");
    store->set(item->getFullName(), 0x4000002);
    const QJsonObject dump = store->dumpConf(ConfStorage::DumpLocal);
    EXPECT_TRUE(dump.contains(item->getFullName() + QStringLiteral("#s.win")));
    EXPECT_FALSE(dump.contains(item->getFullName()));
}

TEST_F(Manage, StartAtLogOnFollowsTheSetting)
{
    const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          QStringLiteral("/autostart/") + QCoreApplication::applicationName() +
                          QStringLiteral(".desktop");
    manage.addConfAutoRun("d", &lasting(false), major, "run");
    EXPECT_FALSE(QFile::exists(entry)); // never changed: left alone

    store->set(key("run"), true);
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"") + QCoreApplication::applicationFilePath() +
                              QStringLiteral("\" -autorun\n")))
        << text.toStdString();

    store->set(key("run"), false);
    EXPECT_FALSE(QFile::exists(entry));

    // A loaded value that turns it on writes the entry again.
    store->loadConf({{key("run"), QJsonObject{{QStringLiteral("v"), true}}}}, ConfStorage::LoadImport);
    EXPECT_TRUE(QFile::exists(entry));
    store->setToDefault(key("run"), true);
    EXPECT_FALSE(QFile::exists(entry));
}

TEST_F(Manage, LanguageFollowsTheSetting)
{
    RecordingLanguage language;
    ConfLanguageInstaller::install(&language);
    QString& code = lasting(QStringLiteral("auto"));
    manage.addConfLanguage("d", &code, major, "lang");
    store->set(key("lang"), QStringLiteral("de-de"));
    manage.runAfterLoadFromFile();
    EXPECT_EQ(language.codes, (QStringList{"de-de", "de-de"}));
}

TEST_F(Manage, BuiltInTranslatorsPublishTheLanguage)
{
    manage.addConfLanguage("d", &lasting(QStringLiteral("en-us")), major, "lang");
    manage.runAfterLoadFromFile();
    EXPECT_EQ(qApp->property("AppLanguage").toString(), QStringLiteral("en-us"));
}

TEST_F(Manage, OlderSettingsFile)
{
    RecordingLanguage language;
    ConfLanguageInstaller::install(&language);
    int& two = lasting(0);
    int& three = lasting(0);
    int& emptySecond = lasting(0);
    QString& lang = lasting(QStringLiteral("auto"));
    manage.addConfInt32("d", &two, major, "two");
    manage.addConfInt32("d", &three, major, "x", "three");
    manage.addConfInt32("d", &emptySecond, major, "", "t");
    manage.addConfLanguage("d", &lang, major, "lang");

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"({"%1.two": 2, "%1.x.three": {"value": 3}, "%1..t": 4, "%1.x.three.four": 9,
                                  "%1": 1, "%1.lang": "fr-fr"})")
                   .arg(major)
                   .toUtf8());
    file.close();

    manage.loadFromFile(path);
    EXPECT_EQ(manage.configFilePath(), path);
    EXPECT_EQ(two, 2);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(emptySecond, 4);
    EXPECT_EQ(lang, QStringLiteral("fr-fr"));
    EXPECT_NEAR(store->confMeta(key("two"))->changeTime.toSecsSinceEpoch(),
                QDateTime::currentSecsSinceEpoch(), 5);
    // The change callback switched it once; the load applies it once more.
    EXPECT_EQ(language.codes, (QStringList{"fr-fr", "fr-fr"}));
}

TEST_F(Manage, OlderSettingsFileThatDoesNotParse)
{
    int& value = lasting(5);
    manage.addConfInt32("d", &value, major, "n");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"broken": )");
    file.close();

    manage.loadFromFile(path);
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(log.lines(QtCriticalMsg).join('\n').contains(QStringLiteral("read config faild: ")));

    log.clear();
    manage.loadFromFile(dir.filePath(QStringLiteral("missing.json")));
    EXPECT_TRUE(log.lines(QtCriticalMsg).isEmpty());
}

TEST_F(Manage, RestoreAllDefaultRunsTheHookFirstThenResetsEveryItem)
{
    ConfEditorFactory::install(&factory);
    int& a = lasting(1);
    bool& b = lasting(false);
    ConfItem* itemA = manage.addConfInt32("d", &a, major, "a");
    manage.addConfBool("d", &b, major, "b");
    store->set(key("a"), 10);
    store->set(key("b"), true);
    std::unique_ptr<ConfigItemWidget> row(itemA->widgetCreateFunc()(itemA, nullptr));

    QList<int> seenByHook;
    manage.restoreAllDefaultHook = [&] { seenByHook << a; };
    manage.restoreAllDefault();
    EXPECT_EQ(seenByHook, QList<int>{10});
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(b);
    EXPECT_EQ(static_cast<TestRow*>(row.get())->loads, 1);
}

TEST_F(Manage, SettingsWindowGoesThroughItsHost)
{
    QMainWindow* builtIn = manage.ShowWindow(QStringLiteral("Pin"));
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(builtIn, ConfigurationWindow::instance());
    manage.closeConfigWindow();
    EXPECT_TRUE(QTest::qWaitFor([] { return ConfigurationWindow::instance() == nullptr; }, 2000));

    struct Host : ConfWindowHost
    {
        QMainWindow* showWindow(ZuvConfManage* m, const QString& className) override
        {
            shown << className;
            manage = m;
            return &window;
        }
        void closeWindow() override { shown << QStringLiteral("<closed>"); }
        QMainWindow window;
        QStringList shown;
        ZuvConfManage* manage = nullptr;
    } host;
    ConfWindowHost::install(&host);
    EXPECT_EQ(manage.ShowWindow(QStringLiteral("Pin")), &host.window);
    EXPECT_EQ(host.manage, &manage);
    manage.closeConfigWindow();
    EXPECT_EQ(host.shown, (QStringList{"Pin", "<closed>"}));
}
