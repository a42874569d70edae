// The overlay's LaTeX Recognition as a user reaches it: an area dragged through XTest, Shift+F on
// the overlay, and the formula window that follows, fed by a loopback recognition service and
// typeset by the real worker: what it shows for each kind of answer and what it sent.
#include "LoopbackFormulaService.h"
#include "XTestInput.h"

#include "base/ScriptEnums.h"
#include "core/VelmoScript.h"
#include "formularec/FormulaCountBadgeLabel.h"
#include "formularec/FormulaListItem.h"
#include "formularec/FormulaRectApi.h"
#include "formularec/JuxFormulaListWidget.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "formularec/JuxFormulaRender.h"
#include "notification/JuxToastsMessage.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/ScreenShotLauncher.h"
#include "support/ImportedParts.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using velmo::test::HttpResponse;

constexpr quint32 kShiftL = 0xffe1;
constexpr quint32 kLetterF = 0x66;
// Both corners of the drag lie inside the selection.
const QPoint kDragFrom(300, 250);
const QPoint kDragTo(799, 549);
const QSize kDraggedSize(500, 300);

QList<JuxFormulaRecDialog*> formulaWindows()
{
    QList<JuxFormulaRecDialog*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<JuxFormulaRecDialog*>(widget)) {
            found << dialog;
        }
    }
    return found;
}

class FormulaFromOverlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VELMO_SKIP_WITHOUT_MATHJAX();
        ASSERT_TRUE(input.isOpen());
        ASSERT_TRUE(service.isReady());
        JuxScreenManager::init({});
        // The server's screen is of about 100 dpi; the window's own sizes are those of 96.
        JuxFormulaRecDialog::setScreenRatioLookup([](const QPoint&) { return 1.0; });
    }
    void TearDown() override
    {
        for (JuxFormulaRecDialog* dialog : formulaWindows()) {
            delete dialog;
        }
        if (ScreenShotWindow* overlay = ScreenShotLauncher::instance()->window()) {
            overlay->close();
        }
        FormulaRectApi::setRequestTimeoutForTest(0);
        JuxFormulaRecDialog::setScreenRatioLookup({});
        VelmoScript::release();
        JuxScreenManager::release();
    }

    void pressChord(quint32 modifier, quint32 key)
    {
        input.key(modifier, true);
        input.key(key, true);
        input.key(key, false);
        input.key(modifier, false);
        input.sync();
    }

    // The overlay opened as the screenshot command opens it, the area dragged by hand and
    // LaTeX Recognition chosen by its key: the formula window that came of it, once it left its
    // loading page.
    JuxFormulaRecDialog* recogniseDraggedArea()
    {
        input.moveTo(QPoint(20, 20));
        input.sync();
        if (!ScreenShotLauncher::instance()->screenShot(ShotAction::Edit)) {
            ADD_FAILURE() << "the overlay did not open";
            return nullptr;
        }
        ScreenShotWindow* overlay = ScreenShotLauncher::instance()->window();
        if (!overlay || !QTest::qWaitForWindowExposed(overlay)) {
            ADD_FAILURE() << "the overlay was not shown";
            return nullptr;
        }
        ScreenShotView* view = overlay->view();
        input.moveTo(kDragFrom);
        input.sync();
        QTest::qWait(50);
        input.button(1, true);
        input.sync();
        for (int i = 1; i <= 10; ++i) {
            input.moveTo(kDragFrom + (kDragTo - kDragFrom) * i / 10);
            input.sync();
            QTest::qWait(15);
        }
        input.button(1, false);
        input.sync();
        if (!QTest::qWaitFor([&] { return view->shotEdit() != nullptr; }, 5000)) {
            ADD_FAILURE() << "the dragged area did not reach the bar";
            return nullptr;
        }
        EXPECT_EQ(view->shotRect().size(), kDraggedSize);
        pressChord(kShiftL, kLetterF);
        JuxFormulaRecDialog* dialog = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    const QList<JuxFormulaRecDialog*> open = formulaWindows();
                    dialog = open.isEmpty() ? nullptr : open.first();
                    return dialog && dialog->isVisible();
                },
                5000)) {
            ADD_FAILURE() << "no formula window opened";
            return nullptr;
        }
        EXPECT_FALSE(ScreenShotLauncher::instance()->window() && ScreenShotLauncher::instance()->window()->isVisible())
            << "the overlay stayed";
        EXPECT_EQ(dialog->parentWidget(), nullptr);
        EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
        if (!QTest::qWaitFor([&] { return !page(dialog, "loadingWidget")->isVisible(); }, 30000)) {
            ADD_FAILURE() << "the window kept loading";
            return nullptr;
        }
        return dialog;
    }

    static QWidget* page(JuxFormulaRecDialog* dialog, const char* name)
    {
        return dialog->findChild<QWidget*>(QString::fromLatin1(name));
    }

    // The toasts the window shows: kind class and text.
    static QStringList toasts(JuxFormulaRecDialog* dialog)
    {
        QStringList shown;
        for (JuxToastsMessage* toast : dialog->findChildren<JuxToastsMessage*>()) {
            shown << toast->frame()->property("class").toString() + QLatin1Char(':') + toast->label()->text();
        }
        return shown;
    }

    XTestInput input;
    formulaservicetest::LoopbackFormulaService service;
};

