// Pages of the real settings window at the screen's pixel ratios 1, 1.5 and 2, on a large and a
// small screen: the tray row's program icon grows with the ratio, and the About page shows a square
// logo, its QR code sharp at the ratio's size and its footer's links whole, each on one line.
#include "ConfigTestSupport.h"

#include "config/pages/ConfWidgetAbout.h"
#include "config/pages/SocialMediaQrcode.h"
#include "configuration/ConfLanguageInstaller.h"
#include "configuration/ConfigurationWindow.h"
#include "configuration/ZuvConfManage.h"
#include "platform/kits/QRCodeResult.h"
#include "style/JuxStyleTheme.h"
#include "support/ScreenDpi.h"
#include "support/ScreenOverride.h"
#include "support/WholeTexts.h"
#include "utils/JuxLocalStorage.h"
#include "utils/JuxMetaDataClass.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct RatioCase
{
    const char* name;
    const char* language;
    int dpi;
    bool smallScreen;
};

void PrintTo(const RatioCase& c, std::ostream* out)
{
    *out << c.name;
}

class SettingsPagesAtRatios : public ::testing::TestWithParam<RatioCase>
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        m_region = JuxMetaDataClass::instance()->region();
        m_dpi = std::make_unique<velmo::test::ScopedScreenDpi>(GetParam().dpi);
        if (GetParam().smallScreen) {
            m_screen = std::make_unique<velmo::test::ScreenOverride>(QRect(0, 0, 1024, 600));
        }
        ASSERT_TRUE(
            ZuvConf::ConfLanguageInstaller::current().installTranslator(QLatin1String(GetParam().language)));
        JuxStyleTheme::instance()->loadMainQss();
        for (const char* key :
             {"ConfigurationWindowNormalPosition", "ConfigurationWindowNormalSize", "ConfigurationWindowScreen",
              "ConfigurationWindowMaximized", "ConfigurationWindowGeometry"}) {
            LocalStorage.remove(QLatin1String(key));
        }
    }
    void TearDown() override
    {
        delete ZuvConf::ConfigurationWindow::instance();
        JuxMetaDataClass::instance()->setRegion(m_region);
        ZuvConf::ConfLanguageInstaller::current().installTranslator(QStringLiteral("en-us"));
        m_screen.reset();
        m_dpi.reset();
    }

    // The window on the page, once the page's widget of the given kind shows.
    template <class T> T* openPage(const QString& page, const QString& name = QString())
    {
        ZuvConf::ConfigurationWindow* window =
            ZuvConf::ConfigurationWindow::showWindow(ZuvConf::ZuvConfManage::instance());
        if (!window || !QTest::qWaitForWindowExposed(window)) {
            return nullptr;
        }
        window->switchToView(page);
        T* found = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                found = window->findChild<T*>(name);
                return found && found->isVisible();
            },
            5000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        return shown ? found : nullptr;
    }

    static double ratio() { return ZuvConf::ConfigurationWindow::instance()->pixelRatio(); }

    std::unique_ptr<velmo::test::ScopedScreenDpi> m_dpi;
    JuxMetaDataClass::RegionType m_region = JuxMetaDataClass::MainlandChina;
    std::unique_ptr<velmo::test::ScreenOverride> m_screen;
};

// The links of a rich-text label that its text layout, at the label's width, breaks over two
// lines.
QStringList linksSplitOverLines(const QLabel* label)
{
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setHtml(label->text());
    document.setTextWidth(label->contentsRect().width());
    document.documentLayout()->documentSize();
    QStringList split;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isAnchor()) {
                continue;
            }
            const int first = fragment.position() - block.position();
            const int last = first + fragment.length() - 1;
            if (layout->lineForTextPosition(first).lineNumber() != layout->lineForTextPosition(last).lineNumber()) {
                split << fragment.text();
            }
        }
    }
    return split;
}

TEST_P(SettingsPagesAtRatios, TheTrayRowsProgramIconGrowsWithTheRatio)
{
    auto* radio = openPage<QRadioButton>(QStringLiteral("Appearance"), QStringLiteral("radioSrc"));
    ASSERT_NE(radio, nullptr);
    const int side = int(24 * ratio());
    EXPECT_EQ(radio->iconSize(), QSize(side, side)) << "ratio " << ratio();
    // The icon has the pixels for that size: drawn sharp, not stretched from a smaller one.
    EXPECT_EQ(radio->icon().actualSize(radio->iconSize()), QSize(side, side));
}

TEST_P(SettingsPagesAtRatios, TheAboutPageShowsItsQrCodeAndItsFooterWhole)
{
    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
    auto* page = openPage<ZuvConf::ConfWidgetAbout>(QStringLiteral("About"));
    ASSERT_NE(page, nullptr);
    // The logo stays square when the name and version beside it are taller.
    const int logo = int(64 * ratio());
    EXPECT_EQ(page->logo()->size(), QSize(logo, logo));
    auto* social = page->findChild<SocialMediaQrcode*>();
    ASSERT_NE(social, nullptr);
    QLabel* code = social->codeLabel();
    ASSERT_TRUE(code->isVisible());
    const int side = int(100 * ratio());
    EXPECT_EQ(code->size(), QSize(side, side)) << "ratio " << ratio();
    ASSERT_FALSE(code->pixmap(Qt::ReturnByValue).isNull()) << "no QR code";
    EXPECT_EQ(code->pixmap(Qt::ReturnByValue).size(), QSize(side, side));
    const QRCodeResult read = DecodeQRCode(code->grab().toImage());
    EXPECT_EQ(read.texts, QStringList{SocialMediaQrcode::followAddress(0)});

    QStringList faults;
    const bool whole = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            faults = velmo::test::cutTexts(page);
            for (const QString& link : linksSplitOverLines(page->policyLabel())) {
                faults << QStringLiteral("link '%1' broken over two lines").arg(link);
            }
            return faults.isEmpty();
        },
        3000);
    EXPECT_TRUE(whole) << "ratio " << ratio() << ":\n  " << qPrintable(faults.join(QStringLiteral("\n  ")));
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, SettingsPagesAtRatios,
    ::testing::Values(RatioCase{"EnglishRatio1", "en-us", 96, false}, RatioCase{"GermanRatio1", "de-de", 96, false},
                      RatioCase{"GermanRatio15", "de-de", 144, false}, RatioCase{"GermanRatio2", "de-de", 192, false},
                      RatioCase{"ChineseRatio2", "zh-cn", 192, false},
                      RatioCase{"GermanRatio1SmallScreen", "de-de", 96, true},
                      RatioCase{"GermanRatio15SmallScreen", "de-de", 144, true},
                      RatioCase{"GermanRatio2SmallScreen", "de-de", 192, true}),
    [](const ::testing::TestParamInfo<RatioCase>& info) { return std::string(info.param.name); });

} // namespace
