// The stored form of the user's own translation key and its settings row, driven offscreen.
#include "ConfigTestSupport.h"
#include "PublicTranslateFake.h"
#include "SettingsPageSupport.h"

#include "config/SealedSettingText.h"
#include "config/pages/ConfWidgetTranslateKey.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "translation/TranslateKeyData.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using ZuvConf::ConfWidgetTranslateKey;

namespace {

const QString kTranslateKeyRowKey = QStringLiteral("System.Translate.TranslateKey");
// Several of the animation timer's 16 ms ticks.
constexpr int kClearButtonFadeSettleMs = 100;
const QString kTranslateKeyRowDontAsk = QStringLiteral("Translate.CustomApiKeyScopeTip.DontAskAgain");

TranslateKeyData translateKeyOf(const char* service, const char* id, const char* secret, qint64 flags)
{
    TranslateKeyData data;
    data.service = QLatin1String(service);
    data.appId = QLatin1String(id);
    data.secretKey = QLatin1String(secret);
    data.flags = flags;
    return data;
}

TEST(TranslateKeyForm, RoundTripsWithTheThreeTextsSealed)
{
    const TranslateKeyData data = translateKeyOf("baidu", "my-app-id", "my-secret", 1);
    const QString text = formatTranslateKey(data);
    const QStringList parts = text.split(QLatin1Char('|'));
    ASSERT_EQ(parts.size(), 4);
    EXPECT_NE(parts.at(0), data.service);
    EXPECT_FALSE(text.contains(QStringLiteral("my-app-id")));
    EXPECT_FALSE(text.contains(QStringLiteral("my-secret")));
    EXPECT_EQ(parts.at(3), QStringLiteral("1"));
    EXPECT_EQ(parseTranslateKey(text), data);
    EXPECT_TRUE(isStoredTranslateKeyForm(text));

    EXPECT_EQ(formatTranslateKey(translateKeyOf("", "", "", 1)), QStringLiteral("|||1"));
    EXPECT_EQ(parseTranslateKey(QStringLiteral("|||1")), translateKeyOf("", "", "", 1));
}

TEST(TranslateKeyForm, OtherTextsReadAsNoKey)
{
    const QString sealedHere = formatTranslateKey(translateKeyOf("youdao", "id", "secret", 1));
    const struct
    {
        QString text;
        TranslateKeyData expected;
    } cases[] = {
        {QString(), TranslateKeyData()},
        {QStringLiteral("a|b"), TranslateKeyData()},
        {sealedHere + QStringLiteral("|extra"), TranslateKeyData()},
        // Parts not sealed under this machine's key open to nothing; the flags still count.
        {QStringLiteral("youdao|id|secret|1"), translateKeyOf("", "", "", 1)},
        {QStringLiteral("QUJDREVGR0hJSktMTU5PUA==|QUJD||3"), translateKeyOf("", "", "", 3)},
        {QStringLiteral("|||flags"), TranslateKeyData()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseTranslateKey(c.text), c.expected) << c.text.toStdString();
    }
    EXPECT_FALSE(isStoredTranslateKeyForm(QStringLiteral("youdao|id|secret|1")));
}

class TranslateKeyRow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        LocalStorage.remove(kTranslateKeyRowDontAsk);
        tip = [this](QWidget*) {
            ++tips;
            return tickDontAskAgain;
        };
        ConfWidgetTranslateKey::setScopeTipForTest(&tip);
    }
    void TearDown() override
    {
        row.reset();
        // Typing into an empty field fades its clear button in with an animation that deletes
        // itself only on the event loop, at its first tick after the button is gone. The running
        // program turns the loop; a test has to, or the animation outlives the process.
        QTest::qWait(kClearButtonFadeSettleMs);
        ConfWidgetTranslateKey::setScopeTipForTest(nullptr);
        ConfStorage::instance()->setToDefault(kTranslateKeyRowKey, false);
        LocalStorage.remove(kTranslateKeyRowDontAsk);
    }
    void makeRow(const QString& storedText)
    {
        ConfStorage::instance()->set(kTranslateKeyRowKey, storedText);
        ZuvConf::ConfItem* item = findConfItem(QStringLiteral("System"), kTranslateKeyRowKey);
        ASSERT_NE(item, nullptr);
        row.reset(static_cast<ConfWidgetTranslateKey*>(createRow(item)));
        ASSERT_NE(row, nullptr);
    }
    static TranslateKeyData stored() { return parseTranslateKey(ConfStorage::instance()->get<QString>(kTranslateKeyRowKey)); }

    ScriptedConfDialogs dialogs;
    ConfWidgetTranslateKey::ScopeTip tip;
    int tips = 0;
    bool tickDontAskAgain = false;
    std::unique_ptr<ConfWidgetTranslateKey> row;
};

TEST_F(TranslateKeyRow, ShowsTheStoredKeyWithoutTheTip)
{
    makeRow(formatTranslateKey(translateKeyOf("baidu", "the-id", "the-secret", 1)));
    EXPECT_EQ(row->serviceBox()->currentData().toString(), QStringLiteral("baidu"));
    EXPECT_EQ(row->idEdit()->text(), QStringLiteral("the-id"));
    EXPECT_EQ(row->keyEdit()->text(), QStringLiteral("the-secret"));
    EXPECT_EQ(row->keyEdit()->echoMode(), QLineEdit::PasswordEchoOnEdit);
    EXPECT_TRUE(row->customKeyBox()->isChecked());
    EXPECT_TRUE(row->idEdit()->isEnabled());
    EXPECT_EQ(tips, 0);
}

