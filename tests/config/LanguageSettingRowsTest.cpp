// The translation language table and menu, and the language rows of the "System" page.
#include "ConfigTestSupport.h"
#include "SettingsPageSupport.h"

#include "config/pages/ConfLanguage.h"
#include "config/pages/ConfWidgetFallbackLanguage.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "OcrTestSupport.h"
#include "ocr/LanguageDownloadDialog.h"
#include "translation/TranslateLanguageMenu.h"
#include "translation/TranslateLanguages.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString kLanguageRowsMode = QStringLiteral("System.Translate.TranslationMode");
const QString kLanguageRowsFallback = QStringLiteral("System.Translate.FallbackLanguage");

TEST(TranslateLanguageTable, NormalisesCodesFromEveryPlace)
{
    const struct
    {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"ZH_TW", "zh-cht", true}, {"English", "en-us", true}, {"id-id", "id", true}, {"pt-pt", "pt", true},
        {"ar-eg", "ar", false},    {"", "", true},              {"en-us", "zh-cn", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSameTranslateLanguage(QLatin1String(c.a), QLatin1String(c.b)), c.same) << c.a << " " << c.b;
    }
    EXPECT_EQ(normalizeTranslateLanguage(QStringLiteral("ar-eg")), QStringLiteral("ar-eg"));
    EXPECT_EQ(languageDisplayName(QStringLiteral("ja-jp")), QStringLiteral("Japanese"));
    EXPECT_EQ(languageDisplayName(QStringLiteral("auto")), QStringLiteral("Unknown"));
}

TEST(TranslateLanguageTable, TargetBoxesHoldNeitherSpecialValue)
{
    setTranslateLanguageCodes(defaultTranslateLanguageCodes());
    QComboBox target;
    fillTranslateLanguageComboBox(&target, false, QStringLiteral("de-de"));
    EXPECT_EQ(target.findData(QStringLiteral("follow_software")), -1);
    EXPECT_EQ(target.findData(QStringLiteral("auto")), -1);
    EXPECT_EQ(target.count(), 17);
    EXPECT_EQ(target.currentData().toString(), QStringLiteral("de-de"));
    QComboBox source;
    fillTranslateLanguageComboBox(&source, true, QStringLiteral("nonsense"));
    EXPECT_EQ(source.itemData(0).toString(), QStringLiteral("auto"));
    EXPECT_EQ(source.itemText(0), QStringLiteral("Auto Detect"));
    EXPECT_EQ(source.currentIndex(), 0);
}

TEST(TranslateLanguageTable, TheMenuChecksTheCurrentLanguageAndMovesTheMark)
{
    setTranslateLanguageCodes(defaultTranslateLanguageCodes());
    {
        QMenu menu;
        auto* languages = new TranslateLanguageMenu(QStringLiteral("not-offered"), &menu);
        for (QAction* action : languages->actions()) {
            EXPECT_TRUE(action->isEnabled());
            EXPECT_FALSE(action->isCheckable());
        }
    }
    QMenu menu;
    auto* languages = new TranslateLanguageMenu(QStringLiteral("en-us"), &menu);
    ASSERT_EQ(languages->actions().size(), 18);
    QAction* english = languages->actions().at(3);
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(english->isEnabled());
    QStringList chosen;
    QObject::connect(languages, &TranslateLanguageMenu::sigLanguageChanged, [&](const QString& code) {
        EXPECT_TRUE(languages->actions().at(4)->isChecked()) << "the mark moves first";
        chosen.append(code);
    });
    languages->actions().at(4)->trigger();
    EXPECT_EQ(chosen, QStringList{QStringLiteral("ja-jp")});
    EXPECT_TRUE(english->isEnabled());
    EXPECT_FALSE(english->isCheckable());
}

class SettingLanguageRows : public ::testing::Test
{
protected:
    void SetUp() override { ensureSchemaRegistered(); }
    void TearDown() override
    {
        for (const QString& key :
             {kLanguageRowsMode, QString(kLanguageRowsFallback + QStringLiteral(".enableFallbackLanguage")),
              QString(kLanguageRowsFallback + QStringLiteral(".fallbackLanguage")),
              QStringLiteral("System.Text Recognition.Language"), QStringLiteral("System.Translate.Language")}) {
            ConfStorage::instance()->setToDefault(key, false);
        }
    }
};

// Sees a download dialog at the moment it is shown, however soon it closes again.
class DownloadDialogShown : public QObject
{
public:
    int progress = -1;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<LanguageDownloadDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            progress = dialog->progressBar()->value();
        }
        return false;
    }
};

// Triggers the recognition language of the code in the row's menu; `whileOpen` sees the download
// dialog if one opens. The progress the dialog showed when it opened, -1 when none opened.
int chooseRecognitionLanguage(QMenu* menu, const QString& code,
                              std::function<void(LanguageDownloadDialog*)> whileOpen = {})
{
    DownloadDialogShown shown;
    qApp->installEventFilter(&shown);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<LanguageDownloadDialog*>(w);
            if (dialog && dialog->isVisible() && whileOpen) {
                poll.stop();
                whileOpen(dialog);
            }
        }
    });
    poll.start(20);
    bool found = false;
    for (QAction* action : menu->actions()) {
        if (!found && action->property("LanguageCode").toString() == code) {
            found = true;
            action->trigger();
        }
    }
    qApp->removeEventFilter(&shown);
    EXPECT_TRUE(found) << "no entry for " << code.toStdString();
    return shown.progress;
}

