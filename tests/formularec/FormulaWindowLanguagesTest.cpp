// The formula window in each shipped language at ratios 1.5 and 2 on a screen with room for every
// button title: once the results show, and whenever a button asks for more room later, the
// window's smallest size holds the action row whole.
#include "FormulaWindowFixture.h"

#include "support/ScopedCatalogue.h"
#include "support/ScreenOverride.h"
#include "support/WholeTexts.h"
#include "widget/JuxFlatButton.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <memory>

namespace formulawindowtest {
namespace {

struct Look
{
    double ratio;
    // The catalogue's code; null for English.
    const char* language;
};

class FormulaWindowLanguages : public FormulaWindow, public ::testing::WithParamInterface<Look>
{
protected:
    void SetUp() override
    {
        mCatalogue = std::make_unique<velmo::test::ScopedCatalogue>(GetParam().language);
        ASSERT_TRUE(mCatalogue->ok());
        mDpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        setScreenDpi(96 * GetParam().ratio);
        mScreen = std::make_unique<velmo::test::ScreenOverride>(QRect(0, 0, 1920, 1080));
        FormulaWindow::SetUp();
    }
    void TearDown() override
    {
        FormulaWindow::TearDown();
        mScreen.reset();
        setScreenDpi(mDpi);
        mCatalogue.reset();
    }

    static void setScreenDpi(qreal dpi)
    {
        QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(QGuiApplication::primaryScreen(), dpi,
                                                                     dpi);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    qreal mDpi = 96;
    std::unique_ptr<velmo::test::ScopedCatalogue> mCatalogue;
    std::unique_ptr<velmo::test::ScreenOverride> mScreen;
};

TEST_P(FormulaWindowLanguages, TheSmallestSizeHoldsEveryButtonTitle)
{
    answer(QJsonArray{"a+b", "x^2", "\\frac{1}{2}"});
    // At ratio 2 the loading page is wider than the screen: the buttons start with their glyphs
    // alone and take their titles back once the results show.
    recognised();
    ASSERT_DOUBLE_EQ(dialog->pixelRatio(), GetParam().ratio);
    auto* word = dialog->findChild<JuxFlatButton*>(QStringLiteral("btnFormulaOpenDocx"));
    ASSERT_NE(word, nullptr);
    // Then, with the window laid out, a title that needs more room than any shipped one.
    const QString shipped = word->title();
    for (const QString& title : {shipped, QString(shipped + QStringLiteral(" ") + shipped)}) {
        SCOPED_TRACE(title.toStdString());
        word->setTitle(title);
        const QStringList cut = velmo::test::cutAtSmallestSize(dialog.get());
        EXPECT_TRUE(cut.isEmpty()) << dialog->width() << "x" << dialog->height()
                                   << "\ncut: " << qPrintable(cut.join(QStringLiteral("\n     ")));
        for (JuxFlatButton* button : dialog->findChildren<JuxFlatButton*>()) {
            EXPECT_TRUE(button->isTitleShown()) << qPrintable(button->objectName());
        }
    }
}

std::string lookName(const ::testing::TestParamInfo<Look>& info)
{
    std::string language = info.param.language ? info.param.language : "en";
    language.erase(std::remove(language.begin(), language.end(), '-'), language.end());
    return "Ratio" + std::to_string(int(info.param.ratio * 10)) + "_" + language;
}

INSTANTIATE_TEST_SUITE_P(Looks, FormulaWindowLanguages,
                         ::testing::Values(Look{1.5, nullptr}, Look{2.0, nullptr}, Look{1.5, "de-de"},
                                           Look{2.0, "de-de"}, Look{1.5, "zh-cn"}, Look{2.0, "zh-cn"}),
                         lookName);

} // namespace
} // namespace formulawindowtest
