// The windows that show a progress bar, and the failure they may end in, read in the light and the
// dark theme: each paints a background of the theme (painted over a colour no theme has, none of
// it shows through) and every text on it stands out. The windows are found in the sources (every
// construction of a QProgressBar); one the table neither opens nor lists with its reason fails.
// The recognition language dialog, shown over the result window, was dark grey on black.
#include "OcrTestSupport.h"
#include "ProgressWindowSources.h"

#include "config/pages/DebugInfoDialog.h"
#include "movie/export/JuxPlaybackExportDialog.h"
#include "ocr/LanguageConfig.h"
#include "ocr/LanguageDownloadDialog.h"
#include "ocr/OcrConfirmedDialog.h"
#include "pins/DownloadImageWindow.h"
#include "pins/groups/PinGroupWindow.h"
#include "recording/QuickExportProgressDialog.h"
#include "style/JuxStyleTheme.h"
#include "upgrade/JuxUpgrade.h"
#include "upgrade/UpdateWindow.h"

#include "support/Readability.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace ProgressWindowsLook {

// Luminance apart that makes a text pixel stand out.
constexpr int kContrast = 60;

// Opens the window as the program shows it, in the state named; the window and what it needs
// beside it (the result window a language dialog lies over) live as long as the holder, the window
// going first.
struct Opened
{
    Opened() = default;
    Opened(Opened&&) = default;
    Opened& operator=(Opened&&) = default;
    ~Opened()
    {
        delete window.data();
        while (!keep.empty()) {
            keep.pop_back();
        }
    }

    std::vector<std::shared_ptr<void>> keep;
    QPointer<QWidget> window;
};

struct Entry
{
    const char* source;
    const char* state;
    std::function<Opened()> open;
    // Why it is not opened here, for an entry without `open`.
    const char* reason;
};

Opened hold(QWidget* window, Opened opened = {})
{
    opened.window = window;
    return opened;
}

const std::vector<Entry>& entries()
{
    static const std::vector<Entry> all = {
        {"app/ocr/LanguageDownloadDialog.cpp", "a model with nowhere to fetch it from, over the result window",
         [] {
             Opened opened;
             opened.keep.push_back(std::make_shared<OcrTestSupport::OcrLanguages>(false, QStringList(), false));
             auto result = std::make_shared<OcrConfirmedDialog>(OcrTestSupport::paramsWithResult(QSize(320, 90)), nullptr);
             opened.keep.push_back(result);
             result->show();
             return hold(new LanguageDownloadDialog(
                             JuxOcr::LanguageConfig::instance().languageInfo(QStringLiteral("fr-fr")), result.get()),
                         std::move(opened));
         },
         nullptr},
        {"app/pins/DownloadImageWindow.cpp", "its failure",
         [] {
             auto* window = new DownloadImageWindow(QStringLiteral("not a link"));
             window->setAttribute(Qt::WA_DeleteOnClose, false);
             return hold(window);
         },
         nullptr},
        {"app/recording/QuickExportProgressDialog.cpp", "under way", [] { return hold(new QuickExportProgressDialog); },
         nullptr},
        {"app/upgrade/UpdateWindow.cpp", "a new version offered",
         [] {
             Opened opened;
             auto upgrade = std::make_shared<JuxUpgrade>();
             opened.keep.push_back(upgrade);
             auto* window = new UpdateWindow(upgrade.get(), nullptr);
             window->setAttribute(Qt::WA_DeleteOnClose, false);
             return hold(window, std::move(opened));
         },
         nullptr},
        {"libs/movie/export/JuxPlaybackExportDialog.cpp", "under way",
         [] { return hold(new JuxPlaybackExportDialog(PlaybackExportParams(), nullptr)); }, nullptr},
        {"app/config/pages/DebugInfoDialog.cpp", "its tabs", [] { return hold(new DebugInfoDialog(nullptr)); },
         nullptr},
        {"app/pins/groups/PinGroupWindow.cpp", "open", [] { return hold(new PinGroupWindow(nullptr)); }, nullptr},
        {"app/screenshot/ScreenShotModeSwitch.cpp", nullptr, nullptr,
         "a countdown bar over the screenshot overlay, which keeps the picture's colours in either theme"},
    };
    return all;
}

void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << entry.source;
}

class ProgressWindowLook : public ::testing::TestWithParam<Entry>
{
protected:
    void TearDown() override { JuxStyleTheme::instance()->setThemeMode(mKeptMode); }

    OcrTestSupport::OcrLocalStorage storage;
    JuxStyleTheme::ThemeMode mKeptMode = JuxStyleTheme::instance()->mode();
};

} // namespace ProgressWindowsLook

