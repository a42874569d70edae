// Recognition languages: the list and its model paths, the default language, and missing
// models fetched from the loopback language-pack server with their MD5 checked; the language
// menu and its download dialog.
#include "OcrTestSupport.h"

#include "download/JuxDownload.h"
#include "download/JuxDownloadItem.h"
#include "ocr/LanguageConfig.h"
#include "ocr/LanguageDownloadDialog.h"
#include "ocr/OcrLanguageMenu.h"
#include "platform/kits/JuxOcrModels.h"
#include "support/LogCapture.h"
#include "support/OcrTextImage.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace LanguageConfigTest {

using OcrTestSupport::OcrLanguages;
using velmo::test::LogCapture;

// Runs a download to its end; its outcome.
bool finishes(JuxDownloadItem* item)
{
    if (!item) {
        return false;
    }
    QSignalSpy done(item, &JuxDownloadItem::sigDownloadFinished);
    if (!done.wait(60000)) {
        return false;
    }
    return done.first().first().toBool();
}

TEST(OcrLanguageConfig, ListStringAndModelPaths)
{
    QTemporaryDir dir;
    JuxOcr::LanguageConfigPaths paths{dir.filePath("builtin"), dir.filePath("download/sub"), {}, {}};
    QDir().mkpath(paths.buildInModelPath);
    QFile shipped(paths.buildInModelPath + "/" + JuxOcr::getModelParams("fr-fr").recModelFileName);
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.close();
    LogCapture log;
    JuxOcr::LanguageConfig config(paths, QStringLiteral("en-us,!ja-jp,,fr-fr"));
    EXPECT_TRUE(
        log.contains(QStringLiteral("[LanguageConfig::LanguageConfig] langPackDownloadUrl is empty")));
    EXPECT_TRUE(QDir(paths.downloadModelPath).exists());
    const QList<JuxOcr::OcrLanguageInfo> all = config.languages(false);
    ASSERT_EQ(all.size(), 4);
    EXPECT_TRUE(all[1].builtIn);
    EXPECT_EQ(all[1].languageCode, QStringLiteral("ja-jp"));
    EXPECT_TRUE(all[2].languageCode.isEmpty());
    EXPECT_EQ(config.languages(true).size(), 3);
    const JuxOcr::OcrLanguageInfo french = config.languageInfo("fr-fr");
    EXPECT_TRUE(french.isAvailable());
    EXPECT_TRUE(french.modelPath.startsWith(QDir(paths.buildInModelPath).absolutePath()));
    EXPECT_TRUE(french.extraModelPath.endsWith(JuxOcr::getDefaultDetModelFileName()));
    const JuxOcr::OcrLanguageInfo english = config.languageInfo("en-us");
    EXPECT_FALSE(english.isAvailable());
    EXPECT_TRUE(english.modelPath.startsWith(QDir(paths.downloadModelPath).absolutePath()));
    EXPECT_TRUE(config.languageInfo("xx").isEmpty());
    EXPECT_EQ(JuxOcr::LanguageConfig::modelFileMd5("de-de"), QStringLiteral("eba405bc50826bf160000834c836ad64"));
}

TEST(OcrLanguageConfig, InstanceBeforeInitializeThrows)
{
    JuxOcr::LanguageConfig::resetForTest();
    EXPECT_THROW(JuxOcr::LanguageConfig::instance(), std::runtime_error);
}

TEST(OcrLanguageConfig, FollowSoftwareResolvesToTheInterfaceLanguage)
{
    OcrLanguages languages;
    qApp->setProperty("AppLanguage", QStringLiteral("en-us"));
    JuxOcr::LanguageConfig::instance().setDefaultLanguage(QStringLiteral("follow_software"));
    EXPECT_EQ(JuxOcr::LanguageConfig::instance().defaultLanguage(), QStringLiteral("en-us"));
    EXPECT_EQ(JuxOcr::LanguageConfig::instance().defaultLanguageInfo().languageCode, QStringLiteral("en-us"));
    EXPECT_EQ(languages.server().requestCount(), 0);
    qApp->setProperty("AppLanguage", QVariant());
}

