#include "actions/ActionBarButtons.h"

#include "actions/BtnActionInfoWithConf.h"
#include "base/ScriptEnums.h"

namespace ActionBarButtons {

namespace {
constexpr int kBar = BtnActionInfo::AreaBar;
constexpr int kPanel = BtnActionInfo::AreaPanel;
constexpr int kHidden = BtnActionInfo::AreaHidden;
} // namespace

BtnActionInfoWithConf* imageEditButtons()
{
    static BtnActionInfoWithConf buttons[kImageEditCount] = {
        {"ImageEdit.ActBarFlag.Translate", 0xE6BA, ImageEditTranslate, kBar, 10,
         QT_TRANSLATE_NOOP("QObject", "Translate"), -1},
        {"ImageEdit.ActBarFlag.CopyOcr", 0xE9CE, ImageEditCopyOcr, kBar, 20,
         QT_TRANSLATE_NOOP("QObject", "Detect text and copy"), -1},
        {"ImageEdit.ActBarFlag.OcrTable", 0xE64A, ImageEditOcrTable, kBar, 25,
         QT_TRANSLATE_NOOP("QObject", "Table recognition"), -1},
        {"ImageEdit.ActBarFlag.Save", 0xE61D, ImageEditSave, kBar, 30,
         QT_TRANSLATE_NOOP("QObject", "Save image"), -1},
        {"ImageEdit.ActBarFlag.QuickSave", 0xE647, ImageEditQuickSave, kBar, 40,
         QT_TRANSLATE_NOOP("QObject", "Quick Save"), -1},
        {"ImageEdit.ActBarFlag.CopyClose", 0xE607, ImageEditCopyClose, kBar, 50,
         QT_TRANSLATE_NOOP("QObject", "Copy and close"), -1},
    };
    return buttons;
}

BtnActionInfoWithConf* screenShotButtons()
{
    static BtnActionInfoWithConf buttons[kScreenShotCount] = {
        {"ScreenShot.ActBarFlag.LongShot", 0xE61A, ShotAction::LongShot, kBar, 10,
         QT_TRANSLATE_NOOP("QObject", "Long screenshot"), 23},
        {"ScreenShot.ActBarFlag.GifShot", 0xE7A6, ShotAction::GifShot, kBar, 20,
         QT_TRANSLATE_NOOP("QObject", "Record Screen"), 24},
        {"ScreenShot.ActBarFlag.CopyOcr", 0xE9CE, ShotAction::CopyOcrText, kBar, 30,
         QT_TRANSLATE_NOOP("QObject", "Detect text and copy"), 59},
        {"ScreenShot.ActBarFlag.Translate", 0xE6BA, ShotAction::Translate, kBar, 40,
         QT_TRANSLATE_NOOP("QObject", "Translate"), 67},
        {"ScreenShot.ActBarFlag.Pin", 0xE617, ShotAction::Pin, kBar, 50,
         QT_TRANSLATE_NOOP("QObject", "Pin to screen"), 16},
        {"ScreenShot.ActBarFlag.Save", 0xE61D, ShotAction::Save, kBar, 60,
         QT_TRANSLATE_NOOP("QObject", "Save image"), 3},
        {"ScreenShot.ActBarFlag.Close", 0xE62E, ShotAction::Close, kBar, 70,
         QT_TRANSLATE_NOOP("QObject", "Close"), 0},
        {"ScreenShot.ActBarFlag.Copy", 0xE607, ShotAction::Copy, kBar, 80,
         QT_TRANSLATE_NOOP("QObject", "Copy and close"), 2},
        {"ScreenShot.ActBarFlag.OcrTable", 0xE64A, ShotAction::OcrTable, kPanel, 30,
         QT_TRANSLATE_NOOP("QObject", "Table recognition"), 70},
        {"ScreenShot.ActBarFlag.QuickSave", 0xE647, ShotAction::QuickSave, kPanel, 40,
         QT_TRANSLATE_NOOP("QObject", "Quick save"), 4},
        {"ScreenShot.ActBarFlag.LatexRecognition", 0xE6A8, ShotAction::LatexRecognition, kPanel, 50,
         QT_TRANSLATE_NOOP("QObject", "LaTeX recognition"), 76},
        {"ScreenShot.ActBarFlag.WinRoi", 0xE661, ShotAction::WinRoi, kPanel, 60,
         QT_TRANSLATE_NOOP("QObject", "Window Pin"), 80},
        {"ScreenShot.ActBarFlag.Print", 0xE666, ShotAction::Print, kHidden, 10,
         QT_TRANSLATE_NOOP("QObject", "Print"), 73},
        {"ScreenShot.ActBarFlag.ImageEdit", 0xE69F, ShotAction::ImageEdit, kHidden, 20,
         QT_TRANSLATE_NOOP("QObject", "Edit"), -1},
    };
    return buttons;
}

QList<BtnActionInfo*> registerImageEditButtons()
{
    QList<BtnActionInfo*> list;
    BtnActionInfoWithConf* buttons = imageEditButtons();
    for (int i = 0; i < kImageEditCount; ++i) {
        buttons[i].registerConf();
        list << &buttons[i];
    }
    return list;
}

} // namespace ActionBarButtons
