// The formula window over a loopback recognition service and a fake typesetting engine: the
// pages a reply leads to, selection and editing kept in step between list, view and editor,
// deletion, the wrapper of the editor text, the close-the-pin request and the bounds on what a
// reply may bring.
#include "FormulaWindowFixture.h"
#include "formularec/FormulaCountBadgeLabel.h"
#include "formularec/FormulaListItem.h"
#include "formularec/JuxFormulaListWidget.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "formularec/JuxFormulaRender.h"
#include "network/JuxNetwork.h"
#include "notification/JuxToastsMessage.h"
#include "support/LoopbackHttpServer.h"
#include "support/fakes/FakeTypesetEngine.h"
#include "utils/JuxLocalStorage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace formulawindowtest;

TEST_F(FormulaWindow, ThreeFormulasStartWithAllSelectedAndReadOnly)
{
    answer({"\\frac{a}{b}", "x^2", "\\sqrt{2}"});
    recognised();
    EXPECT_TRUE(page("mainWidget")->isVisible());
    EXPECT_EQ(badge(), QStringLiteral("3"));
    EXPECT_TRUE(page("widget_4")->isVisible());
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_TRUE(editor()->isReadOnly());
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("$$\n\\frac{a}{b}\n$$\n$$\nx^2\n$$\n$$\n\\sqrt{2}\n$$"));
}

TEST_F(FormulaWindow, OneFormulaIsSelectedAndTheListHidden)
{
    answer({"$x + y$"});
    recognised();
    EXPECT_FALSE(page("widget_4")->isVisible());
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_FALSE(editor()->isReadOnly());
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("$$\nx+y\n$$"));
}