TEST(OcrLanguageConfig, AMissingDefaultIsDownloadedMeanwhileTheFirstAvailableServes)
{
    OcrLanguages languages;
    JuxOcr::LanguageConfig& config = JuxOcr::LanguageConfig::instance();
    config.setDefaultLanguage(QStringLiteral("de-de"));
    EXPECT_EQ(config.defaultLanguageInfo().languageCode, QStringLiteral("en-us"));
    const JuxOcr::OcrLanguageInfo german = config.languageInfo("de-de");
    JuxDownloadItem* first = JuxOcr::LanguageConfig::downloadLanguage(german);
    // A second request joins the running task.
    EXPECT_EQ(JuxOcr::LanguageConfig::downloadLanguage(german), first);
    EXPECT_TRUE(first->getTaskName().startsWith(QStringLiteral("OcrLanguage_eba405bc")));
    ASSERT_TRUE(finishes(first));
    EXPECT_TRUE(config.languageInfo("de-de").isAvailable());
    EXPECT_EQ(OcrTestSupport::readFile(german.modelPath),
              OcrTestSupport::readFile(QStringLiteral("/usr/share/tesseract-ocr/5/tessdata/deu.traineddata")));
    EXPECT_EQ(config.defaultLanguageInfo().languageCode, QStringLiteral("de-de"));
}

TEST(OcrLanguageConfig, BadDownloadsLeaveNoModel)
{
    struct BadCase
    {
        const char* name;
        std::function<void(OcrLanguages&)> arrange;
    };
    const BadCase cases[] = {
        {"wrong MD5", [](OcrLanguages& l) { l.serveGerman("not the German model"); }},
        {"404", [](OcrLanguages& l) {
             l.server().on(l.germanPath(), [](const velmo::test::HttpRequest&) {
                 return velmo::test::HttpResponse::raw(404, "gone");
             });
         }},
        {"truncated", [](OcrLanguages& l) {
             l.server().on(l.germanPath(), [](const velmo::test::HttpRequest&) {
                 velmo::test::HttpResponse r = velmo::test::HttpResponse::raw(200, QByteArray(5000, 'x'));
                 r.truncateBodyAt = 100;
                 return r;
             });
         }},
    };
    for (const BadCase& c : cases) {
        OcrLanguages languages;
        c.arrange(languages);
        const JuxOcr::OcrLanguageInfo german = JuxOcr::LanguageConfig::instance().languageInfo("de-de");
        EXPECT_FALSE(finishes(JuxOcr::LanguageConfig::downloadLanguage(german))) << c.name;
        EXPECT_FALSE(german.isAvailable()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(german.modelPath)) << c.name;
    }
}

TEST(OcrLanguageMenuTest, CurrentLanguageIsCheckedAndCannotBeChosenAgain)
{
    OcrLanguages languages;
    QMenu menu;
    OcrLanguageMenu languageMenu(QStringLiteral("en-us"), &menu, nullptr);
    ASSERT_EQ(languageMenu.actions().size(), 11);
    for (QAction* action : languageMenu.actions()) {
        const bool english = action->property("LanguageCode").toString() == QLatin1String("en-us");
        EXPECT_EQ(action->isChecked(), english);
        EXPECT_EQ(action->isEnabled(), !english);
    }
    EXPECT_EQ(languageMenu.actions().at(3)->text(), QStringLiteral("English"));
}

// Sees a download dialog at the moment it is shown, however soon it closes again.
class DownloadDialogShowWatch : public QObject
{
public:
    int progressAtShow = -1;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<LanguageDownloadDialog*>(watched)) {
                progressAtShow = dialog->progressBar()->value();
            }
        }
        return false;
    }
};

// Triggers the action of a language; when a download dialog opens, `whileOpen` sees it, and
// `progressAtShow` gets its progress as it was shown.
QList<JuxOcr::OcrLanguageInfo> choose(OcrLanguageMenu& menu, const QString& code,
                                      std::function<void(LanguageDownloadDialog*)> whileOpen = {},
                                      int* progressAtShow = nullptr)
{
    DownloadDialogShowWatch showWatch;
    qApp->installEventFilter(&showWatch);
    QList<JuxOcr::OcrLanguageInfo> emitted;
    QObject::connect(&menu, &OcrLanguageMenu::sigLanguageChanged,
                     [&](const JuxOcr::OcrLanguageInfo& info) { emitted << info; });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<LanguageDownloadDialog*>(w); dialog && dialog->isVisible() && whileOpen) {
                poll.stop();
                whileOpen(dialog);
            }
        }
    });
    poll.start(20);
    for (QAction* action : menu.actions()) {
        if (action->property("LanguageCode").toString() == code) {
            action->trigger();
        }
    }
    qApp->removeEventFilter(&showWatch);
    if (progressAtShow) {
        *progressAtShow = showWatch.progressAtShow;
    }
    return emitted;
}

