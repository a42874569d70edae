// The installer's texts: the built-in table of nine languages, loading with INI overrides,
// the language tests, the language menu and the caption map.
#include "InstallerFixtures.h"

#include "BuiltInTextTable.h"
#include "IniFile.h"
#include "TextCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace juxui;
using velmo::test::installer::utf8;

namespace {

std::u16string english(const std::u16string& key)
{
    TextCatalogue texts;
    texts.load(u"english", nullptr);
    return texts.lookup(key);
}

} // namespace

TEST(InstallerBuiltInTextTable, EveryLanguageHasEveryKeyInOrderWithTheProductNameAndLineBreaks)
{
    ASSERT_EQ(BuiltInTextTable::kRowCount, 1206u);
    const std::vector<std::u16string> order {u"french", u"german", u"japanese", u"spanish", u"portuguese",
                                             u"korean", u"english", u"chinesesimplified", u"chinesetraditional"};
    std::map<std::u16string, std::vector<std::u16string>> keys;
    std::set<std::u16string> texts;
    for (size_t i = 0; i < BuiltInTextTable::kRowCount; ++i) {
        const BuiltInTextRow row = BuiltInTextTable::row(i);
        ASSERT_EQ(row.language, order[i / BuiltInTextTable::kKeyCount]) << i;
        keys[row.language].push_back(row.key);
        const std::u16string text = row.text;
        const std::u16string inEnglish = english(row.key);
        EXPECT_FALSE(text.empty()) << utf8(row.language) << " " << utf8(row.key);
        if (inEnglish.find(u"Velmo") != std::u16string::npos) {
            EXPECT_NE(text.find(u"Velmo"), std::u16string::npos) << utf8(row.language) << " " << utf8(row.key);
        }
        if (inEnglish.find(u'\n') != std::u16string::npos) {
            EXPECT_NE(text.find(u'\n'), std::u16string::npos) << utf8(row.language) << " " << utf8(row.key);
        }
        EXPECT_EQ(text.find(u"\\n"), std::u16string::npos) << "an escape left as text: " << utf8(row.key);
    }
    const std::set<std::u16string> distinct(keys[u"english"].begin(), keys[u"english"].end());
    EXPECT_EQ(distinct.size(), BuiltInTextTable::kKeyCount);
    for (const auto& [language, list] : keys) {
        EXPECT_EQ(list, keys[u"english"]) << utf8(language);
    }
    EXPECT_EQ(BuiltInTextTable::row(BuiltInTextTable::kRowCount).key, std::u16string());
}

TEST(InstallerBuiltInTextTable, CarriesTheQuotedRows)
{
    struct Row
    {
        const char16_t* key;
        const char16_t* language;
        const char* text;
    };
    const Row rows[] = {
        {u"SetupTitle", u"english", "Welcome to Velmo"},
        {u"Elements", u"english", "Windows · controls · paragraphs"},
        {u"UninstalledBody", u"english", "Thank you for using Velmo.\nProgram files and shortcuts have been removed."},
        {u"Browse", u"english", "Browse…"},
        {u"SetupTitle", u"chinesesimplified", "欢迎使用Velmo"},
        {u"SetupTitle", u"chinesetraditional", "歡迎使用 Velmo"},
        {u"SetupTitle", u"japanese", "Velmo へようこそ"},
        {u"SetupTitle", u"korean", "Velmo 사용을 환영합니다"},
        {u"SetupTitle", u"french", "Bienvenue dans Velmo"},
        {u"SetupTitle", u"german", "Willkommen bei Velmo"},
        {u"SetupTitle", u"spanish", "Bienvenido a Velmo"},
        {u"SetupTitle", u"portuguese", "Bem-vindo ao Velmo"},
        {u"UninstallTitle", u"chinesesimplified", "Velmo 卸载程序"},
        {u"Features", u"japanese", "スクリーンショット・スクロールキャプチャ\n画面録画・画像のピン留め・文字認識"},
        {u"Features", u"korean", "스크린샷 · 스크롤 캡처 · 화면 녹화\n이미지 고정 · 문자 인식"},
        {u"LegalIntro", u"chinesesimplified", "安装即表示你已阅读并同意"},
        {u"Terms", u"chinesesimplified", "《用户协议》"},
        {u"And", u"chinesesimplified", "和"},
        {u"Privacy", u"chinesesimplified", "《隐私政策》"},
        {u"LegalIntro", u"german", "Mit der Installation bestätigen Sie, Folgendes gelesen zu haben und zu akzeptieren:"},
        {u"UninstalledBody", u"chinesesimplified", "感谢您曾使用 Velmo\n程序文件与快捷方式已移除。"},
        {u"ProcessErrorCode", u"german", "Fehler"},
    };
    for (const Row& row : rows) {
        TextCatalogue texts;
        texts.load(row.language, nullptr);
        EXPECT_EQ(utf8(texts.lookup(row.key)), row.text) << utf8(row.language) << " " << utf8(row.key);
    }
}

