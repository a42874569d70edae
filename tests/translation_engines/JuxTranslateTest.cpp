// The front-end: which engine a request goes to, the target it sends, the picture and blocks it
// hands back, and the two seams the text pin and the key row use.
#include "ConfigTestSupport.h"
#include "PublicTranslateFake.h"

#include "configuration/ConfStorage.h"
#include "base/seams/TranslationSeam.h"
#include "network/JuxNetwork.h"
#include "translation/JuxTranslate.h"
#include "translation/TranslateEngineBaidu.h"
#include "translation/TranslateEngineJux.h"
#include "translation/TranslateEngineYouDao.h"
#include "translation/TranslateKeyData.h"

#include <QApplication>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

const QString kKeySetting = QStringLiteral("System.Translate.TranslateKey");
const QString kModeSetting = QStringLiteral("System.Translate.TranslationMode");

class FrontEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        ASSERT_TRUE(fake.isReady());
        fake.setKey(QStringLiteral("app-id"), QStringLiteral("app-secret"));
        serveTranslateTextOn(service);
    }
    void TearDown() override
    {
        ConfStorage::instance()->setToDefault(kKeySetting, false);
        ConfStorage::instance()->setToDefault(kModeSetting, false);
        qApp->setProperty("AppLanguage", QVariant());
    }
    static void storeKey(const char* service, const char* id, const char* secret, qint64 flags, int mode)
    {
        storeTranslateKey(service, id, secret, flags, mode);
    }
    static bool wait(QSignalSpy& spy)
    {
        return spy.size() == 1 || spy.wait(10000);
    }

    velmo::test::LoopbackHttpServer service;
    PublicTranslateFake fake;
};

TEST_F(FrontEnd, EngineFollowsKeyFlagModeAndForce)
{
    struct ChoiceCase
    {
        const char* name;
        const char* service;
        const char* id;
        qint64 flags;
        int mode;
        int force;
        const char* engine;
    };
    const ChoiceCase cases[] = {
        {"own key, image to image", "baidu", "app-id", 1, 2, 0, "TranslateEngineBaidu"},
        {"youdao key", "youdao", "app-id", 1, 2, 0, "TranslateEngineYouDao"},
        {"Baidu is not baidu", "Baidu", "app-id", 1, 2, 0, "TranslateEngineYouDao"},
        {"image to text", "baidu", "app-id", 1, 1, 0, "TranslateEngineJux"},
        {"bit 0 clear", "baidu", "app-id", 2, 2, 0, "TranslateEngineJux"},
        {"incomplete key", "baidu", "", 1, 2, 0, "TranslateEngineJux"},
        {"forced", "baidu", "app-id", 0, 1, 1, "TranslateEngineBaidu"},
        {"forced without a key", "", "", 0, 1, 1, "TranslateEngineYouDao"},
    };
    for (const ChoiceCase& c : cases) {
        storeKey(c.service, c.id, "app-secret", c.flags, c.mode);
        JuxTranslate translate(nullptr, c.force);
        QSignalSpy finished(&translate, &JuxTranslate::sigTranslateFinished);
        translate.translateText(QString(), QStringLiteral("C++ code"), QStringLiteral("de-de"), QStringLiteral("auto"));
        ASSERT_TRUE(translate.engine) << c.name;
        EXPECT_STREQ(translate.engine->metaObject()->className(), c.engine) << c.name;
        ASSERT_TRUE(wait(finished)) << c.name;
        if (QLatin1String(c.engine) == QLatin1String("TranslateEngineJux")) {
            EXPECT_EQ(translate.translatedText, QStringLiteral("service:C++ code")) << c.name;
        } else if (QLatin1String(c.id).isEmpty()) {
            EXPECT_FALSE(translate.errorString.isEmpty()) << c.name;
        } else {
            EXPECT_EQ(translate.errorString, QString()) << c.name;
            EXPECT_EQ(translate.translatedText, QStringLiteral("C++ CODE")) << c.name;
        }
        // A second call on the same object sends nothing.
        const int sent = service.requestCount() + fake.server().requestCount();
        translate.translateText(QString(), QStringLiteral("again"), QStringLiteral("fr-fr"), QStringLiteral("auto"));
        QTest::qWait(50);
        EXPECT_EQ(service.requestCount() + fake.server().requestCount(), sent) << c.name;
        EXPECT_EQ(finished.size(), 1) << c.name;
        service.clearRequests();
        fake.server().clearRequests();
    }
}

TEST_F(FrontEnd, FollowSoftwareSendsTheInterfaceLanguage)
{
    qApp->setProperty("AppLanguage", QStringLiteral("ja-jp"));
    storeKey("youdao", "app-id", "app-secret", 1, 2);
    JuxTranslate translate(nullptr, 0);
    QSignalSpy finished(&translate, &JuxTranslate::sigTranslateFinished);
    translate.translateText(QString(), QStringLiteral("Hi"), QStringLiteral("follow_software"), QStringLiteral("auto"));
    ASSERT_TRUE(wait(finished));
    EXPECT_EQ(translate.targetLanguage, QStringLiteral("ja-jp"));
    EXPECT_EQ(PublicTranslateFake::formFields(fake.server().requests().value(0).body).value("to"), QStringLiteral("ja"));
}

