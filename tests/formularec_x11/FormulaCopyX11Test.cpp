// The formula window's copy forms as another program reads them from the X11 clipboard (xclip),
// under a window manager, with the real typesetting worker and a loopback recognition service.
#include "LoopbackFormulaService.h"
#include "formularec/FormulaCopyMenu.h"
#include "formularec/FormulaListItem.h"
#include "formularec/JuxFormulaListWidget.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "formularec/convert/LatexToAsciiMath.h"
#include "formularec/convert/LatexToTypst.h"
#include "support/ImportedParts.h"
#include "support/PointerSeen.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"
#include "utils/JuxLocalStorage.h"

#include <QCursor>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <memory>

namespace {

// What xclip reads from the clipboard in `target` while this process, its owner, keeps answering.
QByteArray xclipOut(const QString& target = QString())
{
    QStringList args{QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")};
    if (!target.isEmpty()) {
        args << QStringLiteral("-t") << target;
    }
    QProcess process;
    process.start(QStringLiteral("xclip"), args);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000)) {
        process.kill();
        process.waitForFinished();
    }
    return process.readAllStandardOutput();
}

bool xmllintAccepts(const QByteArray& xml, QString* why)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("f.mml")));
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size()) {
        return false;
    }
    file.close();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file.fileName()});
    lint.waitForFinished(30000);
    *why = QString::fromUtf8(lint.readAllStandardError());
    return lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

class FormulaCopyX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VELMO_SKIP_WITHOUT_MATHJAX();
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        ASSERT_TRUE(service.isReady());
        // The toasts would only cover the window.
        LocalStorage.set(QStringLiteral("FormulaRec.CopySuccessToast.ShowToast"), false);
    }
    void TearDown() override { dialog.reset(); }

    void recognise(const QJsonArray& formulas)
    {
        service.answer(formulas);
        dialog = std::make_unique<JuxFormulaRecDialog>(JuxFormulaRecDialog::Params{});
        dialog->show();
        QImage picture(160, 50, QImage::Format_RGB32);
        picture.fill(Qt::white);
        dialog->recognize(picture);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->findChild<QWidget*>(QStringLiteral("mainWidget"))->isVisible(), 30000);
    }
    QPlainTextEdit* editor() const { return dialog->findChild<QPlainTextEdit*>(QStringLiteral("edtLatexText")); }

    formulaservicetest::LoopbackFormulaService service;
    std::unique_ptr<JuxFormulaRecDialog> dialog;
};

} // namespace

