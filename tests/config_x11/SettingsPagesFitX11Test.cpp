// Every page of the real settings window fits the window at its default size: nothing scrolls
// sideways, nothing ends beyond the page's right edge and no tab cuts its (bold) selected text, at pixel
// ratio 1 and 1.5 (the screen's dots per inch as the window system reports them), in every language the
// program ships and with every text some 40 % longer. With VELMO_SETTINGS_SHOTS set to a folder, each page is
// also written there as a PNG.
#include "ConfigTestSupport.h"
#include "PageLaidOut.h"

#include "configuration/ConfLanguageInstaller.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfigItemWidget.h"
#include "configuration/ConfigurationWindow.h"
#include "configuration/ZuvConfManage.h"
#include "style/JuxStyleTheme.h"
#include "support/ScreenOverride.h"
#include "support/WholeTexts.h"
#include "utils/JuxLocalStorage.h"
#include "utils/JuxMetaDataClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>
#include <QTranslator>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The default size: no placement kept from an earlier window.
void forgetWindowPlacement()
{
    for (const char* key :
         {"ConfigurationWindowNormalPosition", "ConfigurationWindowNormalSize", "ConfigurationWindowScreen",
          "ConfigurationWindowMaximized", "ConfigurationWindowGeometry"}) {
        LocalStorage.remove(QLatin1String(key));
    }
}

struct FitCase
{
    const char* name;
    const char* language;
    int dpi;
    bool longer = false; // every text some 40 % longer, as translations into German tend to be
};

// Lengthens every text by its first words, to some 40 % more: room for the languages to come.
class LongerTexts : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(context)
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QString source = QString::fromUtf8(sourceText);
        if (source.trimmed().isEmpty() || Qt::mightBeRichText(source)) {
            return QString();
        }
        QString extra;
        for (const QString& word : source.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (extra.size() >= source.size() * 2 / 5) {
                break;
            }
            if (!word.contains(QLatin1Char('%'))) {
                extra += QLatin1Char(' ') + word;
            }
        }
        return source + extra;
    }
};

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.name;
}

// The visible widgets of the page that reach past the viewport's right edge, by name and class.
QStringList cutAtTheRight(QScrollArea* area)
{
    QStringList cut;
    QWidget* viewport = area->viewport();
    for (QWidget* child : area->widget()->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(area->widget()) || child->width() <= 0 || child->isWindow()) {
            continue;
        }
        const int right = child->mapTo(viewport, QPoint(child->width(), 0)).x();
        if (right > viewport->width() + 1) {
            cut << QStringLiteral("%1 %2 (%3 > %4)")
                       .arg(QString::fromLatin1(child->metaObject()->className()), child->objectName())
                       .arg(right)
                       .arg(viewport->width());
        }
    }
    return cut;
}

// The tabs of the page whose text, set in bold as the selected tab is, is wider than the tab.
QStringList cutTabs(QWidget* page)
{
    QStringList cut;
    for (QTabBar* bar : page->findChildren<QTabBar*>()) {
        QFont bold = bar->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (int i = 0; i < bar->count(); ++i) {
            const int text = metrics.size(Qt::TextShowMnemonic, bar->tabText(i)).width();
            if (bar->tabRect(i).width() < text) {
                cut << QStringLiteral("%1 (%2 < %3)")
                           .arg(bar->tabText(i))
                           .arg(bar->tabRect(i).width())
                           .arg(text);
            }
        }
    }
    return cut;
}

void setScreenDpi(int dpi)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(screen, dpi, dpi);
    QWindowSystemInterface::flushWindowSystemEvents();
}

class SettingsPagesFit : public ::testing::TestWithParam<FitCase>
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        m_dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        setScreenDpi(GetParam().dpi);
        ASSERT_TRUE(
            ZuvConf::ConfLanguageInstaller::current().installTranslator(QLatin1String(GetParam().language)));
        if (GetParam().longer) {
            QCoreApplication::installTranslator(&m_longer);
        }
        JuxStyleTheme::instance()->loadMainQss();
        // The key row of "Image to Image" is the widest of the system page.
        ConfStorage::instance()->set(QStringLiteral("System.Translate.TranslationMode"), 2);
        forgetWindowPlacement();
    }
    void TearDown() override
    {
        delete ZuvConf::ConfigurationWindow::instance();
        QCoreApplication::removeTranslator(&m_longer);
        ConfStorage::instance()->setToDefault(QStringLiteral("System.Translate.TranslationMode"), false);
        ZuvConf::ConfLanguageInstaller::current().installTranslator(QStringLiteral("en-us"));
        setScreenDpi(qRound(m_dpi));
    }

    qreal m_dpi = 96;
    LongerTexts m_longer;
};