TEST_F(FormulaWindow, StoredFormatsOutsideTheTableFallBack)
{
    const struct
    {
        QVariant stored;
        QString shown;
    } cases[] = {
        {0, "x^2"},
        {4, "\\(x^2\\)"},
        {9, "$$\nx^2\n$$"},
        {-1, "$$\nx^2\n$$"},
        {"odd", "x^2"}, // no number: 0
    };
    answer({"x^2"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        LocalStorage.set(QStringLiteral("FormulaRec.LatexFormat"), c.stored);
        recognised();
        EXPECT_EQ(editor()->toPlainText(), c.shown);
    }
}

TEST_F(FormulaWindow, NothingTypesettableShowsTheNoFormulaPage)
{
    LocalStorage.set(QStringLiteral("FormulaRec.CloseSourcePinAfterRecognition"), true);
    for (const QJsonArray& reply : {QJsonArray{}, QJsonArray{"\\undefined{x}", "\\undefined{y}"}}) {
        answer(reply);
        recognised();
        QSignalSpy closePin(dialog.get(), &JuxFormulaRecDialog::sigCloseSourcePinRequested);
        EXPECT_TRUE(page("noFormulaWidget")->isVisible());
        EXPECT_FALSE(page("mainWidget")->isVisible());
        EXPECT_EQ(dialog->size(), dialog->loadingSize());
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_EQ(closePin.count(), 0);
    }
}

TEST_F(FormulaWindow, AFailureShowsItsTextAsPlainTextOnTheEmptyResultsPage)
{
    const struct
    {
        const char* name;
        HttpResponse response;
        QString toast; // empty: any text
    } cases[] = {
        {"server error", HttpResponse::raw(500, "broken"), {}},
        {"service error in markup", HttpResponse::json(QJsonObject{{"error", "<b>quota</b> used up"}}),
         QStringLiteral("<b>quota</b> used up")},
        {"not a reply", HttpResponse::raw(200, "hello"), QStringLiteral("Invalid response format")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.on(kServicePath, [&c](const auto&) { return c.response; });
        recognised();
        EXPECT_TRUE(page("mainWidget")->isVisible());
        EXPECT_EQ(dialog->size(), dialog->defaultDialogSize(false));
        EXPECT_EQ(list()->count(), 1);
        const QStringList toasts = toastTexts();
        ASSERT_EQ(toasts.size(), 1) << toasts.join('|').toStdString();
        if (!c.toast.isEmpty()) {
            EXPECT_EQ(toasts.first(), c.toast);
        }
    }
    // A service that talks on and on is cut short.
    server.on(kServicePath, [](const auto&) { return HttpResponse::json(QJsonObject{{"error", QString(5000, 'e')}}); });
    recognised();
    ASSERT_EQ(toastTexts().size(), 1);
    EXPECT_LE(toastTexts().first().size(), 300);
}

TEST_F(FormulaWindow, EditingKeepsTheLastGoodFormula)
{
    answer({"\\frac{a}{b}", "x^2", "\\sqrt{2}"});
    recognised();
    clickRow(2);
    EXPECT_EQ(selectedRow(), 2);
    EXPECT_FALSE(editor()->isReadOnly());
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("$$\nx^2\n$$"));
    JuxFormulaRender* second = renderers().at(1);

    // The fake engine refuses this command as the real one refuses an unclosed brace.
    editor()->setPlainText(QStringLiteral("\\frac{a}{\\undefined}"));
    EXPECT_TRUE(errorLabel()->isVisible());
    EXPECT_EQ(errorLabel()->height(), qRound(20 * dialog->pixelRatio()));
    EXPECT_EQ(second->latexFormula(), QStringLiteral("x^2"));
    EXPECT_TRUE(page("latexEditorFrame")->property("invalid").toBool());

    const QPixmap before = list()->rowWidget(2)->previewPixmap(QSize(180, 60));
    editor()->setPlainText(QStringLiteral("$$\\frac{a}{c}$$"));
    EXPECT_FALSE(errorLabel()->isVisible());
    EXPECT_FALSE(page("latexEditorFrame")->property("invalid").toBool());
    EXPECT_EQ(second->latexFormula(), QStringLiteral("\\frac{a}{c}"));
    EXPECT_NE(list()->rowWidget(2)->previewPixmap(QSize(180, 60)).cacheKey(), before.cacheKey());

    clickRow(0);
    EXPECT_TRUE(editor()->isReadOnly());
    EXPECT_TRUE(editor()->toPlainText().contains(QStringLiteral("\\frac{a}{c}")));
}

TEST_F(FormulaWindow, DeletingMovesTheSelectionBack)
{
    const struct
    {
        QJsonArray formulas;
        int removed;
        int selectedRow;
        bool listShown;
    } cases[] = {
        {{"a", "b", "c"}, 0, 0, true},
        {{"a", "b", "c"}, 1, 1, true},
        {{"a", "b"}, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        answer(c.formulas);
        recognised();
        emit list()->deleteFormulaRequested(c.removed);
        EXPECT_EQ(selectedRow(), c.selectedRow);
        EXPECT_EQ(badge(), QString::number(c.formulas.size() - 1));
        EXPECT_EQ(page("widget_4")->isVisible(), c.listShown);
        EXPECT_EQ(list()->count(), c.formulas.size());
    }
    emit list()->deleteFormulaRequested(7);
    EXPECT_EQ(list()->count(), 2);
}

TEST_F(FormulaWindow, TheSourcePinClosesOnlyWhenAsked)
{
    answer({"x"});
    for (bool asked : {false, true}) {
        LocalStorage.set(QStringLiteral("FormulaRec.CloseSourcePinAfterRecognition"), asked);
        dialog = std::make_unique<JuxFormulaRecDialog>(JuxFormulaRecDialog::Params{});
        QSignalSpy closePin(dialog.get(), &JuxFormulaRecDialog::sigCloseSourcePinRequested);
        dialog->onRecognizeFinished({"x"});
        EXPECT_EQ(closePin.count(), asked ? 1 : 0);
    }
}

TEST_F(FormulaWindow, AFloodOfFormulasIsBounded)
{
    QJsonArray many;
    many.append(QString(100 * 1024, QLatin1Char('x')));
    for (int i = 0; i < 250; ++i) {
        many.append(QStringLiteral("x_{%1}").arg(i));
    }
    answer(many);
    recognised();
    EXPECT_EQ(list()->count(), 201);
    EXPECT_EQ(renderers().first()->latexFormula(), QStringLiteral("x_{0}"));
}

// The two panes carry captions that the window keeps hidden and out of their layouts.
TEST_F(FormulaWindow, ThePanesHaveHiddenCaptions)
{
    answer({"x"});
    recognised();
    struct Caption
    {
        const char* name;
        const char* pane;
        const char* text;
    };
    for (const Caption& c : {Caption{"label", "widSrcImg", "Original image:"},
                             Caption{"label_2", "formulaImageFrame", "Formula Image:"}}) {
        auto* label = dialog->findChild<QLabel*>(QLatin1String(c.name));
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->text(), QLatin1String(c.text));
        EXPECT_EQ(label->parentWidget()->objectName(), QLatin1String(c.pane));
        EXPECT_TRUE(label->isHidden());
        EXPECT_EQ(label->parentWidget()->layout()->indexOf(label), -1) << "in no layout";
    }
}

TEST_F(FormulaWindow, TheOriginalImageChoiceIsRemembered)
{
    answer({"x", "y"});
    recognised();
    EXPECT_FALSE(page("widSrcImg")->isVisible());
    dialog->findChild<QWidget*>(QStringLiteral("cBoxOriginal"))->setProperty("checked", true);
    EXPECT_TRUE(page("widSrcImg")->isVisible());
    EXPECT_GE(dialog->width(), dialog->defaultDialogSize(true).width());
    dialog.reset();
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("FormulaRec.ShowOriginalImage"), false).toBool());
    recognised();
    EXPECT_TRUE(page("widSrcImg")->isVisible());
}

} // namespace

