// Copying from the formula window, offscreen with a fake typesetting engine: which text each form
// puts on the clipboard for a row or for every formula, the wrappers the LaTeX format and the
// user's own delimiters lead to, failures that leave the clipboard alone, the remembered form and
// the copy menu, Ctrl+C with its auto-close settings, and the copy toast with its question.
#include "FormulaWindowFixture.h"
#include "formularec/FormulaCopyMenu.h"
#include "formularec/FormulaListItem.h"
#include "formularec/JuxFormulaListWidget.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "network/JuxNetwork.h"
#include "notification/JuxToastsMessage.h"
#include "style/JuxStyleTheme.h"
#include "support/LabelShows.h"
#include "support/MsgBoxAnswerer.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxFlatButton.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

const QString kUntouched = QStringLiteral("what the user had copied");

QList<JuxToastsMessage*> copyToasts()
{
    QList<JuxToastsMessage*> toasts;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* toast = qobject_cast<JuxToastsMessage*>(w)) {
            toasts << toast;
        }
    }
    return toasts;
}

class FormulaCopy : public formulawindowtest::FormulaWindow
{
protected:
    void SetUp() override
    {
        FormulaWindow::SetUp();
        QGuiApplication::clipboard()->setText(kUntouched);
        qDeleteAll(copyToasts());
    }
    void TearDown() override
    {
        dialog.reset();
        qDeleteAll(copyToasts());
        FormulaWindow::TearDown();
    }

    void recognised(const QJsonArray& formulas)
    {
        answer(formulas);
        FormulaWindow::recognised();
    }

    FormulaCopyMenu* menu() const
    {
        return dialog->findChild<FormulaCopyMenu*>(QStringLiteral("formulaCopyMenu"));
    }
    JuxFlatButton* copyButton() const
    {
        return dialog->findChild<JuxFlatButton*>(QStringLiteral("btnFormulaCopy"));
    }
    void selectFormula(int index)
    {
        QTest::mouseClick(list()->rowWidget(index + 1), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }
    QStringList toastTexts() const
    {
        QStringList texts;
        for (JuxToastsMessage* toast : copyToasts()) {
            texts << velmo::test::labelShows(toast->label());
        }
        for (JuxToastsMessage* toast : dialog->findChildren<JuxToastsMessage*>()) {
            texts << velmo::test::labelShows(toast->label());
        }
        return texts;
    }
    void pressCopyKeys(QWidget* target) { QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier); }
};

} // namespace

TEST(FormulaCopyWrappers, DisplayModeAndTypstFollowTheDelimiters)
{
    struct Row
    {
        const char* source;
        const char* mode;
        const char* typst;
    };
    const Row rows[] = {
        {"$$\na\n$$", "block", "$ t $"},
        {"  \\[\na\n\\]  ", "block", "$ t $"},
        {"\\begin{equation}\na\n\\end{equation}", "block", "$ t $"},
        {"\\begin{equation*}\na\n\\end{equation*}", "block", "$ t $"},
        {"$a$", "inline", "$t$"},
        {"\\(a\\)", "inline", "$t$"},
        {"a", "inline", "t"},
        {"$$a$", "inline", "t"},
        {"\\[a", "inline", "t"},
        {"\\BEGIN{equation}a\\END{equation}", "inline", "t"},
        {"$", "inline", "$t$"},
        {"$$", "block", "$ t $"},
    };
    for (const Row& r : rows) {
        const QString source = QString::fromUtf8(r.source);
        EXPECT_EQ(JuxFormulaRecDialog::mathDisplayMode(source), QLatin1String(r.mode)) << r.source;
        EXPECT_EQ(JuxFormulaRecDialog::wrapTypstLikeSource(QStringLiteral("  t \n"), source),
                  QLatin1String(r.typst))
            << r.source;
    }
    EXPECT_EQ(JuxFormulaRecDialog::wrapTypstLikeSource(QStringLiteral("  "), QStringLiteral("$$a$$")),
              QString());
}