TEST_F(FormulaFromOverlay, ThreeFormulasOfTheDraggedAreaAreListedAndShown)
{
    service.answer({"\\frac{a}{b}", "x^2", "\\sqrt{2}"});
    JuxFormulaRecDialog* dialog = recogniseDraggedArea();
    ASSERT_NE(dialog, nullptr);

    EXPECT_TRUE(page(dialog, "mainWidget")->isVisible());
    EXPECT_EQ(dialog->findChild<FormulaCountBadgeLabel*>()->text(), QStringLiteral("3"));
    auto* list = dialog->findChild<JuxFormulaListWidget*>(QStringLiteral("listFormula"));
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->rowWidget(0)->isSelected());
    auto* editor = dialog->findChild<QPlainTextEdit*>(QStringLiteral("edtLatexText"));
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("$$\n\\frac{a}{b}\n$$\n$$\nx^2\n$$\n$$\n\\sqrt{2}\n$$"));

    ASSERT_EQ(service.requestCount(), 1);
    const QJsonObject body = service.firstRequestBody();
    EXPECT_EQ(body.keys(), QStringList{"imageUrl"});
    const QString url = body.value("imageUrl").toString();
    const QString prefix = QStringLiteral("data:image/jpeg;base64,");
    ASSERT_TRUE(url.startsWith(prefix)) << url.left(40).toStdString();
    const QByteArray jpeg = QByteArray::fromBase64(url.mid(prefix.size()).toLatin1());
    EXPECT_TRUE(jpeg.startsWith("\xff\xd8\xff"));
    EXPECT_EQ(QImage::fromData(jpeg, "JPEG").size(), kDraggedSize);
}

// Answers that bring no formula: a failure leaves the empty results page under an error toast,
// nothing to typeset leaves the no-formula page at the loading size.
TEST_F(FormulaFromOverlay, AnswersWithoutFormulasLeaveTheirPage)
{
    struct Case
    {
        const char* name;
        HttpResponse response;
        const char* shownPage;
        QString toast; // empty: none
    };
    FormulaRectApi::setRequestTimeoutForTest(800);
    const Case cases[] = {
        {"server error", HttpResponse::raw(500, "broken"), "mainWidget", QStringLiteral("infoErrorWiget:")},
        {"time-out", HttpResponse::hang(), "mainWidget", QStringLiteral("infoErrorWiget:Request timeout")},
        {"empty result", HttpResponse::json(QJsonObject{{"result", QJsonArray{}}}), "noFormulaWidget", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.respond(c.response);
        JuxFormulaRecDialog* dialog = recogniseDraggedArea();
        ASSERT_NE(dialog, nullptr);
        ASSERT_DOUBLE_EQ(dialog->pixelRatio(), 1.0);
        for (const char* name : {"mainWidget", "noFormulaWidget", "loadingWidget"}) {
            EXPECT_EQ(page(dialog, name)->isVisible(), qstrcmp(name, c.shownPage) == 0) << name;
        }
        const QStringList shown = toasts(dialog);
        if (c.toast.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
        } else {
            ASSERT_EQ(shown.size(), 1) << shown.join('|').toStdString();
            EXPECT_TRUE(shown.first().startsWith(c.toast)) << shown.first().toStdString();
            EXPECT_GT(shown.first().size(), QString(QStringLiteral("infoErrorWiget:")).size());
        }
        if (qstrcmp(c.shownPage, "noFormulaWidget") == 0) {
            EXPECT_EQ(dialog->size(), QSize(1080, 690));
            EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        } else {
            EXPECT_EQ(dialog->findChild<JuxFormulaListWidget*>(QStringLiteral("listFormula"))->count(), 1);
            EXPECT_EQ(dialog->size(), dialog->defaultDialogSize(false));
        }
        dialog->close();
        QTRY_VERIFY_WITH_TIMEOUT(formulaWindows().isEmpty(), 5000);
    }
}

} // namespace