// The captions of the illustration scenes in the nine languages, as the setup's pictures read.
TEST(InstallerBuiltInTextTable, CarriesTheSceneCaptionsOfEveryLanguage)
{
    const char16_t* languages[] = {u"english", u"chinesesimplified", u"chinesetraditional", u"japanese", u"korean",
                                   u"french", u"german", u"spanish", u"portuguese"};
    struct Caption
    {
        const char16_t* key;
        const char* texts[9];
    };
    const Caption captions[] = {
        {u"Project", {"Project files", "项目资料", "專案資料", "プロジェクト資料", "프로젝트 파일", "Fichiers du projet",
                      "Projektdateien", "Archivos del proyecto", "Ficheiros do projeto"}},
        {u"Document", {"Work document", "工作文档", "工作文件", "作業用ドキュメント", "작업 문서", "Document de travail",
                       "Arbeitsdokument", "Documento de trabajo", "Documento de trabalho"}},
        {u"Content", {"The content you need", "需要的内容", "需要的內容", "必要な内容", "필요한 내용",
                      "Le contenu qu'il vous faut", "Benötigte Inhalte", "El contenido que necesitas",
                      "O conteúdo de que precisa"}},
        {u"Elements", {"Windows · controls · paragraphs", "窗口、控件、段落", "視窗、控制項、段落",
                       "ウィンドウ・コントロール・段落", "창 · 컨트롤 · 단락", "Fenêtres · contrôles · paragraphes",
                       "Fenster · Steuerelemente · Absätze", "Ventanas · controles · párrafos",
                       "Janelas · controlos · parágrafos"}},
        {u"Detect", {"Auto-detect", "自动识别区域", "自動辨識區域", "領域を自動検出", "영역 자동 감지", "Détection auto",
                     "Auto-Erkennung", "Detección automática", "Deteção automática"}},
        {u"SmartSelect", {"Smart selection", "智能框选", "智慧框選", "スマート選択", "스마트 선택", "Sélection intelligente",
                          "Intelligente Auswahl", "Selección inteligente", "Seleção inteligente"}},
        {u"CaptureNote", {"Right to the edge, pixel perfect", "紧贴边缘，分毫不差", "緊貼邊緣，分毫不差",
                          "端までぴったり、正確に", "가장자리에 딱 맞게, 오차 없이", "Des contours précis au pixel près",
                          "Passgenau bis an den Rand", "Bordes precisos al píxel", "Contornos precisos ao píxel"}},
        {u"Ready", {"Ready to go", "准备就绪", "準備就緒", "準備完了", "준비 완료", "Tout est prêt", "Bereit", "Todo listo",
                    "Tudo pronto"}},
        {u"Inspiration", {"Capture everything on screen", "记录屏幕上的一切", "記錄螢幕上的一切", "画面のすべてを記録",
                          "화면의 모든 것을 기록", "Capturez tout ce qui est à l'écran", "Alles auf dem Bildschirm erfassen",
                          "Captura todo en pantalla", "Capture tudo o que está no ecrã"}},
        {u"RetainedNote", {"Thank you", "谢谢", "謝謝", "ありがとうございました", "감사합니다", "Merci", "Vielen Dank", "Gracias",
                           "Obrigado"}},
        {u"CleanupNote", {"Cleanup complete", "已完成清理", "已完成清理", "クリーンアップ完了", "정리 완료", "Nettoyage terminé",
                          "Bereinigung abgeschlossen", "Limpieza completa", "Limpeza concluída"}},
    };
    for (size_t l = 0; l < 9; ++l) {
        TextCatalogue texts;
        texts.load(languages[l], nullptr);
        for (const Caption& caption : captions) {
            EXPECT_EQ(utf8(texts.lookup(caption.key)), caption.texts[l]) << utf8(languages[l]) << " " << utf8(caption.key);
        }
    }
}

