// The formula window at its own smallest size, at pixel ratios 1, 1.5 and 2, in every shipped
// language, with and without the source picture beside the formulas: every caption, button and
// pane shows whole. With VELMO_WINDOW_SHOTS set to a folder, each state is also written there as
// a PNG.
#include "LoopbackFormulaService.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "support/ImportedParts.h"
#include "support/ScopedCatalogue.h"
#include "support/ScreenOverride.h"
#include "support/WholeTexts.h"
#include "widget/JuxFlatButton.h"

#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <memory>

namespace {

// The screen's dots per inch as the window system tells them: the fonts in points follow too.
void setScreenDpi(qreal dpi)
{
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(QGuiApplication::primaryScreen(), dpi, dpi);
    QWindowSystemInterface::flushWindowSystemEvents();
}

struct Look
{
    double ratio;
    // The catalogue's code; null for English.
    const char* language;
};

class FormulaWindowWholeX11 : public ::testing::TestWithParam<Look>
{
protected:
    void SetUp() override
    {
        VELMO_SKIP_WITHOUT_MATHJAX();
        ASSERT_TRUE(service.isReady());
        mCatalogue = std::make_unique<velmo::test::ScopedCatalogue>(GetParam().language);
        ASSERT_TRUE(mCatalogue->ok());
        mDpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        setScreenDpi(96 * GetParam().ratio);
    }
    void TearDown() override
    {
        dialog.reset();
        setScreenDpi(mDpi);
        mCatalogue.reset();
    }

    qreal mDpi = 96;
    std::unique_ptr<velmo::test::ScopedCatalogue> mCatalogue;

    formulaservicetest::LoopbackFormulaService service;
    std::unique_ptr<JuxFormulaRecDialog> dialog;
};

TEST_P(FormulaWindowWholeX11, AtItsSmallestSizeEverythingShowsWhole)
{
    service.answer(QJsonArray{"\\frac{a}{b} + \\sqrt{x^2 + y^2} = \\sum_{i=1}^{n} c_i", "x^2"});
    dialog = std::make_unique<JuxFormulaRecDialog>(JuxFormulaRecDialog::Params{});
    dialog->show();
    QImage picture(317, 93, QImage::Format_RGB32);
    picture.fill(Qt::white);
    dialog->recognize(picture);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->findChild<QWidget*>(QStringLiteral("mainWidget"))->isVisible(), 20000);
    ASSERT_DOUBLE_EQ(dialog->pixelRatio(), GetParam().ratio);
    auto* original = dialog->findChild<QCheckBox*>(QStringLiteral("cBoxOriginal"));
    ASSERT_NE(original, nullptr);
    const QString shots = qEnvironmentVariable("VELMO_WINDOW_SHOTS");
    for (const bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture ? "with the source picture" : "without the source picture");
        original->setChecked(withPicture);
        dialog->resize(dialog->minimumSize());
        // Laid out at that size: the layouts' requests, then the size they asked for.
        QTRY_COMPARE_WITH_TIMEOUT(dialog->size(), dialog->minimumSize(), 5000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        QStringList cut;
        QStringList beyond;
        const bool whole = QTest::qWaitFor(
            [&] {
                cut = velmo::test::cutTexts(dialog.get());
                beyond = velmo::test::widgetsBeyondTheirParent(dialog.get());
                return cut.isEmpty() && beyond.isEmpty();
            },
            3000);
        EXPECT_TRUE(whole) << dialog->width() << "x" << dialog->height() << "\ncut: "
                           << qPrintable(cut.join(QStringLiteral("\n     "))) << "\nbeyond: "
                           << qPrintable(beyond.join(QStringLiteral("\n        ")));
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            dialog->grab().save(QStringLiteral("%1/formula-min-%2-%3-%4.png")
                                    .arg(shots)
                                    .arg(GetParam().ratio)
                                    .arg(QLatin1String(GetParam().language ? GetParam().language : "en"))
                                    .arg(withPicture ? QStringLiteral("picture") : QStringLiteral("plain")));
        }
    }
}

std::string lookName(const ::testing::TestParamInfo<Look>& info)
{
    std::string language = info.param.language ? info.param.language : "en";
    language.erase(std::remove(language.begin(), language.end(), '-'), language.end());
    return "Ratio" + std::to_string(int(info.param.ratio * 10)) + "_" + language;
}

