#pragma once

// A shown formula window over a loopback recognition service and a fake typesetting engine.
#include "formularec/FormulaCountBadgeLabel.h"
#include "formularec/FormulaListItem.h"
#include "formularec/JuxFormulaListWidget.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "formularec/JuxFormulaRender.h"
#include "network/JuxNetwork.h"
#include "notification/JuxToastsMessage.h"
#include "support/LabelShows.h"
#include "support/LoopbackHttpServer.h"
#include "support/StoreFolder.h"
#include "support/fakes/FakeTypesetEngine.h"
#include "utils/JuxLocalStorage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace formulawindowtest {

using velmo::kits::TypesetEngine;
using velmo::test::FakeTypesetEngine;
using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;

const QByteArray kServicePath = "/api2/ai/ocr/latexformula";

class FormulaWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(storeDir.isValid());
        LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data")));
        TypesetEngine::setBackendForTest(&engine);
        delete JuxNetwork::instance();
        JuxNetwork::EndpointInfo info;
        info.url = server.url(QString::fromLatin1(kServicePath));
        JuxNetwork::instance()->registerEndpoint(QStringLiteral("FormulaRec"), info);
    }
    void TearDown() override
    {
        dialog.reset();
        delete JuxNetwork::instance();
        TypesetEngine::setBackendForTest(nullptr);
    }

    void answer(const QJsonArray& formulas)
    {
        server.on(kServicePath, [formulas](const auto&) {
            return HttpResponse::json(QJsonObject{{"result", formulas}});
        });
    }

    // A shown window that recognised a picture with the service's current answer.
    void recognised()
    {
        dialog = std::make_unique<JuxFormulaRecDialog>(JuxFormulaRecDialog::Params{});
        dialog->show();
        QImage picture(200, 60, QImage::Format_RGB32);
        picture.fill(Qt::white);
        dialog->recognize(picture);
        EXPECT_TRUE(page("loadingWidget")->isVisible());
        EXPECT_EQ(dialog->size(), dialog->loadingSize());
        QTRY_VERIFY_WITH_TIMEOUT(!page("loadingWidget")->isVisible(), 10000);
    }

    QWidget* page(const char* name) const { return dialog->findChild<QWidget*>(QString::fromLatin1(name)); }
    QPlainTextEdit* editor() const
    {
        return dialog->findChild<QPlainTextEdit*>(QStringLiteral("edtLatexText"));
    }
    JuxFormulaListWidget* list() const
    {
        return dialog->findChild<JuxFormulaListWidget*>(QStringLiteral("listFormula"));
    }
    QString badge() const { return dialog->findChild<FormulaCountBadgeLabel*>()->text(); }
    QLabel* errorLabel() const { return dialog->findChild<QLabel*>(QStringLiteral("latexErrorLabel")); }
    QList<JuxFormulaRender*> renderers() const
    {
        QList<JuxFormulaRender*> all;
        for (int r = 1; r < list()->count(); ++r) {
            all << list()->rowWidget(r)->formulaRender();
        }
        return all;
    }
    int selectedRow() const
    {
        for (int r = 0; r < list()->count(); ++r) {
            if (list()->rowWidget(r)->isSelected()) {
                return r;
            }
        }
        return -1;
    }
    void clickRow(int row)
    {
        QTest::mouseClick(list()->rowWidget(row), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    }
    QStringList toastTexts() const
    {
        QStringList texts;
        for (JuxToastsMessage* toast : dialog->findChildren<JuxToastsMessage*>()) {
            for (QLabel* label : toast->findChildren<QLabel*>()) {
                if (label->textFormat() == Qt::PlainText) {
                    texts << velmo::test::labelShows(label);
                }
            }
        }
        return texts;
    }

    velmo::test::StoreFolder storeDir;
    FakeTypesetEngine engine;
    LoopbackHttpServer server;
    std::unique_ptr<JuxFormulaRecDialog> dialog;
};

} // namespace formulawindowtest