TEST_F(FormulaCopy, EveryFormOfEveryFormulaInItsFormat)
{
    struct Row
    {
        int format;
        int type;
        QString clipboard;
        QString toast;
    };
    const QString mml = QStringLiteral(
        "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"%1\"><mi>%2</mi></math>");
    const Row rows[] = {
        {2, FormulaCopyMenu::CopyLatex, QStringLiteral("$$\na\n$$\n$$\nb\n$$"),
         QStringLiteral("Copied 2 LaTeX formula(s)")},
        {0, FormulaCopyMenu::CopyLatex, QStringLiteral("a\nb"), QStringLiteral("Copied 2 LaTeX formula(s)")},
        {1, FormulaCopyMenu::CopyText, QStringLiteral("$a$\n$b$"), QStringLiteral("Plain text copied")},
        {2, FormulaCopyMenu::CopyMathML, mml.arg("block", "a") + "\n\n" + mml.arg("block", "b"),
         QStringLiteral("Copied 2 MathML formula(s)")},
        {0, FormulaCopyMenu::CopyMathML, mml.arg("inline", "a") + "\n\n" + mml.arg("inline", "b"),
         QStringLiteral("Copied 2 MathML formula(s)")},
        {4, FormulaCopyMenu::CopyMathML, mml.arg("inline", "a") + "\n\n" + mml.arg("inline", "b"),
         QStringLiteral("Copied 2 MathML formula(s)")},
        {6, FormulaCopyMenu::CopyMathML, mml.arg("block", "a") + "\n\n" + mml.arg("block", "b"),
         QStringLiteral("Copied 2 MathML formula(s)")},
        {0, FormulaCopyMenu::CopyTypst, QStringLiteral("a\nb"), QStringLiteral("Copied 2 Typst formula(s)")},
        {1, FormulaCopyMenu::CopyTypst, QStringLiteral("$a$\n$b$"),
         QStringLiteral("Copied 2 Typst formula(s)")},
        {3, FormulaCopyMenu::CopyTypst, QStringLiteral("$ a $\n$ b $"),
         QStringLiteral("Copied 2 Typst formula(s)")},
        {4, FormulaCopyMenu::CopyTypst, QStringLiteral("$a$\n$b$"),
         QStringLiteral("Copied 2 Typst formula(s)")},
        {5, FormulaCopyMenu::CopyTypst, QStringLiteral("$ a $\n$ b $"),
         QStringLiteral("Copied 2 Typst formula(s)")},
        {5, FormulaCopyMenu::CopyAsciiMath, QStringLiteral("a\nb"),
         QStringLiteral("Copied 2 AsciiMath formula(s)")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "format " << r.format << " type " << r.type);
        LocalStorage.set(QStringLiteral("FormulaRec.LatexFormat"), r.format);
        recognised({"a", "b"});
        QGuiApplication::clipboard()->setText(kUntouched);
        EXPECT_TRUE(dialog->copyCurrentFormula(r.type));
        EXPECT_EQ(clipboard(), r.clipboard);
        EXPECT_TRUE(toastTexts().contains(r.toast)) << qPrintable(toastTexts().join(" | "));
        qDeleteAll(copyToasts());
    }
}

TEST_F(FormulaCopy, AFormulaRowCopiesWhatTheEditorHolds)
{
    LocalStorage.set(QStringLiteral("FormulaRec.LatexFormat"), 0);
    recognised({"a", "\\frac{1}{2}"});
    selectFormula(1);
    ASSERT_FALSE(editor()->isReadOnly());
    EXPECT_TRUE(dialog->copyCurrentFormula(FormulaCopyMenu::CopyLatex));
    EXPECT_EQ(clipboard(), QStringLiteral("\\frac{1}{2}"));
    EXPECT_TRUE(toastTexts().contains(QStringLiteral("LaTeX formula copied")));

    // Typed by the user, delimiters and spaces included: copied as it stands, and the
    // display dollars make display Typst and MathML even with "Formula only".
    editor()->setPlainText(QStringLiteral("  $$ x $$ \n"));
    EXPECT_TRUE(dialog->copyCurrentFormula(FormulaCopyMenu::CopyLatex));
    EXPECT_EQ(clipboard(), QStringLiteral("  $$ x $$ \n"));
    EXPECT_TRUE(dialog->copyCurrentFormula(FormulaCopyMenu::CopyTypst));
    EXPECT_EQ(clipboard(), QStringLiteral("$ x $"));
    EXPECT_TRUE(toastTexts().contains(QStringLiteral("Typst formula copied")));
    EXPECT_TRUE(dialog->copyCurrentFormula(FormulaCopyMenu::CopyMathML));
    EXPECT_TRUE(clipboard().contains(QStringLiteral("display=\"block\"><mi>x</mi>")))
        << qPrintable(clipboard());
    EXPECT_EQ(dialog->selectedLatexList(), QStringList{QStringLiteral("  $$ x $$ \n")});

    // Plain text: a clipboard holding that text and nothing else.
    EXPECT_TRUE(dialog->copyCurrentFormula(FormulaCopyMenu::CopyText));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
}