namespace {

QAction* menuAction(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
        if (action->menu()) {
            if (QAction* inner = menuAction(action->menu(), text)) {
                return inner;
            }
        }
    }
    return nullptr;
}

QStringList checkedEntries(QMenu* menu)
{
    QStringList checked;
    for (QAction* action : menu->actions()) {
        if (action->isChecked()) {
            checked << action->text();
        }
        if (action->menu()) {
            checked << checkedEntries(action->menu());
        }
    }
    return checked;
}

TEST_F(FormulaWindow, AFreshStoreGivesTheDefaultSettings)
{
    answer({"x + y"});
    recognised();
    auto* menu = dialog->findChild<QMenu*>(QStringLiteral("formulaSettingsMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(checkedEntries(menu), (QStringList{"$$ ... $$ Display formula", "Remove Spaces"}));
    EXPECT_TRUE(dialog->isTopmost());
}

TEST_F(FormulaWindow, SettingsRewriteTheEditorAndAreStored)
{
    LocalStorage.set(QStringLiteral("FormulaRec.LatexFormat"), 9);
    answer({"x + y"});
    recognised();
    auto* menu = dialog->findChild<QMenu*>(QStringLiteral("formulaSettingsMenu"));
    EXPECT_TRUE(checkedEntries(menu).contains(QStringLiteral("$$ ... $$ Display formula")));
    EXPECT_EQ(LocalStorage.get(QStringLiteral("FormulaRec.LatexFormat"), 0).toInt(), 9);
    const int typesetBefore = engine.requests.size();

    menuAction(menu, QStringLiteral("\\( ... \\) Inline formula"))->trigger();
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("\\(x+y\\)"));
    EXPECT_EQ(LocalStorage.get(QStringLiteral("FormulaRec.LatexFormat"), 0).toInt(), 4);
    menuAction(menu, QStringLiteral("Remove Spaces"))->trigger();
    EXPECT_FALSE(LocalStorage.get(QStringLiteral("FormulaRec.RemoveSpaces"), true).toBool());
    EXPECT_EQ(engine.requests.size(), typesetBefore) << "a new wrapper typesets nothing again";

    menuAction(menu, QStringLiteral("Auto-close Pin After Recognition"))->trigger();
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("FormulaRec.CloseSourcePinAfterRecognition"), false).toBool());
}

TEST_F(FormulaWindow, SingleWindowModeClosesTheOtherWindows)
{
    answer({"x"});
    for (bool single : {false, true}) {
        SCOPED_TRACE(single);
        LocalStorage.set(QStringLiteral("FormulaRec.CloseOtherWindowsOnNewRecognition"), single);
        auto other = std::make_unique<JuxFormulaRecDialog>(JuxFormulaRecDialog::Params{});
        other->show();
        recognised();
        EXPECT_EQ(other->isVisible(), !single);
    }
}

} // namespace