// The tests' servers take free ports, and the next one may get the port of one gone before, for
// which the client keeps its connection: it is trusted as well.
TEST_F(FrontEnd, AServiceOnThePortOfOneGoneIsTrustedAsWell)
{
    storeKey("youdao", "app-id", "app-secret", 1, 2);
    const auto translated = [] {
        JuxTranslate translate(nullptr, 0);
        QSignalSpy finished(&translate, &JuxTranslate::sigTranslateFinished);
        translate.translateText(QString(), QStringLiteral("Hi"), QStringLiteral("de-de"),
                                QStringLiteral("auto"));
        return wait(finished) ? translate.translatedText + translate.errorString
                              : QStringLiteral("no answer");
    };
    quint16 port = 0;
    {
        PublicTranslateFake first;
        ASSERT_TRUE(first.isReady());
        first.setKey(QStringLiteral("app-id"), QStringLiteral("app-secret"));
        ASSERT_EQ(translated(), QStringLiteral("HI"));
        port = first.server().port();
    }
    PublicTranslateFake second(port);
    ASSERT_TRUE(second.isReady()) << "port " << port << " is taken";
    second.setKey(QStringLiteral("app-id"), QStringLiteral("app-secret"));
    EXPECT_EQ(translated(), QStringLiteral("HI"));
    EXPECT_EQ(second.server().requestCount(), 1);
}

TEST_F(FrontEnd, PicturesComeBackAtTheRequestSizeWithLogicalBlocks)
{
    storeKey("youdao", "app-id", "app-secret", 1, 2);
    struct PictureCase
    {
        const char* name;
        QSize served;
        double ratio;
        bool sameBytes;
        QPoint corner; // pt0 of the block, served at (200, 100)
        QString error;
    };
    const PictureCase cases[] = {
        {"served as sent, ratio 2", {480, 240}, 2.0, true, {100, 50}, {}},
        {"served as sent, ratio 1", {480, 240}, 1.0, true, {200, 100}, {}},
        {"served larger", {960, 480}, 1.0, false, {200, 100}, {}},
        {"served beyond sixteen times", {2000, 1000}, 1.0, false, {}, "Translate error."},
    };
    for (const PictureCase& c : cases) {
        QImage served(c.served, QImage::Format_RGB32);
        served.fill(Qt::darkGreen);
        fake.servedPicture = served;
        fake.servedBytes.clear();
        QBuffer buffer(&fake.servedBytes);
        buffer.open(QIODevice::WriteOnly);
        served.save(&buffer, "PNG");

        QPixmap picture(480, 240);
        picture.fill(Qt::white);
        picture.setDevicePixelRatio(c.ratio);
        JuxTranslate translate(nullptr, 0);
        QSignalSpy finished(&translate, &JuxTranslate::sigTranslateFinished);
        translate.translateImage(picture, QStringLiteral("de-de"), QStringLiteral("auto"));
        ASSERT_TRUE(wait(finished)) << c.name;
        EXPECT_EQ(translate.errorString, c.error) << c.name;
        if (!c.error.isEmpty()) {
            EXPECT_TRUE(translate.renderImage.isEmpty()) << c.name;
            continue;
        }
        EXPECT_EQ(translate.requestSize, QSize(480, 240));
        EXPECT_EQ(translate.renderImage == fake.servedBytes, c.sameBytes) << c.name;
        EXPECT_EQ(QImage::fromData(translate.renderImage).size(), QSize(480, 240)) << c.name;
        ASSERT_EQ(translate.blocks.blocks.size(), 1) << c.name;
        EXPECT_EQ(translate.blocks.blocks[0].pt0, c.corner) << c.name;
        EXPECT_TRUE(translate.blocks.logicalCoordinates);
        EXPECT_EQ(translate.blocks.lang, QStringLiteral("de-de"));
    }
}

TEST_F(FrontEnd, SeamsTranslateTextAndVerifyTheKey)
{
    storeKey("youdao", "app-id", "app-secret", 1, 2);
    QObject context;
    QString error = QStringLiteral("unset");
    QString text;
    ASSERT_TRUE(TranslationSeam::current().translateText(
        &context, QString(), QStringLiteral("text pin"), QStringLiteral("de-de"), QStringLiteral("auto"),
        [&](const QString& e, const QString&, const QString& t) {
            error = e;
            text = t;
        }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return error != QLatin1String("unset"); }, 10000));
    EXPECT_EQ(error, QString());
    EXPECT_EQ(text, QStringLiteral("TEXT PIN"));

    struct VerifyCase
    {
        const char* secret;
        bool ok;
    };
    for (const VerifyCase& c : {VerifyCase{"app-secret", true}, VerifyCase{"not-the-secret", false}}) {
        storeKey("youdao", "app-id", c.secret, 0, 1);
        QString verified = QStringLiteral("unset");
        TranslationSeam::current().verifyOwnKey(&context, [&](const QString& e) { verified = e; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return verified != QLatin1String("unset"); }, 10000)) << c.secret;
        EXPECT_EQ(verified.isEmpty(), c.ok) << verified.toStdString();
        if (!c.ok) {
            EXPECT_EQ(verified, QStringLiteral("[202] Auth failed. "));
        }
    }
}

} // namespace