TEST_F(FormulaCopy, FailuresSayWhyAndLeaveTheClipboard)
{
    engine.rejectMathMLContaining = QStringLiteral("\\nomathml");
    recognised({"a", "\\nomathml b", "c"});
    EXPECT_TRUE(dialog->copyCurrentFormula(FormulaCopyMenu::CopyMathML));
    EXPECT_EQ(clipboard().count(QStringLiteral("<math")), 2);
    EXPECT_TRUE(clipboard().contains(QStringLiteral("</math>\n\n<math")));
    EXPECT_TRUE(toastTexts().contains(QStringLiteral("Copied 2 MathML formula(s)")));

    QGuiApplication::clipboard()->setText(kUntouched);
    selectFormula(1);
    EXPECT_FALSE(dialog->copyCurrentFormula(FormulaCopyMenu::CopyMathML));
    EXPECT_TRUE(toastTexts().contains(QStringLiteral("Failed to convert formula to MathML.")));
    editor()->setPlainText(QStringLiteral("   "));
    for (const auto& [type, text] :
         {std::pair<int, const char*>{FormulaCopyMenu::CopyLatex, "No LaTeX code to copy"},
          {FormulaCopyMenu::CopyText, "No plain text to copy"},
          {FormulaCopyMenu::CopyAsciiMath, "Failed to convert formula to AsciiMath."},
          {FormulaCopyMenu::CopyTypst, "Failed to convert formula to Typst."}}) {
        EXPECT_FALSE(dialog->copyCurrentFormula(type)) << text;
        EXPECT_TRUE(toastTexts().contains(QLatin1String(text))) << text;
    }
    EXPECT_TRUE(dialog->copyCurrentFormula(6)) << "a form beyond the menu copies nothing and is no failure";
    EXPECT_EQ(clipboard(), kUntouched);

    dialog.reset();
    recognised({});
    EXPECT_FALSE(dialog->copyCurrentFormula(FormulaCopyMenu::CopyLatex));
    EXPECT_TRUE(toastTexts().contains(QStringLiteral("No formulas available to copy")));
    EXPECT_EQ(clipboard(), kUntouched);
}

TEST_F(FormulaCopy, TheChosenFormIsRememberedAndShownOnTheButton)
{
    struct Row
    {
        QVariant stored;
        int type;
        ushort glyph;
    };
    const Row rows[] = {
        {QVariant(), 0, 0xE6BC}, {7, 0, 0xE6BC}, {-1, 0, 0xE6BC}, {3, 3, 0xE6B9}, {5, 5, 0xE6BF}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored.toString().toStdString());
        LocalStorage.remove(QStringLiteral("FormulaRec.CopyType"));
        if (r.stored.isValid()) {
            LocalStorage.set(QStringLiteral("FormulaRec.CopyType"), r.stored);
        }
        recognised({"a", "b"});
        EXPECT_EQ(menu()->currentType(), r.type);
        EXPECT_EQ(copyButton()->iconChar().unicode(), r.glyph);
    }

    // A click on an entry copies at once and becomes the button's form.
    QSignalSpy spy(menu(), &FormulaCopyMenu::sigCopyRequested);
    menu()->show();
    QTest::mouseClick(menu(), Qt::LeftButton, Qt::NoModifier, menu()->entryRect(4).center());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(LocalStorage.get(QStringLiteral("FormulaRec.CopyType"), 0).toInt(), 4);
    EXPECT_EQ(copyButton()->iconChar().unicode(), 0xE6B8);
    EXPECT_EQ(clipboard(), QStringLiteral("a\nb"));
    QGuiApplication::clipboard()->setText(kUntouched);
    selectFormula(1);
    copyButton()->click();
    EXPECT_EQ(clipboard(), QStringLiteral("b"));
    EXPECT_TRUE(dialog->isVisible()) << "only Ctrl+C closes the window";
}