// A language without its model is downloaded (from a loopback server) before it is stored; a
// failed download says so and stores nothing.
TEST_F(SettingLanguageRows, TheRecognitionRowDownloadsAMissingModelBeforeStoringIt)
{
    const QString ocrKey = QStringLiteral("System.Text Recognition.Language");
    ConfStorage::instance()->set(ocrKey, QStringLiteral("en-us"));
    {
        OcrTestSupport::OcrLanguages languages;
        languages.serveGerman("wrong bytes");
        std::unique_ptr<ConfLanguage> row(
            static_cast<ConfLanguage*>(createRow(findConfItem(QStringLiteral("System"), ocrKey))));
        ASSERT_NE(row, nullptr);
        std::unique_ptr<QMenu> menu(row->buildMenu());
        QString failure;
        chooseRecognitionLanguage(menu.get(), QStringLiteral("de-de"), [&](LanguageDownloadDialog* dialog) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->errorLabel()->text().isEmpty(); }, 60000));
            failure = dialog->errorLabel()->text();
            dialog->cancelButton()->click();
        });
        EXPECT_EQ(failure, QStringLiteral("Language download failed. Install the package tesseract-ocr-deu and "
                                          "choose the language again."));
        EXPECT_EQ(ConfStorage::instance()->get<QString>(ocrKey), QStringLiteral("en-us"));
    }
    OcrTestSupport::OcrLanguages languages;
    std::unique_ptr<ConfLanguage> row(
        static_cast<ConfLanguage*>(createRow(findConfItem(QStringLiteral("System"), ocrKey))));
    std::unique_ptr<QMenu> menu(row->buildMenu());
    EXPECT_GE(chooseRecognitionLanguage(menu.get(), QStringLiteral("de-de")), 0) << "the download showed its progress";
    EXPECT_EQ(languages.server().requestCount(languages.germanPath()), 1);
    EXPECT_EQ(ConfStorage::instance()->get<QString>(ocrKey), QStringLiteral("de-de"));
    EXPECT_EQ(row->button()->text(), QStringLiteral("German"));
}

TEST_F(SettingLanguageRows, ChoosingInTheTranslationMenuStoresTheCode)
{

    const QString translateKey = QStringLiteral("System.Translate.Language");
    std::unique_ptr<ConfLanguage> translateRow(
        static_cast<ConfLanguage*>(createRow(findConfItem(QStringLiteral("System"), translateKey))));
    ASSERT_NE(translateRow, nullptr);
    std::unique_ptr<QMenu> languages(translateRow->buildMenu());
    languages->actions().at(5)->trigger();
    EXPECT_EQ(ConfStorage::instance()->get<QString>(translateKey), QStringLiteral("ko-kr"));
    EXPECT_EQ(translateRow->button()->text(), QStringLiteral("Korean"));
}

TEST_F(SettingLanguageRows, FallbackRowAndItsSeparatorFollowTheTranslationMode)
{
    ConfStorage::instance()->set(kLanguageRowsMode, 1);
    // The row as the settings window places it: a grid row, its label beside it, a line under it.
    QWidget box;
    auto* grid = new QGridLayout(&box);
    auto* row = static_cast<ZuvConf::ConfWidgetFallbackLanguage*>(
        findConfItem(QStringLiteral("System"), kLanguageRowsFallback)->widgetCreateFunc()(
            findConfItem(QStringLiteral("System"), kLanguageRowsFallback), &box));
    ASSERT_NE(row, nullptr);
    grid->addWidget(row->label(), 0, 0);
    grid->addWidget(row, 0, 1);
    auto* line = new QFrame(&box);
    line->setProperty("class", QStringLiteral("SplitLine"));
    grid->addWidget(line, 1, 0, 1, 2);
    box.show();
    QTest::qWait(10);
    EXPECT_FALSE(row->isHidden());

    ConfStorage::instance()->set(kLanguageRowsMode, 2);
    EXPECT_TRUE(row->isHidden());
    EXPECT_TRUE(row->checkBox()->isHidden());
    EXPECT_TRUE(line->isHidden());
    ConfStorage::instance()->set(kLanguageRowsMode, 1);
    EXPECT_FALSE(row->isHidden());
    EXPECT_FALSE(line->isHidden());
}

TEST_F(SettingLanguageRows, FallbackLanguageShowsEnglishWhenEmptyAndKeepsTheCodeWhenOff)
{
    ConfStorage::instance()->set(kLanguageRowsFallback + QStringLiteral(".fallbackLanguage"), QString());
    ConfStorage::instance()->set(kLanguageRowsFallback + QStringLiteral(".enableFallbackLanguage"), false);
    QWidget box;
    auto* row = static_cast<ZuvConf::ConfWidgetFallbackLanguage*>(
        findConfItem(QStringLiteral("System"), kLanguageRowsFallback)->widgetCreateFunc()(
            findConfItem(QStringLiteral("System"), kLanguageRowsFallback), &box));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->languageButton()->text(), QStringLiteral("English"));
    EXPECT_TRUE(row->languageButton()->isHidden());
    row->checkBox()->click();
    EXPECT_TRUE(ConfStorage::instance()->get<bool>(kLanguageRowsFallback + QStringLiteral(".enableFallbackLanguage")));
    EXPECT_FALSE(row->languageButton()->isHidden());
    std::unique_ptr<QMenu> menu(row->buildMenu());
    menu->actions().at(6)->trigger();
    const QString codeKey = kLanguageRowsFallback + QStringLiteral(".fallbackLanguage");
    EXPECT_EQ(ConfStorage::instance()->get<QString>(codeKey), QStringLiteral("fr-fr"));
    row->checkBox()->click();
    EXPECT_TRUE(row->languageButton()->isHidden());
    EXPECT_EQ(ConfStorage::instance()->get<QString>(codeKey), QStringLiteral("fr-fr"));
}

} // namespace
