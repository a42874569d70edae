// A text pin in "Image to Image" mode translates in place through the real front-end: the
// maker's service on loopback without an own key, the YouDao stand-in with one; the pin window
// shows the answer, or its own text when the request fails.
#include "ConfigTestSupport.h"
#include "PinTestSupport.h"
#include "PublicTranslateFake.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/text/PinGraphicsTextItem.h"
#include "pins/kinds/text/PinWindowText.h"

#include <QMimeData>
#include <QTest>

namespace TextPinTranslateTest {

class TextPinInPlace : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        ensureSchemaRegistered();
        ASSERT_TRUE(fake.isReady());
        fake.setKey(QStringLiteral("app-id"), QStringLiteral("app-secret"));
        serveTranslateTextOn(service);
        mSavedSystem = GlobalSettings::instance().system;
        GlobalSettings::instance().system.translationMode = 2;
        GlobalSettings::instance().system.translateLanguage = QStringLiteral("de");
    }
    void TearDown() override
    {
        GlobalSettings::instance().system = mSavedSystem;
        ConfStorage::instance()->setToDefault(QStringLiteral("System.Translate.TranslateKey"), false);
        ConfStorage::instance()->setToDefault(QStringLiteral("System.Translate.TranslationMode"), false);
        PinFixture::TearDown();
    }
    PinWindowText* pin(const QString& text)
    {
        QMimeData mime;
        mime.setText(text);
        return qobject_cast<PinWindowText*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
    }

    velmo::test::LoopbackHttpServer service;
    PublicTranslateFake fake;
    GlobalSettings::System mSavedSystem;
};

TEST_F(TextPinInPlace, ThePinShowsTheTranslationOfItsEngine)
{
    struct Case
    {
        const char* name;
        const char* keyService;
        const char* secret;
        qint64 flags;
        QString shown;
        bool translated;
    };
    const Case cases[] = {
        {"no own key: the service", "", "", 0, "service:Guten Tag", true},
        {"own YouDao key", "youdao", "app-secret", 1, "GUTEN TAG", true},
        {"own key with a wrong secret", "youdao", "not-the-secret", 1, "Guten Tag", false},
    };
    for (const Case& c : cases) {
        storeTranslateKey(c.keyService, *c.keyService ? "app-id" : "", c.secret, c.flags, 2);
        const int serviceRequests = service.requestCount("/TranslateText");
        PinWindowText* text = pin(QStringLiteral("Guten Tag"));
        ASSERT_NE(text, nullptr) << c.name;
        text->translate(true);
        ASSERT_TRUE(QTest::qWaitFor([text] { return !text->isTranslatePending(); }, 15000)) << c.name;
        EXPECT_EQ(text->isTranslateState(), c.translated) << c.name;
        EXPECT_EQ(text->textItem()->toPlainText(), c.shown) << c.name;
        EXPECT_EQ(service.requestCount("/TranslateText") - serviceRequests, c.flags == 0 ? 1 : 0) << c.name;
        text->close();
    }
}

} // namespace TextPinTranslateTest