TEST_F(FormulaCopy, CtrlCCopiesTheSelectionOrTheFormAndClosesWhenAsked)
{
    struct Row
    {
        bool selection;
        bool closeAfterForm;
        bool closeAfterSelection;
        QString clipboard;
        bool closes;
    };
    const Row rows[] = {
        {true, false, false, QStringLiteral("$$\na"), false},
        {true, true, false, QStringLiteral("$$\na"), false},
        {true, false, true, QStringLiteral("$$\na"), true},
        {false, false, true, QStringLiteral("$$\na\n$$\n$$\nb\n$$"), false},
        {false, true, false, QStringLiteral("$$\na\n$$\n$$\nb\n$$"), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.selection << r.closeAfterForm << r.closeAfterSelection);
        LocalStorage.set(QStringLiteral("FormulaRec.CloseAfterCopyCurrentFormat"), r.closeAfterForm);
        LocalStorage.set(QStringLiteral("FormulaRec.CloseAfterCopySelectedText"), r.closeAfterSelection);
        recognised({"a", "b"});
        QGuiApplication::clipboard()->setText(kUntouched);
        if (r.selection) {
            QTextCursor cursor = editor()->textCursor();
            cursor.setPosition(0);
            cursor.setPosition(4, QTextCursor::KeepAnchor);
            editor()->setTextCursor(cursor);
        }
        editor()->setFocus();
        pressCopyKeys(editor());
        EXPECT_EQ(clipboard(), r.clipboard);
        EXPECT_EQ(!dialog->isVisible(), r.closes);
        EXPECT_TRUE(toastTexts().contains(r.selection ? QStringLiteral("Selected text copied")
                                                      : QStringLiteral("Copied 2 LaTeX formula(s)")));
        qDeleteAll(copyToasts());
    }
}

TEST_F(FormulaCopy, TheSettingsMenuHoldsTheAutoCloseChoices)
{
    recognised({"a"});
    auto* settings = dialog->findChild<QMenu*>(QStringLiteral("formulaSettingsMenu"));
    QStringList titles;
    for (QAction* action : settings->actions()) {
        titles << action->text();
    }
    EXPECT_EQ(titles, (QStringList{"LaTeX Format", "Remove Spaces", "Auto-close Window", "Single window mode",
                                   "", "Auto-close Pin After Recognition"}));
    QMenu* autoClose = settings->actions().at(2)->menu();
    ASSERT_NE(autoClose, nullptr);
    ASSERT_EQ(autoClose->actions().size(), 2);
    for (int i = 0; i < 2; ++i) {
        QAction* action = autoClose->actions().at(i);
        EXPECT_FALSE(action->isChecked()) << qPrintable(action->text());
        action->trigger();
    }
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("FormulaRec.CloseAfterCopyCurrentFormat"), false).toBool());
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("FormulaRec.CloseAfterCopySelectedText"), false).toBool());
}

TEST_F(FormulaCopy, ClosingTheToastAsksOnceWhetherToKeepShowingIt)
{
    struct Row
    {
        JuxMsgBox::ButtonType button;
        bool tick;
        bool showAfter;
        bool dontAskAfter;
    };
    const Row rows[] = {
        {JuxMsgBox::ButtonCancel, false, true, false},
        {JuxMsgBox::ButtonConfirm, false, false, false},
        {JuxMsgBox::ButtonCancel, true, true, true},
    };
    recognised({"a"});
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.button << r.tick);
        LocalStorage.set(QStringLiteral("FormulaRec.CopySuccessToast.ShowToast"), true);
        LocalStorage.set(QStringLiteral("FormulaRec.CopySuccessToast.DontAskAgain"), false);
        ASSERT_TRUE(dialog->copyCurrentFormula(FormulaCopyMenu::CopyLatex));
        ASSERT_EQ(copyToasts().size(), 1);
        JuxToastsMessage* toast = copyToasts().first();
        EXPECT_EQ(toast->parentWidget(), nullptr);
        ASSERT_TRUE(toast->closeButtonVisible());
        MsgBoxAnswerer answerer(r.button, r.tick);
        toast->closeButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.messages.size(), 1, 10000);
        EXPECT_EQ(answerer.messages.first(),
                  QStringLiteral("Do you want to stop showing copy success notifications in the future?"));
        EXPECT_EQ(LocalStorage.get(QStringLiteral("FormulaRec.CopySuccessToast.ShowToast"), true).toBool(),
                  r.showAfter);
        EXPECT_EQ(
            LocalStorage.get(QStringLiteral("FormulaRec.CopySuccessToast.DontAskAgain"), false).toBool(),
            r.dontAskAfter);
        qDeleteAll(copyToasts());
    }

    // Not asked again; and turned off, no toast at all.
    MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
    ASSERT_TRUE(dialog->copyCurrentFormula(FormulaCopyMenu::CopyLatex));
    QPointer<JuxToastsMessage> closed = copyToasts().first();
    closed->closeButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(closed.isNull() || !closed->isVisible(), 10000);
    // The question would come 100 ms after the toast has gone.
    QTest::qWait(500);
    EXPECT_TRUE(answerer.messages.isEmpty());
    qDeleteAll(copyToasts());
    LocalStorage.set(QStringLiteral("FormulaRec.CopySuccessToast.ShowToast"), false);
    ASSERT_TRUE(dialog->copyCurrentFormula(FormulaCopyMenu::CopyLatex));
    EXPECT_TRUE(copyToasts().isEmpty());
    EXPECT_EQ(clipboard(), QStringLiteral("$$\na\n$$"));
}