// The shipped languages fit the window at its default width; texts too long for it widen the
// window within its screen instead of scrolling sideways.
TEST_P(SettingsPagesFit, EveryPageFitsTheWindow)
{
    const FitCase& c = GetParam();
    ZuvConf::ConfigurationWindow* window =
        ZuvConf::ConfigurationWindow::showWindow(ZuvConf::ZuvConfManage::instance());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const int defaultWidth = qRound(ZuvConf::ConfigurationWindow::kDefaultWidth * c.dpi / 96.0);
    EXPECT_DOUBLE_EQ(window->pixelRatio(), c.dpi / 96.0);
    auto* area = window->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    ASSERT_NE(area, nullptr);
    const QString shots = qEnvironmentVariable("VELMO_SETTINGS_SHOTS");
    QStandardItemModel* model = window->classModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString page = index.data().toString();
        SCOPED_TRACE(page.toStdString());
        window->classList()->setCurrentIndex(index);
        ASSERT_TRUE(waitPageLaidOut(window));
        QStringList cut;
        const bool fits = QTest::qWaitFor(
            [&] {
                cut = cutAtTheRight(area);
                return cut.isEmpty() && area->horizontalScrollBar()->maximum() == 0;
            },
            3000);
        EXPECT_TRUE(fits) << "sideways scrolling " << area->horizontalScrollBar()->maximum()
                          << "; cut: " << qPrintable(cut.join(QStringLiteral(", ")));
        const QStringList tabs = cutTabs(area->widget());
        EXPECT_TRUE(tabs.isEmpty()) << "tabs cut: " << qPrintable(tabs.join(QStringLiteral(", ")));
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            // The window as shown, and the whole page beyond the viewport's height.
            const QString base =
                QStringLiteral("%1/%2-%3-%4")
                    .arg(shots, QLatin1String(c.name))
                    .arg(row, 2, 10, QLatin1Char('0'))
                    .arg(index.data().toString().replace(QLatin1Char('/'), QLatin1Char('-')));
            window->grab().save(base + QStringLiteral(".png"));
            area->widget()->grab().save(base + QStringLiteral("-page.png"));
        }
    }
    if (!c.longer) {
        EXPECT_EQ(window->width(), defaultWidth) << "a page of a shipped language widened the window";
    }
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SettingsPagesFit,
    ::testing::Values(FitCase{"EnglishRatio1", "en-us", 96}, FitCase{"EnglishRatio15", "en-us", 144},
                      FitCase{"GermanRatio1", "de-de", 96}, FitCase{"GermanRatio15", "de-de", 144},
                      FitCase{"ChineseRatio1", "zh-cn", 96}, FitCase{"ChineseRatio15", "zh-cn", 144},
                      FitCase{"LongerTextsRatio1", "en-us", 96, true},
                      FitCase{"LongerTextsRatio15", "en-us", 144, true}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// The account page signed out on a 1024x600 screen at twice the density, where the window takes a
// smaller ratio than the screen's: the sign-in form of each region, in each shipped language, with
// every text whole (the social buttons side by side cut "Mit Google anmelden") and nothing
// scrolling sideways.
struct AccountCase
{
    const char* name;
    const char* language;
    JuxMetaDataClass::RegionType region;
};

void PrintTo(const AccountCase& c, std::ostream* out)
{
    *out << c.name;
}

class AccountPageOnASmallScreen : public ::testing::TestWithParam<AccountCase>
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        m_dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        m_region = JuxMetaDataClass::instance()->region();
        setScreenDpi(192);
        m_screen = std::make_unique<velmo::test::ScreenOverride>(QRect(0, 0, 1024, 600));
        ASSERT_TRUE(
            ZuvConf::ConfLanguageInstaller::current().installTranslator(QLatin1String(GetParam().language)));
        JuxMetaDataClass::instance()->setRegion(GetParam().region);
        JuxStyleTheme::instance()->loadMainQss();
        forgetWindowPlacement();
    }
    void TearDown() override
    {
        delete ZuvConf::ConfigurationWindow::instance();
        JuxMetaDataClass::instance()->setRegion(m_region);
        ZuvConf::ConfLanguageInstaller::current().installTranslator(QStringLiteral("en-us"));
        m_screen.reset();
        setScreenDpi(qRound(m_dpi));
    }

    qreal m_dpi = 96;
    JuxMetaDataClass::RegionType m_region = JuxMetaDataClass::MainlandChina;
    std::unique_ptr<velmo::test::ScreenOverride> m_screen;
};

