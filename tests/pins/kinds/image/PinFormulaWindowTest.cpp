// An image pin's "Formula Recognition" through the program's own seam: the formula window opens
// on the pin's source image, and closes the pin after a recognition only when asked to.
#include "PinTestSupport.h"

#include "formularec/JuxFormulaRecDialog.h"
#include "network/JuxNetwork.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/LoopbackHttpServer.h"
#include "support/fakes/FakeTypesetEngine.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPointer>

using velmo::kits::TypesetEngine;
using velmo::test::FakeTypesetEngine;
using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;

namespace {

const QByteArray kFormulaServicePath = "/api2/ai/ocr/latexformula";

class PinFormulaWindow : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        TypesetEngine::setBackendForTest(&engine);
        JuxNetwork::EndpointInfo info;
        info.url = server.url(QString::fromLatin1(kFormulaServicePath));
        JuxNetwork::instance()->registerEndpoint(QStringLiteral("FormulaRec"), info);
        server.on(kFormulaServicePath,
                  [](const auto&) { return HttpResponse::json(QJsonObject{{"result", QJsonArray{"x^2"}}}); });
    }
    void TearDown() override
    {
        for (JuxFormulaRecDialog* window : windows()) {
            delete window;
        }
        TypesetEngine::setBackendForTest(nullptr);
        PinFixture::TearDown();
    }

    static QList<JuxFormulaRecDialog*> windows()
    {
        QList<JuxFormulaRecDialog*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<JuxFormulaRecDialog*>(widget)) {
                found << window;
            }
        }
        return found;
    }

    FakeTypesetEngine engine;
    LoopbackHttpServer server;
};

TEST_F(PinFormulaWindow, OpensOnTheSourceAndClosesThePinOnlyWhenAsked)
{
    for (bool closeAsked : {false, true}) {
        SCOPED_TRACE(closeAsked);
        LocalStorage.set(QStringLiteral("FormulaRec.CloseSourcePinAfterRecognition"), closeAsked);
        server.clearRequests();
        const QImage source = makeTestImage(131, 57, 0x336699);
        QMimeData mime;
        mime.setImageData(source);
        QPointer<PinWindowPixmap> pin = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
        ASSERT_TRUE(pin);
        ASSERT_TRUE(waitFor([&pin] { return pin && !pin->isSourceWriting() && !pin->isSourcePending(); }));

        pin->latexRecongnition();
        ASSERT_EQ(windows().size(), 1);
        JuxFormulaRecDialog* window = windows().first();
        EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_EQ(window->parent(), nullptr);
        ASSERT_TRUE(server.waitForRequests(1, 10000, kFormulaServicePath));
        const QString url = QJsonDocument::fromJson(server.requests(kFormulaServicePath).first().body)
                                .object()
                                .value(QStringLiteral("imageUrl"))
                                .toString();
        const QImage sent = QImage::fromData(QByteArray::fromBase64(url.section(QLatin1Char(','), 1).toLatin1()), "JPEG");
        EXPECT_EQ(sent.size(), source.size());

        ASSERT_TRUE(waitFor([window] { return window->findChild<QWidget*>(QStringLiteral("mainWidget"))->isVisible(); }));
        settle();
        EXPECT_EQ(pin.isNull() || !pin->isVisible(), closeAsked);
        delete window;
        if (pin) {
            pin->closePinNoConfirm();
            settle();
        }
    }
}

} // namespace