TEST(OcrLanguageMenuTest, ChoosingAMissingLanguageDownloadsItFirst)
{
    OcrLanguages languages;
    QMenu menu;
    OcrLanguageMenu languageMenu(QStringLiteral("en-us"), &menu, nullptr);
    int progressSeen = -1;
    const QList<JuxOcr::OcrLanguageInfo> emitted = choose(languageMenu, QStringLiteral("de-de"), {}, &progressSeen);
    ASSERT_EQ(emitted.size(), 1);
    EXPECT_EQ(emitted.first().languageCode, QStringLiteral("de-de"));
    EXPECT_TRUE(emitted.first().isAvailable());
    EXPECT_GE(progressSeen, 0);
    EXPECT_EQ(languages.server().requestCount(languages.germanPath()), 1);
    EXPECT_TRUE(languageMenu.actions().at(7)->isChecked());
    // Available now: chosen again from a fresh menu, no download and no dialog.
    QMenu again;
    OcrLanguageMenu second(QStringLiteral("en-us"), &again, nullptr);
    EXPECT_EQ(choose(second, QStringLiteral("de-de")).size(), 1);
    EXPECT_EQ(languages.server().requestCount(languages.germanPath()), 1);
}

TEST(OcrLanguageMenuTest, AFailedDownloadSaysSoAndChangesNothing)
{
    OcrLanguages languages;
    languages.serveGerman("wrong bytes");
    QMenu menu;
    OcrLanguageMenu languageMenu(QStringLiteral("en-us"), &menu, nullptr);
    QString message;
    const QList<JuxOcr::OcrLanguageInfo> emitted =
        choose(languageMenu, QStringLiteral("de-de"), [&](LanguageDownloadDialog* dialog) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->errorLabel()->text().isEmpty(); }, 60000));
            message = dialog->errorLabel()->text();
            dialog->cancelButton()->click();
        });
    EXPECT_TRUE(emitted.isEmpty());
    EXPECT_EQ(message, QStringLiteral("Language download failed. Install the package tesseract-ocr-deu and choose "
                                      "the language again."));
    EXPECT_TRUE(languageMenu.actions().at(3)->isChecked());
}

