// Translation of an image pin's picture: in the pin against a loopback service (the translated
// picture and its blocks replace the source, also after a restart), replaced requests, and the
// translation windows a pin opens, which must let go of it when it is destroyed.
#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "base/seams/ShotHandoffSeam.h"
#include "base/seams/TranslationSeam.h"
#include "network/JuxNetwork.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/JuxFloatTextLayerItem.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/LoopbackHttpServer.h"
#include "support/OcrTextImage.h"
#include "translation/JuxTranslate.h"
#include "translation/JuxTranslateDialog.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

#include <memory>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

QString& serviceRoot()
{
    static QString root;
    return root;
}

class PinImageTranslate : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        mSettings = GlobalSettings::instance();
        GlobalSettings::instance().pin.defaultTextSelectable = false;
        GlobalSettings::instance().system.translationMode = 2;
        serviceRoot() = mService.url(QString());
        JuxNetwork* network = JuxNetwork::instance();
        if (!network->hasEndpoint(QStringLiteral("TranslateImage"))) {
            network->registerVariableCallback(QStringLiteral("PIN_TRANSLATE_SERVICE"),
                                              [](const QString&) { return serviceRoot(); });
            JuxNetwork::EndpointInfo info;
            info.url = QStringLiteral("{PIN_TRANSLATE_SERVICE}/TranslateImage");
            network->registerEndpoint(QStringLiteral("TranslateImage"), info);
        }
        // The size of the pinned picture, so the pin keeps the bytes as served.
        const QSize size = velmo::test::renderTextImage({QStringLiteral("Hello")}).size();
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(200, 30, 30));
        QBuffer buffer(&mServed);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        mService.on("/TranslateImage", [this](const HttpRequest&) {
            return HttpResponse::json(
                {{"renderImage", QString::fromLatin1(mServed.toBase64())},
                 {"translateTexts", QJsonArray{QJsonObject{
                                        {"pos", "10,10;200,10;200,60;10,60"}, {"source", "Hello"}, {"target", "Bonjour"}}}}});
        });
    }
    void TearDown() override
    {
        PinFixture::TearDown();
        GlobalSettings::instance() = mSettings;
    }
    PinWindowPixmap* pinImage()
    {
        QMimeData mime;
        mime.setImageData(velmo::test::renderTextImage({QStringLiteral("Hello")}));
        auto* pin = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
        waitFor([pin]() { return pin && !pin->isSourceWriting(); });
        return pin;
    }
    static bool translated(PinWindowPixmap* pin)
    {
        return waitFor([pin]() { return pin->translateState() != 1; }, 30000);
    }
    static QRgb shown(PinWindowPixmap* pin) { return pin->pixmap().toImage().pixel(5, 5); }

    velmo::test::LoopbackHttpServer mService;
    QByteArray mServed;
    GlobalSettings mSettings;
};

TEST_F(PinImageTranslate, TheTranslatedPictureAndItsBlocksReplaceTheSourceAlsoAfterARestart)
{
    PinWindowPixmap* pin = pinImage();
    ASSERT_NE(pin, nullptr);
    const QRgb source = shown(pin);
    pin->translate(true);
    EXPECT_EQ(pin->translateState(), 1);
    EXPECT_TRUE(pin->isTranslateState());
    EXPECT_TRUE(pin->isLoadingShown()) << "the loading label while the request runs";
    ASSERT_TRUE(translated(pin));
    ASSERT_EQ(pin->translateState(), 2);
    EXPECT_FALSE(pin->isLoadingShown());
    QFile file(pin->getSaveFilePath(QStringLiteral("translate")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), mServed) << "kept exactly as delivered";
    EXPECT_EQ(shown(pin), qRgb(200, 30, 30));
    ASSERT_NE(pin->textLayer(), nullptr);
    EXPECT_TRUE(pin->textLayer()->isTranslationLayer());
    EXPECT_EQ(pin->textLayer()->allText(0), QStringLiteral("Bonjour"));
    EXPECT_TRUE(pin->selectAllText());
    EXPECT_EQ(mService.requestCount("/TranslateImage"), 1);

    pin->saveData();
    settle();
    PinWindowRoute* next = restart();
    ASSERT_EQ(next->pins().size(), 1);
    auto* back = qobject_cast<PinWindowPixmap*>(next->pins().first());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isTranslateState());
    EXPECT_EQ(shown(back), qRgb(200, 30, 30));
    ASSERT_NE(back->textLayer(), nullptr);
    EXPECT_EQ(back->textLayer()->allText(0), QStringLiteral("Bonjour"));

    // Back and forth: the stored translation is shown again without a new request.
    back->translate(false);
    EXPECT_EQ(shown(back), source);
    EXPECT_EQ(back->textLayer(), nullptr);
    back->translate(true);
    EXPECT_EQ(back->translateState(), 2);
    EXPECT_EQ(shown(back), qRgb(200, 30, 30));
    EXPECT_EQ(mService.requestCount("/TranslateImage"), 1);
    std::unique_ptr<QMenu> menu(back->buildMenu());
    EXPECT_TRUE(back->actionTranslate()->isChecked());
    EXPECT_TRUE(pinMenuEntries(menu.get()).contains(QStringLiteral("Translate to")));

    // Another language drops the stored translation and asks again.
    back->translateTo(QStringLiteral("de-de"));
    EXPECT_EQ(back->translateState(), 1);
    EXPECT_FALSE(QFile::exists(back->getSaveFilePath(QStringLiteral("translate"))));
    ASSERT_TRUE(translated(back));
    EXPECT_EQ(mService.requestCount("/TranslateImage"), 2);
}