TEST_F(FormulaCopyX11, EveryFormReachesOtherPrograms)
{
    // Each entry of the editor's text as the dialog shows it, for the converters' own answer.
    const auto shown = [this] { return dialog->selectedLatexList(); };
    struct Row
    {
        QJsonArray formulas;
        int format;
        int type;
        std::function<void(const QByteArray&)> check;
    };
    const Row rows[] = {
        {{"a", "b"}, 2, FormulaCopyMenu::CopyLatex,
         [](const QByteArray& out) { EXPECT_EQ(out, QByteArray("$$\na\n$$\n$$\nb\n$$")); }},
        {{"a", "b"}, 0, FormulaCopyMenu::CopyText, [](const QByteArray& out) { EXPECT_EQ(out, QByteArray("a\nb")); }},
        {{"\\frac{a}{b}", "x^2"}, 2, FormulaCopyMenu::CopyMathML,
         [](const QByteArray& out) {
             const QString text = QString::fromUtf8(out);
             const QStringList each = text.split(QStringLiteral("\n\n"));
             ASSERT_EQ(each.size(), 2) << qPrintable(text);
             for (const QString& mathml : each) {
                 QString why;
                 EXPECT_TRUE(xmllintAccepts(mathml.toUtf8(), &why)) << qPrintable(why);
                 EXPECT_TRUE(mathml.startsWith(QStringLiteral("<math"))) << qPrintable(mathml);
                 EXPECT_TRUE(mathml.contains(QStringLiteral("display=\"block\""))) << qPrintable(mathml);
             }
             EXPECT_TRUE(each.at(0).contains(QStringLiteral("<mfrac>")));
             EXPECT_TRUE(each.at(1).contains(QStringLiteral("<msup>")));
         }},
        {{"\\frac{a}{b}", "x^2"}, 1, FormulaCopyMenu::CopyAsciiMath,
         [&shown](const QByteArray& out) {
             QStringList expected;
             for (const QString& latex : shown()) {
                 expected << LatexConvert::latexToAsciiMath(latex).trimmed();
             }
             EXPECT_EQ(QString::fromUtf8(out), expected.join(QLatin1Char('\n')));
         }},
        {{"\\frac{a}{b}", "x^2"}, 3, FormulaCopyMenu::CopyTypst,
         [&shown](const QByteArray& out) {
             QStringList expected;
             for (const QString& latex : shown()) {
                 expected << QStringLiteral("$ ") + LatexConvert::latexToTypst(latex).trimmed() + QStringLiteral(" $");
             }
             EXPECT_EQ(QString::fromUtf8(out), expected.join(QLatin1Char('\n')));
             EXPECT_TRUE(out.startsWith("$ ")) << out.constData();
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << " format " << r.format);
        LocalStorage.set(QStringLiteral("FormulaRec.LatexFormat"), r.format);
        recognise(r.formulas);
        ASSERT_TRUE(dialog->copyCurrentFormula(r.type));
        r.check(xclipOut());
    }

    recognise({"\\frac{a}{b}", "x^2"});
    ASSERT_TRUE(dialog->copyCurrentFormula(FormulaCopyMenu::CopyImage));
    const QByteArray png = xclipOut(QStringLiteral("image/png"));
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_FALSE(QImage::fromData(png, "PNG").isNull());
}

TEST_F(FormulaCopyX11, CtrlCInTheEditorCopiesTheSelectedLines)
{
    LocalStorage.set(QStringLiteral("FormulaRec.LatexFormat"), 2);
    recognise({"a", "b"});
    ASSERT_EQ(editor()->toPlainText(), QStringLiteral("$$\na\n$$\n$$\nb\n$$"));
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
    dialog->activateWindow();
    editor()->setFocus();
    QTest::keyClick(editor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(xclipOut(), QByteArray("a\n$$\n$$"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(FormulaCopyX11, TheMenuOpensUnderTheButtonAndStaysWhileThePointerCrossesToIt)
{
    recognise({"a", "b"});
    auto* button = dialog->findChild<QWidget*>(QStringLiteral("btnFormulaCopy"));
    auto* menu = dialog->findChild<FormulaCopyMenu*>(QStringLiteral("formulaCopyMenu"));
    ASSERT_TRUE(button && menu);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const QPoint middle = dialog->mapToGlobal(QPoint(dialog->width() / 2, dialog->height() / 2));
    ASSERT_TRUE(velmo::test::pointAt(middle));
    EXPECT_FALSE(menu->isVisible());

    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 10000);
    // Centred under the button, its pointer at the button's middle.
    const QPoint buttonFoot = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    EXPECT_GT(menu->geometry().top(), buttonFoot.y());
    EXPECT_NEAR(menu->geometry().center().x(), buttonFoot.x(), 2);
    EXPECT_EQ(menu->x() + menu->pointerX(), buttonFoot.x());

    // Straight onto the menu: the leave of the button must not close it.
    QCursor::setPos(menu->mapToGlobal(menu->entryRect(3).center()));
    QTRY_COMPARE_WITH_TIMEOUT(menu->hoverIndex(), 3, 10000);
    // The button's leave came before the menu heard of the pointer: the hide it delays by 120 ms
    // has been due for a while when the menu is looked at.
    QTest::qWait(400);
    EXPECT_TRUE(menu->isVisible());

    QCursor::setPos(dialog->mapToGlobal(QPoint(dialog->width() - 20, dialog->height() - 20)));
    QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 10000);
}

// The toolkit may hold the window at a place the window manager has since changed (the report:
// a window at (227, 101) whose menu opened as if it stood at (0, 0)). The menu goes under the
// button where the screen shows it, as the pointer's move over it tells.
TEST_F(FormulaCopyX11, TheMenuOpensUnderTheButtonWhereTheScreenShowsIt)
{
    recognise({"a", "b"});
    auto* button = dialog->findChild<QWidget*>(QStringLiteral("btnFormulaCopy"));
    auto* menu = dialog->findChild<FormulaCopyMenu*>(QStringLiteral("formulaCopyMenu"));
    ASSERT_TRUE(button && menu);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QRect shown;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            shown = velmo::test::xwininfoGeometry(QString::number(dialog->winId()));
            return shown.topLeft() == dialog->geometry().topLeft();
        },
        10000))
        << "the window manager has not placed the window: the server shows it at " << shown.x() << ","
        << shown.y() << ", the toolkit holds " << dialog->geometry().x() << "," << dialog->geometry().y();
    ASSERT_NE(shown.topLeft(), QPoint(0, 0));
    const QPoint middle = shown.topLeft() + QPoint(shown.width() / 2, shown.height() / 2);
    ASSERT_TRUE(velmo::test::pointAt(middle));
    // The toolkit is told the window stands at the screen's corner; the server keeps it in place.
    QWindowSystemInterface::handleGeometryChange(dialog->windowHandle(), QRect(QPoint(0, 0), dialog->size()));
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_EQ(dialog->geometry().topLeft(), QPoint(0, 0));

    const QPoint buttonOnScreen = shown.topLeft() + button->mapTo(dialog.get(), QPoint(0, 0));
    QCursor::setPos(buttonOnScreen + QPoint(button->width() / 2, button->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 10000);
    QRect placed;
    const int foot = buttonOnScreen.y() + button->height();
    const bool under = QTest::qWaitFor(
        [&] {
            placed = velmo::test::xwininfoGeometry(QString::number(menu->winId()));
            return placed.top() > foot && placed.top() < foot + 40;
        },
        5000);
    EXPECT_TRUE(under) << "the menu stands at " << placed.x() << "," << placed.y()
                       << ", the button's foot at " << foot;
    EXPECT_NEAR(placed.center().x(), buttonOnScreen.x() + button->width() / 2, 2);
}