TEST_P(AccountPageOnASmallScreen, TheSignInFormIsWholeAndDoesNotScrollSideways)
{
    ZuvConf::ConfigurationWindow* window =
        ZuvConf::ConfigurationWindow::showWindow(ZuvConf::ZuvConfManage::instance());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->switchToView(QStringLiteral("Account/VIP"));
    auto* area = window->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    ASSERT_NE(area, nullptr);
    QWidget* form = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            form = area->widget()->findChild<QWidget*>(QStringLiteral("edtSignInAccount"));
            return form && form->isVisible();
        },
        5000));
    QStringList faults;
    const bool whole = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            faults = velmo::test::cutTexts(area->widget()) + velmo::test::overlappingWidgets(area->widget()) +
                     cutAtTheRight(area);
            if (area->horizontalScrollBar()->maximum() > 0) {
                faults
                    << QStringLiteral("scrolls sideways by %1").arg(area->horizontalScrollBar()->maximum());
            }
            return faults.isEmpty();
        },
        3000);
    EXPECT_TRUE(whole) << "ratio " << window->pixelRatio() << ":\n  "
                       << qPrintable(faults.join(QStringLiteral("\n  ")));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AccountPageOnASmallScreen,
    ::testing::Values(AccountCase{"English", "en-us", JuxMetaDataClass::MainlandChina},
                      AccountCase{"EnglishInternational", "en-us", JuxMetaDataClass::International},
                      AccountCase{"German", "de-de", JuxMetaDataClass::MainlandChina},
                      AccountCase{"GermanInternational", "de-de", JuxMetaDataClass::International},
                      AccountCase{"ChineseInternational", "zh-cn", JuxMetaDataClass::International}),
    [](const ::testing::TestParamInfo<AccountCase>& info) { return std::string(info.param.name); });

// The preview under the manual save's file name: the row took only the width it asked for, at
// the page's left, and its preview line cut the name it shows ("Velmo_2026-12-17_10-18-51.pr").
class SavePagePreview : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        m_dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        setScreenDpi(GetParam());
        JuxStyleTheme::instance()->loadMainQss();
        forgetWindowPlacement();
    }
    void TearDown() override
    {
        delete ZuvConf::ConfigurationWindow::instance();
        setScreenDpi(qRound(m_dpi));
    }

    // The room a line edit leaves for its text, as its style lays it out.
    static int textRoom(const QLineEdit* edit)
    {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        // QLineEdit keeps two pixels clear on each side of its text.
        return contents.width() - margins.left() - margins.right() - 4;
    }

    qreal m_dpi = 96;
};

TEST_P(SavePagePreview, TheManualSavePreviewShowsItsWholeName)
{
    ZuvConf::ConfigurationWindow* window =
        ZuvConf::ConfigurationWindow::showWindow(ZuvConf::ZuvConfManage::instance());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->switchToView(QStringLiteral("Save"));
    QWidget* form = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            form = window->findChild<QWidget*>(QStringLiteral("FormManualSave"));
            return form && form->isVisible();
        },
        5000));
    QLineEdit* preview = nullptr;
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        if (edit->isReadOnly() && edit->isVisible()) {
            preview = edit;
        }
    }
    ASSERT_NE(preview, nullptr);
    int needed = 0;
    int room = 0;
    const bool whole = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            needed = preview->fontMetrics().horizontalAdvance(preview->text());
            room = textRoom(preview);
            return !preview->text().isEmpty() && room >= needed;
        },
        3000);
    EXPECT_TRUE(whole) << qPrintable(preview->text()) << ": " << needed << " px in " << room << " px";
}

INSTANTIATE_TEST_SUITE_P(Ratios, SavePagePreview, ::testing::Values(96, 144, 192),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 96    ? std::string("Ratio1")
                                    : info.param == 144 ? std::string("Ratio15")
                                                        : std::string("Ratio2");
                         });

} // namespace