// The system's installed language packs (tesseract's folder) serve as they are: nothing is
// downloaded for a language whose model lies there, the program's own and downloaded models go
// first, and a package installed after the menu was made counts at the next choice.
TEST(OcrLanguageConfig, InstalledModelsServeWithoutADownload)
{
    QTemporaryDir system;
    const QString systemGerman = system.filePath(QStringLiteral("deu.traineddata"));
    ASSERT_TRUE(QFile::copy(velmo::test::debianTessdataFile(QStringLiteral("deu")), systemGerman));
    struct Case
    {
        const char* name;
        QStringList folders;
        const char* code;
        // Where the model is found: "system", "built-in", "tessdata" (Debian's), or "" (missing).
        const char* from;
    };
    const Case cases[] = {
        {"German in a system folder", {system.path()}, "de-de", "system"},
        {"the first folder that holds it", {QStringLiteral("/nonexistent"), system.path()}, "de-de", "system"},
        {"the program's own English before the system's", {QStringLiteral("/usr/share/tesseract-ocr/5/tessdata")},
         "en-us", "built-in"},
        {"Simplified Chinese from Debian's package", {QStringLiteral("/usr/share/tesseract-ocr/5/tessdata")}, "zh-cn",
         "tessdata"},
        {"its fast choice shares the model", {QStringLiteral("/usr/share/tesseract-ocr/5/tessdata")}, "zh-cn-flash",
         "tessdata"},
        {"French nowhere", {system.path(), QStringLiteral("/usr/share/tesseract-ocr/5/tessdata")}, "fr-fr", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OcrLanguages languages(false, c.folders);
        const JuxOcr::OcrLanguageInfo info = JuxOcr::LanguageConfig::instance().languageInfo(QLatin1String(c.code));
        const QString from = QLatin1String(c.from);
        EXPECT_EQ(info.isAvailable(), !from.isEmpty()) << qPrintable(info.modelPath);
        if (from == QLatin1String("system")) {
            EXPECT_EQ(info.modelPath, systemGerman);
        } else if (from == QLatin1String("built-in")) {
            EXPECT_TRUE(info.modelPath.startsWith(languages.builtInFolder())) << qPrintable(info.modelPath);
        } else if (from == QLatin1String("tessdata")) {
            EXPECT_EQ(info.modelPath, QStringLiteral("/usr/share/tesseract-ocr/5/tessdata/chi_sim.traineddata"));
        } else {
            EXPECT_TRUE(info.modelPath.startsWith(languages.downloadFolder())) << "where its download would go";
        }
        // As the default it is no download either.
        JuxOcr::LanguageConfig::instance().setDefaultLanguage(QLatin1String(c.code));
        if (!from.isEmpty()) {
            EXPECT_EQ(JuxOcr::LanguageConfig::instance().defaultLanguageInfo().modelPath, info.modelPath);
        }
        EXPECT_EQ(languages.server().requestCount(languages.germanPath()), 0);
    }

    // Installed while the menu is open.
    QTemporaryDir later;
    OcrLanguages languages(false, {later.path()});
    QMenu menu;
    OcrLanguageMenu languageMenu(QStringLiteral("en-us"), &menu, nullptr);
    ASSERT_TRUE(QFile::copy(systemGerman, later.filePath(QStringLiteral("deu.traineddata"))));
    const QList<JuxOcr::OcrLanguageInfo> emitted = choose(languageMenu, QStringLiteral("de-de"));
    ASSERT_EQ(emitted.size(), 1);
    EXPECT_EQ(emitted.first().modelPath, later.filePath(QStringLiteral("deu.traineddata")));
    EXPECT_EQ(languages.server().requestCount(), 0);
}

// Where no address leads to a missing model, the choice says at once which package brings it.
TEST(OcrLanguageMenuTest, AMissingModelWithNowhereToFetchItNamesItsPackage)
{
    OcrLanguages languages(false, {QStringLiteral("/usr/share/tesseract-ocr/5/tessdata")}, false);
    struct Case
    {
        const char* code;
        const char* text;
    } cases[] = {
        {"fr-fr", "The recognition model of French is not installed. Install the package tesseract-ocr-fra and "
                  "choose the language again."},
        {"zh-cht", "The recognition model of Chinese (Traditional) is not installed. Install the package "
                   "tesseract-ocr-chi-tra and choose the language again."},
    };
    for (const Case& c : cases) {
        QMenu menu;
        OcrLanguageMenu languageMenu(QStringLiteral("en-us"), &menu, nullptr);
        const int tasksBefore = JuxDownload::getInstance()->downloadItems().size();
        QString message;
        bool barShown = true;
        const QList<JuxOcr::OcrLanguageInfo> emitted =
            choose(languageMenu, QLatin1String(c.code), [&](LanguageDownloadDialog* dialog) {
                message = dialog->errorLabel()->text();
                barShown = dialog->progressBar()->isVisible();
                dialog->reject();
            });
        EXPECT_TRUE(emitted.isEmpty()) << c.code;
        EXPECT_EQ(message, QLatin1String(c.text));
        EXPECT_FALSE(barShown) << "no progress to show";
        EXPECT_EQ(JuxDownload::getInstance()->downloadItems().size(), tasksBefore);
    }
    // German lies in the system's folder: chosen without a dialog.
    QMenu menu;
    OcrLanguageMenu languageMenu(QStringLiteral("en-us"), &menu, nullptr);
    bool dialogShown = false;
    const QList<JuxOcr::OcrLanguageInfo> emitted =
        choose(languageMenu, QStringLiteral("de-de"), [&](LanguageDownloadDialog* dialog) {
            dialogShown = true;
            dialog->reject();
        });
    ASSERT_EQ(emitted.size(), 1);
    EXPECT_TRUE(emitted.first().isAvailable());
    EXPECT_FALSE(dialogShown);
}

TEST(OcrLanguageMenuTest, FollowingAnInterfaceLanguageWithoutModelDownloadsNothing)
{
    OcrLanguages languages;
    qApp->setProperty("AppLanguage", QStringLiteral("xx-yy"));
    QMenu menu;
    OcrLanguageMenu languageMenu(QStringLiteral("en-us"), &menu, nullptr);
    const int tasksBefore = JuxDownload::getInstance()->downloadItems().size();
    QString message;
    const QList<JuxOcr::OcrLanguageInfo> emitted =
        choose(languageMenu, QStringLiteral("follow_software"), [&](LanguageDownloadDialog* dialog) {
            message = dialog->errorLabel()->text();
            dialog->reject();
        });
    EXPECT_TRUE(emitted.isEmpty());
    EXPECT_EQ(message, QStringLiteral("This language has no recognition model"));
    EXPECT_EQ(JuxDownload::getInstance()->downloadItems().size(), tasksBefore);
    EXPECT_EQ(languages.server().requestCount(), 0);
    qApp->setProperty("AppLanguage", QVariant());
}

} // namespace LanguageConfigTest