TEST_F(TranslateKeyRow, UnreadableTextsShowEmptyFieldsAndTheFirstService)
{
    for (const QString& text : {QStringLiteral("a|b"), QStringLiteral("youdao|id|secret|1|x"),
                                QStringLiteral("QUJDREVGR0hJSktMTU5PUA==|QUJD|QUJD|1")}) {
        makeRow(text);
        EXPECT_EQ(row->serviceBox()->currentIndex(), 0) << text.toStdString();
        EXPECT_TRUE(row->idEdit()->text().isEmpty()) << text.toStdString();
        EXPECT_TRUE(row->keyEdit()->text().isEmpty()) << text.toStdString();
        EXPECT_FALSE(row->verifyButton()->isEnabled()) << text.toStdString();
    }
}

TEST_F(TranslateKeyRow, EveryEditIsStoredSealedAndVerifyNeedsBothFields)
{
    makeRow(QString());
    row->customKeyBox()->click();
    const struct
    {
        const char* id;
        const char* secret;
        bool verifiable;
    } cases[] = {{"", "", false}, {"id-1", "", false}, {"", "secret-1", false}, {"id-1", "secret-1", true}};
    for (const auto& c : cases) {
        row->idEdit()->setText(QLatin1String(c.id));
        row->keyEdit()->setText(QLatin1String(c.secret));
        EXPECT_EQ(row->verifyButton()->isEnabled(), c.verifiable) << c.id << "/" << c.secret;
        EXPECT_EQ(stored(), translateKeyOf("youdao", c.id, c.secret, 1)) << c.id << "/" << c.secret;
    }
    row->serviceBox()->setCurrentIndex(row->serviceBox()->findData(QStringLiteral("baidu")));
    EXPECT_EQ(stored().service, QStringLiteral("baidu"));

    // Unticking keeps the values and clears the flag.
    row->customKeyBox()->click();
    EXPECT_FALSE(row->idEdit()->isEnabled());
    EXPECT_EQ(row->idEdit()->text(), QStringLiteral("id-1"));
    EXPECT_EQ(stored(), translateKeyOf("baidu", "id-1", "secret-1", 0));

    const QString text = ConfStorage::instance()->get<QString>(kTranslateKeyRowKey);
    EXPECT_FALSE(text.contains(QStringLiteral("id-1")));
    EXPECT_FALSE(text.contains(QStringLiteral("secret-1")));
    ConfStorage::instance()->saveToLocalConfFile();
    QFile file(getConfigFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_FALSE(saved.contains("secret-1")) << "no clear key in VelmoConfig.json";
}

TEST_F(TranslateKeyRow, TheScopeTipComesOnlyWithTheUsersTick)
{
    makeRow(formatTranslateKey(translateKeyOf("youdao", "id", "secret", 0)));
    EXPECT_EQ(tips, 0);
    row->customKeyBox()->click();
    EXPECT_EQ(tips, 1);
    row->customKeyBox()->click();
    EXPECT_EQ(tips, 1) << "unticking tells nothing";
    tickDontAskAgain = true;
    row->customKeyBox()->click();
    EXPECT_EQ(tips, 2);
    EXPECT_TRUE(LocalStorage.get(kTranslateKeyRowDontAsk, false).toBool());
    row->customKeyBox()->click();
    row->customKeyBox()->click();
    EXPECT_EQ(tips, 2) << "not again once declined";
}

// Verify translates a test picture with the stored key through the provider (here its loopback
// stand-in) and shows what came back.
TEST_F(TranslateKeyRow, VerifyAsksTheProviderWithTheStoredKey)
{
    PublicTranslateFake provider;
    ASSERT_TRUE(provider.isReady());
    provider.setKey(QStringLiteral("id"), QStringLiteral("secret"));
    struct VerifyCase
    {
        const char* secret;
        QString message;
        bool ok;
    };
    const VerifyCase cases[] = {
        {"secret", QStringLiteral("Verify success!"), true},
        {"wrong", QStringLiteral("Verify failed: \n[202] Auth failed. "), false},
    };
    for (const VerifyCase& c : cases) {
        dialogs.asked.clear();
        makeRow(formatTranslateKey(translateKeyOf("youdao", "id", c.secret, 1)));
        row->verifyButton()->click();
        EXPECT_FALSE(row->verifyButton()->isEnabled()) << "while the provider is asked";
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.asked.isEmpty(); }, 10000)) << c.secret;
        EXPECT_EQ(dialogs.asked.first().title, QStringLiteral("Verify"));
        EXPECT_EQ(dialogs.asked.first().message, c.message);
        EXPECT_TRUE(row->verifyButton()->isEnabled());
        EXPECT_EQ(stored(), translateKeyOf("youdao", "id", c.secret, 1)) << "the key is kept";
        EXPECT_EQ(provider.server().requestCount("/ocrtransapi"), c.ok ? 1 : 2);
    }
}

} // namespace