TEST(FormulaCopyMenuWidget, MetricsAreClampedAndScaledByTheSheet)
{
    FormulaCopyMenu menu;
    EXPECT_EQ(menu.size(), menu.sizeHint());
    EXPECT_EQ(menu.sizeHint().height(), 6 * 38 + 10 + 12 + 14);
    menu.setEntryHeight(0);
    menu.setIconSize(-3);
    menu.setTopPadding(-1);
    menu.setPanelColor(QColor());
    EXPECT_EQ(menu.entryHeight(), 1);
    EXPECT_EQ(menu.iconSize(), 1);
    EXPECT_EQ(menu.topPadding(), 0);
    EXPECT_EQ(menu.panelColor(), QColor(255, 255, 255));
    EXPECT_EQ(menu.height(), 6 * 1 + 10 + 12 + 0) << "a new metric resizes the menu";
    menu.setMenuWidth(900);
    EXPECT_EQ(menu.width(), 900);

    for (const auto& [ratio, entry, pointer, height] :
         {std::tuple<double, int, int, int>{1.0, 28, 8, 188}, {1.5, 42, 12, 6 * 42 + 12 + 9 + 9}}) {
        SCOPED_TRACE(ratio);
        FormulaCopyMenu styled;
        AppleStyleParams params;
        params.qssFiles = QStringList{QStringLiteral(":/JuxFormulaRec/JuxFormulaRecDialog.qss")};
        params.pixelRatio = ratio;
        JuxStyleTheme::instance()->appleStyleTo(&styled, params);
        styled.ensurePolished();
        EXPECT_EQ(styled.entryHeight(), entry);
        EXPECT_EQ(styled.pointerHeight(), pointer);
        EXPECT_EQ(styled.sizeHint().height(), height);
    }
}

TEST(FormulaCopyMenuWidget, PointerHoverAndTheCheckedEntry)
{
    FormulaCopyMenu menu;
    menu.show();
    const int half = menu.pointerWidth() / 2;
    for (const auto& [asked, kept] :
         {std::pair<int, int>{-5, half}, {40, 40}, {100000, menu.width() - half}}) {
        menu.setPointerX(asked);
        EXPECT_EQ(menu.pointerX(), kept) << asked;
    }

    QTest::mouseMove(&menu, menu.entryRect(2).center());
    EXPECT_EQ(menu.hoverIndex(), 2);
    QTest::mouseMove(&menu, QPoint(1, 1));
    EXPECT_EQ(menu.hoverIndex(), -1);
    QSignalSpy spy(&menu, &FormulaCopyMenu::sigCopyRequested);
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(spy.count(), 0) << "a press beside the entries chooses nothing";

    // The checked entry has its own background; the others show the panel.
    menu.setCurrentType(FormulaCopyMenu::CopyMathML);
    const QImage picture = menu.grab().toImage();
    for (int i = 0; i < menu.entries().size(); ++i) {
        const QRect r = menu.entryRect(i);
        const QColor at = picture.pixelColor(r.left() + menu.iconLeftPadding() / 2, r.center().y());
        EXPECT_EQ(at, i == FormulaCopyMenu::CopyMathML ? menu.selectedBackgroundColor() : menu.panelColor())
            << i;
    }
    EXPECT_EQ(FormulaCopyMenu::iconForCopyType(9),
              FormulaCopyMenu::iconForCopyType(FormulaCopyMenu::CopyLatex));
}