TEST_F(PinImageTranslate, FailuresGoBackToTheSource)
{
    const struct
    {
        const char* name;
        QJsonObject reply;
        int state;
    } cases[] = {
        {"no block", {{"renderImage", QString::fromLatin1(mServed.toBase64())}, {"translateTexts", QJsonArray{}}}, 3},
        {"a reply of another shape", {{"translateText", "x"}}, 0},
    };
    for (const auto& c : cases) {
        const QJsonObject reply = c.reply;
        mService.on("/TranslateImage", [reply](const HttpRequest&) { return HttpResponse::json(reply); });
        PinWindowPixmap* pin = pinImage();
        ASSERT_NE(pin, nullptr) << c.name;
        const QRgb source = shown(pin);
        pin->translateTo(QStringLiteral("fr-fr"));
        ASSERT_TRUE(translated(pin)) << c.name;
        EXPECT_EQ(pin->translateState(), c.state) << c.name;
        EXPECT_FALSE(pin->isTranslateState()) << c.name;
        EXPECT_EQ(shown(pin), source) << c.name;
        EXPECT_FALSE(pin->isLoadingShown()) << c.name;
        pin->destoryPinNoConfirm();
        settle();
    }
}

// A request replaced by another may still report before it is gone; it must not be taken for
// the current one (which would store its empty outcome as "nothing to translate").
TEST_F(PinImageTranslate, AReplacedRequestThatReportsLateIsIgnored)
{
    PinWindowPixmap* pin = pinImage();
    ASSERT_NE(pin, nullptr);
    pin->translateTo(QStringLiteral("fr-fr"));
    QPointer<JuxTranslate> first = pin->translateRequest();
    ASSERT_TRUE(first);
    pin->translateTo(QStringLiteral("de-de"));
    ASSERT_TRUE(first) << "released later, still there";
    ASSERT_NE(pin->translateRequest(), first.data());
    first->errorString = QStringLiteral("late failure");
    emit first->sigTranslateFinished();
    EXPECT_EQ(pin->translateState(), 1) << "the current request still runs";
    EXPECT_TRUE(pin->isTranslateState());
    EXPECT_FALSE(pin->pinData().contains(QStringLiteral("TranslateJson")));
    ASSERT_TRUE(translated(pin));
    EXPECT_EQ(pin->translateState(), 2);
    EXPECT_EQ(pin->textLayer() ? pin->textLayer()->allText(0) : QString(), QStringLiteral("Bonjour"));
}

TEST_F(PinImageTranslate, WindowsOfADestroyedPinLetGoOfIt)
{
    GlobalSettings::instance().system.translationMode = 1;
    PinWindowPixmap* pin = pinImage();
    ASSERT_NE(pin, nullptr);
    pin->translate(true);
    ASSERT_EQ(pin->translateDialogs().size(), 1);
    QPointer<JuxTranslateDialog> window = pin->translateDialogs().first();
    EXPECT_TRUE(window->isAttachedToSourcePin());
    EXPECT_FALSE(pin->isTranslateState()) << "the window translates; the pin keeps its picture";
    pin->destoryPinNoConfirm();
    settle();
    ASSERT_TRUE(window) << "the window outlives the pin";
    EXPECT_FALSE(window->isAttachedToSourcePin());
    delete window.data();
}

// "Image to Image" from the overlay translates the pin the overlay has just made, never a
// second pin of the same shot; from elsewhere a new pin is made and translates itself.
TEST_F(PinImageTranslate, ImageToImageReachesThePinAndNeverPinsTwice)
{
    route(); // the pin manager stands behind the seams
    const QImage shot = velmo::test::renderTextImage({QStringLiteral("Hello")});
    QMimeData mime;
    mime.setImageData(shot);
    ASSERT_TRUE(ShotHandoffSeam::current().pinFromMimeData(&mime));
    ASSERT_EQ(route()->pins().size(), 1);
    ASSERT_TRUE(ShotHandoffSeam::current().translateImage(QPixmap::fromImage(shot), 2));
    ASSERT_EQ(route()->pins().size(), 1) << "the overlay's pin, not a second one";
    auto* pin = qobject_cast<PinWindowPixmap*>(route()->pins().first());
    ASSERT_NE(pin, nullptr);
    EXPECT_TRUE(pin->isTranslateState());
    ASSERT_TRUE(translated(pin));
    EXPECT_EQ(pin->translateState(), 2);

    // An image the overlay did not pin (the image edit window's) becomes a pin of its own.
    QImage edited = shot;
    edited.setPixel(0, 0, qRgb(1, 2, 3));
    ASSERT_TRUE(ShotHandoffSeam::current().translateImage(QPixmap::fromImage(edited), 2));
    ASSERT_EQ(route()->pins().size(), 2);

    QMimeData clipboard;
    QImage copied = shot;
    copied.setPixel(1, 1, qRgb(4, 5, 6));
    clipboard.setImageData(copied);
    EXPECT_TRUE(TranslationSeam::current().translateClipboardInPin(&clipboard));
    ASSERT_EQ(route()->pins().size(), 3);
    for (PinWindow* each : route()->pins()) {
        auto* image = qobject_cast<PinWindowPixmap*>(each);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->isTranslateState());
        EXPECT_TRUE(translated(image));
    }
    EXPECT_EQ(mService.requestCount("/TranslateImage"), 3);
}

} // namespace
