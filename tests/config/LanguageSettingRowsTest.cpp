// The translation language table and menu, and the language rows of the "System" page.
#include "ConfigTestSupport.h"
#include "SettingsPageSupport.h"

#include "config/pages/ConfLanguage.h"
#include "config/pages/ConfWidgetFallbackLanguage.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "core/seams/OcrSeam.h"
#include "translation/TranslateLanguageMenu.h"
#include "translation/TranslateLanguages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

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

// Recognition languages offered by a stand-in for the recognition service.
class LanguageRowsOcr : public OcrSeam
{
public:
    QList<JuxOcr::OcrLanguageInfo> languages() override
    {
        JuxOcr::OcrLanguageInfo english;
        english.languageCode = QStringLiteral("en-us");
        JuxOcr::OcrLanguageInfo german;
        german.languageCode = QStringLiteral("de-de");
        return {english, german};
    }
};

class SettingLanguageRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        OcrSeam::install(&ocr);
    }
    void TearDown() override
    {
        OcrSeam::install(nullptr);
        for (const QString& key :
             {kLanguageRowsMode, QString(kLanguageRowsFallback + QStringLiteral(".enableFallbackLanguage")),
              QString(kLanguageRowsFallback + QStringLiteral(".fallbackLanguage")),
              QStringLiteral("System.Text Recognition.Language"), QStringLiteral("System.Translate.Language")}) {
            ConfStorage::instance()->setToDefault(key, false);
        }
    }

    LanguageRowsOcr ocr;
};

TEST_F(SettingLanguageRows, ChoosingInTheMenusStoresTheCode)
{
    const QString ocrKey = QStringLiteral("System.Text Recognition.Language");
    std::unique_ptr<ConfLanguage> ocrRow(
        static_cast<ConfLanguage*>(createRow(findConfItem(QStringLiteral("System"), ocrKey))));
    ASSERT_NE(ocrRow, nullptr);
    std::unique_ptr<QMenu> menu(ocrRow->buildMenu());
    ASSERT_EQ(menu->actions().size(), 2);
    menu->actions().at(1)->trigger();
    EXPECT_EQ(ConfStorage::instance()->get<QString>(ocrKey), QStringLiteral("de-de"));
    EXPECT_EQ(ocrRow->button()->text(), QStringLiteral("German"));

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