TEST(InstallerTextCatalogue, LoadsALanguageOverEnglishWithTheOverridesOfItsSection)
{
    TextCatalogue texts;
    EXPECT_EQ(texts.lookup(u"WelcomeTitle"), u"WelcomeTitle") << "empty before the first load";

    // The German section changes WelcomeTitle alone; other sections and languages are not read.
    const IniFile ini = IniFile::parse("[english]\nWelcomeTitle=English override\n"
                                       "[german]\nWelcomeTitle=Schlaue Bildschirmfotos\n");
    texts.load(u"german", &ini);
    EXPECT_EQ(utf8(texts.lookup(u"WelcomeTitle")), "Schlaue Bildschirmfotos");
    EXPECT_EQ(utf8(texts.lookup(u"SetupTitle")), "Willkommen bei Velmo");
    EXPECT_EQ(utf8(texts.lookup(u"ProcessErrorCode")), "Fehler");
    EXPECT_EQ(texts.size(), BuiltInTextTable::kKeyCount);

    // A language without built-in texts is English, and its own section still applies.
    const IniFile klingon = IniFile::parse("[klingon]\nCancel=mev\nNotAKey=ignored\n");
    texts.load(u"klingon", &klingon);
    EXPECT_EQ(utf8(texts.lookup(u"Cancel")), "mev");
    EXPECT_EQ(utf8(texts.lookup(u"SetupTitle")), "Welcome to Velmo");
    EXPECT_EQ(texts.lookup(u"NotAKey"), u"NotAKey") << "only keys the catalogue holds are read";

    // A text set later is lost at the next load.
    texts.set(u"WelcomeTitle", u"set by the setup program");
    texts.set(u"BrandNew", u"added");
    EXPECT_EQ(utf8(texts.lookup(u"BrandNew")), "added");
    texts.load(u"english", nullptr);
    EXPECT_EQ(utf8(texts.lookup(u"WelcomeTitle")), "Smart screenshots");
    EXPECT_EQ(texts.lookup(u"BrandNew"), u"BrandNew");

    EXPECT_EQ(TextCatalogue::effectiveLanguage(nullptr), u"english");
    EXPECT_EQ(TextCatalogue::effectiveLanguage(u""), u"english");
    EXPECT_EQ(TextCatalogue::effectiveLanguage(u"korean"), u"korean");
}

TEST(InstallerTextCatalogue, TellsLanguagesAndMapsMenuAndCaptions)
{
    struct Case
    {
        const char16_t* language;
        bool chinese;
        bool eastAsian;
    };
    for (const Case& c : {Case {u"chinesesimplified", true, true}, Case {u"chinesetraditional", true, true},
                          Case {u"japanese", false, true}, Case {u"korean", false, true},
                          Case {u"english", false, false}, Case {u"Japanese", false, false}, Case {u"", false, false}}) {
        EXPECT_EQ(TextCatalogue::isChinese(c.language), c.chinese) << utf8(c.language);
        EXPECT_EQ(TextCatalogue::isEastAsian(c.language), c.eastAsian) << utf8(c.language);
    }
    // The menu offers the nine built-in languages, each with texts of its own.
    std::set<std::u16string> menu;
    std::set<std::u16string> builtIn;
    std::set<std::u16string> titles;
    for (int i = 0; i < kLanguageMenuSize; ++i) {
        menu.insert(LanguageMenu.at(i).identifier);
        builtIn.insert(BuiltInTextTable::language(static_cast<size_t>(i)));
        TextCatalogue texts;
        texts.load(LanguageMenu.at(i).identifier, nullptr);
        titles.insert(texts.lookup(u"SetupTitle"));
    }
    EXPECT_EQ(menu, builtIn);
    EXPECT_EQ(titles.size(), 9u);
    EXPECT_EQ(utf8(LanguageMenu.at(2).displayName), "English");
    EXPECT_EQ(utf8(LanguageMenu.at(6).displayName), "Deutsch");

    struct Caption
    {
        const char16_t* caption;
        const char16_t* key;
    };
    for (const Caption& c : {Caption {u"谢谢", u"RetainedNote"}, Caption {u"已完成清理", u"CleanupNote"},
                             Caption {u"准备就绪", u"Ready"}, Caption {u"窗口、控件、段落", u"Elements"},
                             Caption {u"记录屏幕上的一切", u"Inspiration"}, Caption {u"别的", u"别的"}}) {
        EXPECT_EQ(TextCatalogue::captionKey(c.caption), c.key) << utf8(c.caption);
    }
}
