// The formula window on an X server with the real typesetting worker and a loopback recognition
// service: what one recognition shows, the request it sent, and an edit the worker refuses.
#include "formularec/FormulaCountBadgeLabel.h"
#include "formularec/FormulaListItem.h"
#include "formularec/JuxFormulaListWidget.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "formularec/JuxFormulaRender.h"
#include "network/JuxNetwork.h"
#include "support/ImportedParts.h"
#include "support/LoopbackHttpServer.h"
#include "utils/JuxLocalStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;

namespace {

const QByteArray kRecognitionPath = "/api2/ai/ocr/latexformula";

class FormulaWindowX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VELMO_SKIP_WITHOUT_MATHJAX();
        ASSERT_TRUE(storeDir.isValid());
        LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data")));
        delete JuxNetwork::instance();
        JuxNetwork::EndpointInfo info;
        info.url = server.url(QString::fromLatin1(kRecognitionPath));
        JuxNetwork::instance()->registerEndpoint(QStringLiteral("FormulaRec"), info);
        server.on(kRecognitionPath, [](const auto&) {
            return HttpResponse::json(QJsonObject{{"result", QJsonArray{"\\frac{a}{b}", "x^2", "\\sqrt{2}"}}});
        });
    }
    void TearDown() override
    {
        dialog.reset();
        delete JuxNetwork::instance();
    }

    void recognise(const QImage& picture)
    {
        dialog = std::make_unique<JuxFormulaRecDialog>(JuxFormulaRecDialog::Params{});
        dialog->show();
        dialog->recognize(picture);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->findChild<QWidget*>(QStringLiteral("mainWidget"))->isVisible(), 20000);
    }

    template <typename T>
    T* child(const char* name) const
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }

    QTemporaryDir storeDir;
    LoopbackHttpServer server;
    std::unique_ptr<JuxFormulaRecDialog> dialog;
};

TEST_F(FormulaWindowX11, ThreeFormulasFromTheServiceAreListedAndShown)
{
    QImage picture(317, 93, QImage::Format_RGB32);
    picture.fill(Qt::white);
    recognise(picture);

    EXPECT_EQ(dialog->findChild<FormulaCountBadgeLabel*>()->text(), QStringLiteral("3"));
    auto* list = child<JuxFormulaListWidget>("listFormula");
    ASSERT_EQ(list->count(), 4);
    EXPECT_TRUE(list->rowWidget(0)->isSelected());
    auto* editor = child<QPlainTextEdit>("edtLatexText");
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_EQ(editor->toPlainText().count(QStringLiteral("$$")), 6);
    for (int r = 1; r < list->count(); ++r) {
        EXPECT_GT(list->rowWidget(r)->formulaRender()->renderSize().width(), 0);
    }

    ASSERT_EQ(server.requestCount(kRecognitionPath), 1);
    const QJsonObject body = QJsonDocument::fromJson(server.requests(kRecognitionPath).first().body).object();
    EXPECT_EQ(body.keys(), QStringList{"imageUrl"});
    const QString url = body.value("imageUrl").toString();
    const QString prefix = QStringLiteral("data:image/jpeg;base64,");
    ASSERT_TRUE(url.startsWith(prefix));
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(url.mid(prefix.size()).toLatin1()), "JPEG").size(),
              picture.size());
}

TEST_F(FormulaWindowX11, AnEditTheWorkerRefusesKeepsThePicture)
{
    QImage picture(120, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    recognise(picture);
    auto* list = child<JuxFormulaListWidget>("listFormula");
    QTest::mouseClick(list->rowWidget(2), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    auto* editor = child<QPlainTextEdit>("edtLatexText");
    ASSERT_FALSE(editor->isReadOnly());
    JuxFormulaRender* second = list->rowWidget(2)->formulaRender();
    const QSize shown = second->renderSize();

    editor->setPlainText(QStringLiteral("\\frac{a}{"));
    EXPECT_TRUE(child<QLabel>("latexErrorLabel")->isVisible());
    EXPECT_EQ(second->latexFormula(), QStringLiteral("x^2"));
    EXPECT_EQ(second->renderSize(), shown);

    const qint64 before = list->rowWidget(2)->previewPixmap(QSize(180, 60)).cacheKey();
    editor->setPlainText(QStringLiteral("\\frac{a}{c}"));
    EXPECT_FALSE(child<QLabel>("latexErrorLabel")->isVisible());
    EXPECT_EQ(second->latexFormula(), QStringLiteral("\\frac{a}{c}"));
    EXPECT_NE(list->rowWidget(2)->previewPixmap(QSize(180, 60)).cacheKey(), before);
}

} // namespace