// German has the longest button titles, Chinese the tallest glyphs.
INSTANTIATE_TEST_SUITE_P(Looks, FormulaWindowWholeX11,
                         ::testing::Values(Look{1.0, nullptr}, Look{1.5, nullptr}, Look{2.0, nullptr},
                                           Look{1.0, "de-de"}, Look{1.5, "de-de"}, Look{2.0, "de-de"},
                                           Look{1.0, "zh-cn"}, Look{1.5, "zh-cn"}, Look{2.0, "zh-cn"}),
                         lookName);

// A 1024x600 screen: at ratio 2 it leaves 512x300 device-independent pixels, less than the panes
// and the action row ask for. The window keeps to the screen's work area, the panes share what
// there is, the buttons show their glyphs alone with their titles as tooltips, and nothing is cut,
// with and without the source picture.
class FormulaWindowOnASmallScreen : public FormulaWindowWholeX11
{
protected:
    void SetUp() override
    {
        FormulaWindowWholeX11::SetUp();
        mScreen = std::make_unique<velmo::test::ScreenOverride>(QRect(0, 0, 1024, 600));
        QCursor::setPos(512, 300);
    }
    void TearDown() override
    {
        dialog.reset();
        mScreen.reset();
        FormulaWindowWholeX11::TearDown();
    }
    std::unique_ptr<velmo::test::ScreenOverride> mScreen;
};

TEST_P(FormulaWindowOnASmallScreen, KeepsToTheScreenWithEverythingWhole)
{
    service.answer(QJsonArray{"\\frac{a}{b} + \\sqrt{x^2 + y^2}", "x^2"});
    dialog = std::make_unique<JuxFormulaRecDialog>(JuxFormulaRecDialog::Params{});
    dialog->show();
    QImage picture(317, 93, QImage::Format_RGB32);
    picture.fill(Qt::white);
    dialog->recognize(picture);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->findChild<QWidget*>(QStringLiteral("mainWidget"))->isVisible(), 20000);
    ASSERT_DOUBLE_EQ(dialog->pixelRatio(), GetParam().ratio);
    auto* original = dialog->findChild<QCheckBox*>(QStringLiteral("cBoxOriginal"));
    ASSERT_NE(original, nullptr);
    for (const bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture ? "with the source picture" : "without the source picture");
        original->setChecked(withPicture);
        QStringList cut;
        const bool whole = QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                cut = velmo::test::cutTexts(dialog.get()) + velmo::test::widgetsBeyondTheirParent(dialog.get());
                // Its body, without the see-through shadow around it.
                return cut.isEmpty() && dialog->container()->width() <= 1024 && dialog->container()->height() <= 600;
            },
            5000);
        EXPECT_TRUE(whole) << dialog->container()->width() << "x" << dialog->container()->height() << "\ncut: "
                           << qPrintable(cut.join(QStringLiteral("\n     ")));
        for (JuxFlatButton* button : dialog->findChildren<JuxFlatButton*>()) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_TRUE(button->isTitleShown() || button->toolTip() == button->text());
        }
        // The LaTeX field shows the first formula whole, its delimiters' lines with it: at ratio 2
        // it showed the opening "$$" alone.
        auto* editor = dialog->findChild<QPlainTextEdit*>(QStringLiteral("edtLatexText"));
        ASSERT_NE(editor, nullptr);
        ASSERT_GE(editor->document()->blockCount(), 3);
        const QTextBlock closing = editor->document()->findBlockByNumber(2);
        ASSERT_EQ(closing.text(), QStringLiteral("$$"));
        QTextCursor at(editor->document());
        const QRect first = editor->cursorRect(at);
        at.setPosition(closing.position() + closing.length() - 1);
        const QRect shown = first.united(editor->cursorRect(at));
        EXPECT_GE(shown.top(), 0) << "scrolled";
        EXPECT_LE(shown.bottom(), editor->viewport()->height())
            << "the first formula needs " << shown.bottom() << " px, the field shows " << editor->viewport()->height();
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, FormulaWindowOnASmallScreen,
                         ::testing::Values(Look{1.0, nullptr}, Look{1.5, nullptr}, Look{2.0, nullptr},
                                           Look{1.0, "de-de"}, Look{1.5, "de-de"}, Look{2.0, "de-de"}),
                         lookName);

} // namespace