using ProgressWindowsLook::entries;
using ProgressWindowsLook::Entry;
using ProgressWindowsLook::Opened;
using ProgressWindowsLook::ProgressWindowLook;

// Every source that makes a progress bar is in the table, with a way to open its window or a reason.
TEST(ProgressWindows, EverySourceWithAProgressBarIsListed)
{
    QStringList listed;
    for (const Entry& entry : entries()) {
        listed << QLatin1String(entry.source);
        EXPECT_TRUE(entry.open || entry.reason) << entry.source;
    }
    for (const QString& source : progressWindowSources()) {
        EXPECT_TRUE(listed.contains(source)) << qPrintable(source) << " makes a progress bar and is not listed";
    }
    for (const QString& source : listed) {
        EXPECT_TRUE(progressWindowSources().contains(source)) << qPrintable(source) << " makes no progress bar";
    }
}

TEST_P(ProgressWindowLook, ReadsInTheLightAndTheDarkTheme)
{
    const Entry& entry = GetParam();
    for (const auto mode : {JuxStyleTheme::Light, JuxStyleTheme::Dark}) {
        SCOPED_TRACE(mode == JuxStyleTheme::Dark ? "dark" : "light");
        JuxStyleTheme::instance()->setThemeMode(mode);
        Opened opened = entry.open();
        QWidget* window = opened.window;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // A failure the window shows comes a turn after it opened.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        // Painted over a colour no theme has: a window that paints no background of its own shows
        // whatever lies below it on the screen (black where no compositor runs).
        QImage picture(window->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(255, 0, 255));
        window->render(&picture);
        if (qEnvironmentVariableIsSet("VELMO_TEST_PICTURES")) {
            picture.save(qEnvironmentVariable("VELMO_TEST_PICTURES") + QLatin1Char('/') +
                         QString::fromLatin1(entry.source).section(QLatin1Char('/'), -1) +
                         (mode == JuxStyleTheme::Dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
        }
        // The window's own background: the colour most of it shows.
        const velmo::test::AreaColours whole = velmo::test::areaColours(picture, picture.rect(), ProgressWindowsLook::kContrast);
        EXPECT_LT(whole.background.saturation(), 60) << "no background painted: " << qPrintable(whole.background.name());
        const int windowGrey = velmo::test::luminance(whole.background);
        EXPECT_TRUE(mode == JuxStyleTheme::Dark ? windowGrey < 100 : windowGrey > 155)
            << "the window keeps " << qPrintable(whole.background.name()) << " in this theme";
        int texts = 0;
        for (QWidget* part : window->findChildren<QWidget*>()) {
            auto* label = qobject_cast<QLabel*>(part);
            auto* button = qobject_cast<QAbstractButton*>(part);
            const QString text = label ? label->text() : button ? button->text() : QString();
            if (text.trimmed().isEmpty() || !part->isVisibleTo(window) ||
                (label && !label->pixmap(Qt::ReturnByValue).isNull())) {
                continue;
            }
            ++texts;
            const QRect area = QRect(part->mapTo(window, QPoint(0, 0)), part->size()).intersected(picture.rect());
            const velmo::test::AreaColours colours = velmo::test::areaColours(picture, area, ProgressWindowsLook::kContrast);
            // Coloured texts (an accent, a link) stand out less in luminance than dark on light.
            EXPECT_GT(colours.contrasting, 20)
                << qPrintable(text) << " does not stand out from " << qPrintable(colours.background.name());
            if (label) {
                EXPECT_LT(colours.background.saturation(), 60) << qPrintable(text) << ": no background below it";
                const int grey = velmo::test::luminance(colours.background);
                EXPECT_TRUE(mode == JuxStyleTheme::Dark ? grey < 100 : grey > 155)
                    << qPrintable(text) << " on " << qPrintable(colours.background.name());
                if (label->wordWrap()) {
                    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << qPrintable(text) << " is cut";
                }
            }
        }
        EXPECT_GT(texts, 0) << entry.state << ": no text to read";
        window->hide();
    }
}

std::vector<Entry> openedEntries()
{
    std::vector<Entry> opened;
    std::copy_if(entries().begin(), entries().end(), std::back_inserter(opened),
                 [](const Entry& entry) { return bool(entry.open); });
    return opened;
}

INSTANTIATE_TEST_SUITE_P(Windows, ProgressWindowLook, ::testing::ValuesIn(openedEntries()),
                         [](const ::testing::TestParamInfo<Entry>& info) {
                             QString name = QString::fromLatin1(info.param.source).section(QLatin1Char('/'), -1);
                             return name.remove(QStringLiteral(".cpp")).toStdString();
                         });
