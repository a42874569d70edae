#include "config/BuiltInShortcutManage.h"

#include "config/BuiltInShortcutTarget.h"
#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "configuration/KeySequenceEdit.h"
#include "base/ScriptPreset.h"
#include "core/VelmoScript.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>

#include <algorithm>

const QString BuiltInShortcutManage::kScopeScreenShot = QStringLiteral("ScreenShot");
const QString BuiltInShortcutManage::kScopePinWindow = QStringLiteral("PinWindow");
const QString BuiltInShortcutManage::kScopeLongShot = QStringLiteral("LongShot");

namespace {

BuiltInShortcutManage* gInstance = nullptr;

// Titles are the lookup keys of the preset tables and the names users see, spelling included.
const ScriptPreset kShotPresets[] = {
    {"Close", "shotview.close()"},
    {"Copy", "shotview.runAction(ShotAction.Copy)"},
    {"Save To File", "shotview.runAction(ShotAction.Save)"},
    {"Quick Save", "shotview.runAction(ShotAction.QuickSave)"},
    {"Print", "shotview.runAction(ShotAction.Print)"},
    {"Detect Text And Copy", "shotview.copyOcrText()"},
    {"Undo Mark", "shotview.undoMark()"},
    {"Redo Mark", "shotview.redoMark()"},
    {"Clear All Mark", "shotview.clearAllMark()"},
    {"Enable/Disable Mark Reoperate", "shotview.setMarkItemReoperateEnable(!shotview.isMarkItemReoperateEnable())"},
    {"Show Magnifier/Auxiliary", "shotview.setShowAuxiliary(!shotview.isShowAuxiliary())"},
    {"Copy Color", "shotview.copyColor()"},
    {"Copy Mouse Coordinates", "shotview.copyMouseCoordinate()"},
    {"Switch Color Format", "shotview.switchColorFormat()"},
    {"Translate", "shotview.runAction(ShotAction.Translate)"},
    {"Forms Recognition", "shotview.runAction(ShotAction.OcrTable)"},
    {"LaTeX Recognition", "shotview.runAction(ShotAction.LatexRecognition)"},
    {"Move Cursor Up", "velmo.moveCursorBy(0, -1)"},
    {"Move Cursor Down", "velmo.moveCursorBy(0, 1)"},
    {"Move Cursor Left", "velmo.moveCursorBy(-1, 0)"},
    {"Move Cursor Right", "velmo.moveCursorBy(1, 0)"},
    {"Set Mark Mode To Geometry", "shotview.switchMarkEditTypeTo('Geometry')"},
    {"Set Mark Mode To BrokenLine", "shotview.switchMarkEditTypeTo('BrokenLine')"},
    {"Set Mark Mode To Arrow", "shotview.switchMarkEditTypeTo('Arrow')"},
    {"Set Mark Mode To Serial ", "shotview.switchMarkEditTypeTo('Serial')"},
    {"Set Mark Mode To Pencil", "shotview.switchMarkEditTypeTo('Pencil')"},
    {"Set Mark Mode To Marker", "shotview.switchMarkEditTypeTo('Marker')"},
    {"Set Mark Mode To Mosaic", "shotview.switchMarkEditTypeTo('Mosaic')"},
    {"Set Mark Mode To Text", "shotview.switchMarkEditTypeTo('Text')"},
    {"Set Mark Mode To Eraser", "shotview.switchMarkEditTypeTo('Eraser')"},
    {"Set Mark Mode To HightLight", "shotview.switchMarkEditTypeTo('HighLight')"},
    {"Set Mark Mode To Watermark", "shotview.switchMarkEditTypeTo('Watermark')"},
    {"Set Mark Mode To Magnifier", "shotview.switchMarkEditTypeTo('Magnifier')"},
    {"Set Mark Mode To Auto Mosaic", "shotview.switchMarkEditTypeTo('AutoMosaic')"},
    {"Simulate scroll wheel up", "shotview.simulateWheel(1)"},
    {"Simulate scroll wheel down", "shotview.simulateWheel(-1)"},
    {"Pin Image", "shotview.runAction(ShotAction.Pin)"},
    {"Copy Image", "shotview.runAction(ShotAction.Copy)"},
    {"Show/hide Cursor", "shotview.setCursorVisible(!shotview.isCursorVisible())"},
    {"Select Screen Or All", "shotview.selectScreenOrAll()"},
    {"Previous screenshot area", "shotview.setHistoryShotRect(-1)"},
    {"Next screenshot area", "shotview.setHistoryShotRect(1)"},
    {"Previous screenshot", "shotview.setHistoryShot(-1)"},
    {"Next screenshot", "shotview.setHistoryShot(1)"},
    {"Enable/Disable QRCode Detect", "shotview.setQRCodeDetectEnable(!shotview.qrCodeDetectEnable())"},
    {"Long Screenshot", "shotview.longShot()"},
    {"Screen Recording", "shotview.gifShot()"},
    {"Pause/Continue Recording", "velmo.gifShotPause()"},
    {"Move Select Up", "shotview.moveSelectBy(0, -1)"},
    {"Move Select Down", "shotview.moveSelectBy(0, 1)"},
    {"Move Select Left", "shotview.moveSelectBy(-1, 0)"},
    {"Move Select Right", "shotview.moveSelectBy(1, 0)"},
    {"Shrink Select Up", "shotview.adjustSelectBy(0, 1, 0, 0)"},
    {"Shrink Select Down", "shotview.adjustSelectBy(0, 0, 0, -1)"},
    {"Shrink Select Left", "shotview.adjustSelectBy(1, 0, 0, 0)"},
    {"Shrink Select Right", "shotview.adjustSelectBy(0, 0, -1, 0)"},
    {"Expand Select Up", "shotview.adjustSelectBy(0, -1, 0, 0)"},
    {"Expand Select Down", "shotview.adjustSelectBy(0, 0, 0, 1)"},
    {"Expand Select Left", "shotview.adjustSelectBy(-1, 0, 0, 0)"},
    {"Expand Select Right", "shotview.adjustSelectBy(0, 0, 1, 0)"},
    {"Toggle detection window/element", "shotview.switchDetWinOrEle()"},
    {"Switch screenshot mode", "shotview.switchSelectModeFromShortcut()"},
    {"Switch to previous screenshot mode", "shotview.switchPreviousSelectModeFromShortcut()"},
    {"Hide Mark Bar", "shotview.setMarkBarVisible(!shotview.isMarkBarVisible())"},
    {"Window ROI", "shotview.runAction(ShotAction.WinRoi)"},
    {"Switch Coordinate Mode", "shotview.switchCoordinateMode()"},
    {"Start Refresh", "shotview.startRefreshFromShortcut()"},
    {nullptr, nullptr},
};

const ScriptPreset kPinPresets[] = {
    {"Close", "pinwindow.closePin()"},
    {"Copy", "pinwindow.copy()"},
    {"Save To File", "pinwindow.saveToFile()"},
    {"Quick Save", "pinwindow.quickSave()"},
    {"Print", "pinwindow.print()"},
    {"Detect Text And Copy", "pinwindow.copyOcrText()"},
    {"Undo Mark", "pinwindow.undoMark()"},
    {"Redo Mark", "pinwindow.redoMark()"},
    {"Clear All Mark", "pinwindow.clearAllMark()"},
    {"Enable/Disable Mark Reoperate",
     "pinwindow.setMarkItemReoperateEnable(!pinwindow.isMarkItemReoperateEnable())"},
    {"Show Magnifier/Auxiliary", "pinwindow.setMagnifierVisible(!pinwindow.isMagnifierVisible())"},
    {"Copy Color", "pinwindow.copyMagnifierColor()"},
    {"Copy Mouse Coordinates", "pinwindow.copyMagnifierCoordinate()"},
    {"Switch Color Format", "pinwindow.switchMagnifierColorFormat()"},
    {"Translate", "pinwindow.translate(!pinwindow.isTranslateState())"},
    {"Forms Recognition", "pinwindow.ocrTable()"},
    {"LaTeX Recognition", "pinwindow.latexRecongnition()"},
    {"Move Cursor Up", "velmo.moveCursorBy(0, -1)"},
    {"Move Cursor Down", "velmo.moveCursorBy(0, 1)"},
    {"Move Cursor Left", "velmo.moveCursorBy(-1, 0)"},
    {"Move Cursor Right", "velmo.moveCursorBy(1, 0)"},
    {"Set Mark Mode To Geometry", "pinwindow.switchMarkEditTypeTo('Geometry')"},
    {"Set Mark Mode To BrokenLine", "pinwindow.switchMarkEditTypeTo('BrokenLine')"},
    {"Set Mark Mode To Arrow", "pinwindow.switchMarkEditTypeTo('Arrow')"},
    {"Set Mark Mode To Serial ", "pinwindow.switchMarkEditTypeTo('Serial' )"},
    {"Set Mark Mode To Pencil", "pinwindow.switchMarkEditTypeTo('Pencil')"},
    {"Set Mark Mode To Marker", "pinwindow.switchMarkEditTypeTo('Marker')"},
    {"Set Mark Mode To Mosaic", "pinwindow.switchMarkEditTypeTo('Mosaic')"},
    {"Set Mark Mode To Text", "pinwindow.switchMarkEditTypeTo('Text')"},
    {"Set Mark Mode To Eraser", "pinwindow.switchMarkEditTypeTo('Eraser')"},
    {"Set Mark Mode To HightLight", "pinwindow.switchMarkEditTypeTo('HighLight')"},
    {"Set Mark Mode To Watermark", "pinwindow.switchMarkEditTypeTo('Watermark')"},
    {"Set Mark Mode To Magnifier", "pinwindow.switchMarkEditTypeTo('Magnifier')"},
    {"Set Mark Mode To Auto Mosaic", "pinwindow.switchMarkEditTypeTo('AutoMosaic')"},
    {"Simulate scroll wheel up", "pinwindow.simulateWheel(1)"},
    {"Simulate scroll wheel down", "pinwindow.simulateWheel(-1)"},
    {"Destory Pin", "pinwindow.destoryPin()"},
    {"Lock", "pinwindow.setLocked(!pinwindow.isLocked())"},
    {"Paste", "pinwindow.replaceWithClipboardData()"},
    {"Stays On Top", "pinwindow.setStaysOnTop(!pinwindow.isStaysOnTop())"},
    {"Show Mark Bar", "pinwindow.setMarkEnable(!pinwindow.isMarkEnable())"},
    {"Window Shodow", "pinwindow.setWindowShodow(!pinwindow.isWindowShodow())"},
    {"Configuration", "velmo.openConfigurationWindow()"},
    {"Destory", "pinwindow.destory()"},
    {"Move Window Up", "pinwindow.moveWindowBy(0, -1)"},
    {"Move Window Down", "pinwindow.moveWindowBy(0, 1)"},
    {"Move Window Left", "pinwindow.moveWindowBy(-1, 0)"},
    {"Move Window Right", "pinwindow.moveWindowBy(1, 0)"},
    {"Copy Plain Text", "pinwindow.copyPlainText()"},
    {"Copy HTML Text", "pinwindow.copyHtmlText()"},
    {"Thumbnail", "pinwindow.setDisplayRoiMode(!pinwindow.isDisplayRoiMode())"},
    {"Set Title", "pinwindow.enterChangeTitleState()"},
    {"Hide Mark", "pinwindow.setHideMark(!pinwindow.isHideMark())"},
    {"Move to New Group", "pinwindow.moveToNewGroup()"},
    {"Hide Other Pins", "pinwindow.hideOtherPins()"},
    {"Switch Pin", "pinwindow.switchToNextPin()"},
    {nullptr, nullptr},
};

const ScriptPreset kLongShotPresets[] = {
    {"Auto Scroll Screenshot", "longshot.toggleAutoScroll()"},
    {"Crop top/left", "longshot.cropStart()"},
    {"Crop bottom/right", "longshot.cropEnd()"},
    {"Start/Stop", "longshot.startStop()"},
    {"Edit", "longshot.edit()"},
    {nullptr, nullptr},
};

struct DefaultItem
{
    int id;
    const char* title;
    int key; // Qt key code with modifiers; 0 for none
};

const DefaultItem kShotAndPinItems[] = {
    {0, "Close", Qt::Key_Escape},
    {1, "Close", Qt::CTRL | Qt::Key_W},
    {2, "Copy", Qt::CTRL | Qt::Key_C},
    {3, "Save To File", Qt::CTRL | Qt::Key_S},
    {4, "Quick Save", Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {73, "Print", Qt::CTRL | Qt::Key_P},
    {59, "Detect Text And Copy", Qt::SHIFT | Qt::Key_C},
    {5, "Undo Mark", Qt::CTRL | Qt::Key_Z},
    {6, "Redo Mark", Qt::CTRL | Qt::Key_Y},
    {7, "Clear All Mark", Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
    {8, "Enable/Disable Mark Reoperate", Qt::CTRL | Qt::Key_E},
    {9, "Show Magnifier/Auxiliary", Qt::Key_Alt},
    {10, "Copy Color", Qt::Key_C},
    {99, "Copy Mouse Coordinates", Qt::ALT | Qt::Key_C},
    {11, "Switch Color Format", Qt::Key_Shift},
    {67, "Translate", Qt::CTRL | Qt::Key_Q},
    {70, "Forms Recognition", Qt::SHIFT | Qt::Key_Q},
    {76, "LaTeX Recognition", Qt::SHIFT | Qt::Key_F},
    {12, "Move Cursor Up", Qt::Key_W},
    {13, "Move Cursor Down", Qt::Key_S},
    {14, "Move Cursor Left", Qt::Key_A},
    {15, "Move Cursor Right", Qt::Key_D},
    {49, "Set Mark Mode To Geometry", Qt::SHIFT | Qt::Key_1},
    {50, "Set Mark Mode To BrokenLine", Qt::SHIFT | Qt::Key_2},
    {51, "Set Mark Mode To Arrow", Qt::SHIFT | Qt::Key_3},
    {56, "Set Mark Mode To Serial ", Qt::SHIFT | Qt::Key_4},
    {48, "Set Mark Mode To Pencil", Qt::SHIFT | Qt::Key_5},
    {52, "Set Mark Mode To Marker", Qt::SHIFT | Qt::Key_6},
    {53, "Set Mark Mode To Mosaic", Qt::SHIFT | Qt::Key_7},
    {54, "Set Mark Mode To Text", Qt::SHIFT | Qt::Key_8},
    {55, "Set Mark Mode To Eraser", Qt::SHIFT | Qt::Key_9},
    {71, "Set Mark Mode To HightLight", Qt::SHIFT | Qt::Key_0},
    {74, "Set Mark Mode To Watermark", Qt::SHIFT | Qt::Key_Minus},
    {77, "Set Mark Mode To Magnifier", Qt::SHIFT | Qt::Key_Equal},
    {83, "Set Mark Mode To Auto Mosaic", Qt::SHIFT | Qt::Key_BracketLeft},
    {68, "Simulate scroll wheel up", Qt::Key_Equal},
    {69, "Simulate scroll wheel down", Qt::Key_Minus},
};

const DefaultItem kShotItems[] = {
    {16, "Pin Image", Qt::CTRL | Qt::Key_T},
    {17, "Copy Image", Qt::Key_Return},
    {19, "Show/hide Cursor", Qt::Key_QuoteLeft},
    {20, "Select Screen Or All", Qt::CTRL | Qt::Key_A},
    {21, "Previous screenshot area", Qt::Key_R},
    {22, "Next screenshot area", Qt::SHIFT | Qt::Key_R},
    {57, "Previous screenshot", Qt::Key_Comma},
    {58, "Next screenshot", Qt::Key_Period},
    {60, "Enable/Disable QRCode Detect", Qt::Key_Q},
    {23, "Long Screenshot", Qt::Key_L},
    {24, "Screen Recording", Qt::Key_G},
    {98, "Pause/Continue Recording", 0},
    {25, "Move Select Up", Qt::Key_Up},
    {26, "Move Select Down", Qt::Key_Down},
    {27, "Move Select Left", Qt::Key_Left},
    {28, "Move Select Right", Qt::Key_Right},
    {29, "Shrink Select Up", Qt::SHIFT | Qt::Key_Up},
    {30, "Shrink Select Down", Qt::SHIFT | Qt::Key_Down},
    {31, "Shrink Select Left", Qt::SHIFT | Qt::Key_Left},
    {32, "Shrink Select Right", Qt::SHIFT | Qt::Key_Right},
    {33, "Expand Select Up", Qt::CTRL | Qt::Key_Up},
    {34, "Expand Select Down", Qt::CTRL | Qt::Key_Down},
    {35, "Expand Select Left", Qt::CTRL | Qt::Key_Left},
    {36, "Expand Select Right", Qt::CTRL | Qt::Key_Right},
    {37, "Toggle detection window/element", Qt::Key_Tab},
    {96, "Switch screenshot mode", Qt::CTRL | Qt::Key_Tab},
    {97, "Switch to previous screenshot mode", Qt::CTRL | Qt::SHIFT | Qt::Key_Tab},
    {64, "Hide Mark Bar", Qt::Key_Space},
    {80, "Window ROI", Qt::ALT | Qt::Key_W},
    {90, "Switch Coordinate Mode", Qt::Key_P},
};

const DefaultItem kPinItems[] = {
    {62, "Destory Pin", Qt::CTRL | Qt::Key_D},
    {38, "Lock", Qt::Key_L},
    {65, "Paste", Qt::CTRL | Qt::Key_V},
    {61, "Stays On Top", Qt::Key_T},
    {39, "Show Mark Bar", Qt::Key_Space},
    {72, "Window Shodow", Qt::Key_Y},
    {40, "Configuration", Qt::CTRL | Qt::SHIFT | Qt::Key_P},
    {41, "Destory", Qt::SHIFT | Qt::Key_Escape},
    {42, "Move Window Up", Qt::Key_Up},
    {43, "Move Window Down", Qt::Key_Down},
    {44, "Move Window Left", Qt::Key_Left},
    {45, "Move Window Right", Qt::Key_Right},
    {46, "Copy Plain Text", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
    {47, "Copy HTML Text", Qt::CTRL | Qt::ALT | Qt::Key_C},
    {63, "Thumbnail", Qt::Key_R},
    {66, "Set Title", Qt::Key_F2},
    {75, "Hide Mark", Qt::Key_H},
    {78, "Move to New Group", Qt::Key_G},
    {79, "Hide Other Pins", Qt::Key_V},
    {84, "Switch Pin", Qt::Key_Tab},
};

const DefaultItem kLongShotItems[] = {
    {91, "Auto Scroll Screenshot", Qt::ALT | Qt::Key_1},
    {92, "Crop top/left", Qt::ALT | Qt::Key_2},
    {93, "Crop bottom/right", Qt::ALT | Qt::Key_3},
    {94, "Start/Stop", Qt::ALT | Qt::Key_4},
    {95, "Edit", Qt::ALT | Qt::Key_5},
};

struct ClassItem
{
    const char* className;
    int id;
    const char* name;
    const char* script;
    int key;
};

// The defaults the pin content kinds register, in the kinds' order.
const ClassItem kClassItems[] = {
    {"Image", 9, "Select all recognised text", "pinwindow.selectAllText()", Qt::CTRL | Qt::Key_A},
    {"Image", 1, "Rotate to the Right", "pinwindow.rotateToRight()", Qt::Key_1},
    {"Image", 0, "Rotate to the left", "pinwindow.rotateToLeft()", Qt::Key_2},
    {"Image", 2, "Horizontal Flip", "pinwindow.horizontalFlip()", Qt::Key_3},
    {"Image", 3, "Vertical Flip", "pinwindow.verticalFlip()", Qt::Key_4},
    {"Image", 4, "Grayscale", "pinwindow.imgProcessGrayscale()", Qt::Key_5},
    {"Image", 5, "Reverse Color", "pinwindow.imgProcessReverseColor()", Qt::Key_6},
    {"Image", 6, "Brightness Increased by 10%", "pinwindow.imgProcessAddBrightness(0.1)", Qt::Key_7},
    {"Image", 7, "Brightness Reduced by 10%", "pinwindow.imgProcessAddBrightness(-0.1)", Qt::Key_8},
    {"Image", 10, "Opacity Increased by 10%", "pinwindow.addOpacity(0.1)", Qt::Key_BracketRight},
    {"Image", 11, "Opacity Reduced by 10%", "pinwindow.addOpacity(-0.1)", Qt::Key_BracketLeft},
    {"Image", 8, "Reset All Processing", "pinwindow.resetAllProcessing()", Qt::Key_0},
    {"Image", 12, "Text Selectable", "pinwindow.setTextSelectable(!pinwindow.isTextSelectable())", Qt::Key_E},
    {"Image", 13, "QR Code Recognition", "pinwindow.qrcodeRecognition()", Qt::SHIFT | Qt::Key_D},
    {"DynamicImage", 0, "Play/Pause", "pinwindow.togglePlayPause()", Qt::Key_Space},
    {"DynamicImage", 1, "Next Frame", "pinwindow.nextFrame()", Qt::Key_Right},
    {"DynamicImage", 2, "Previous Frame", "pinwindow.prevFrame()", Qt::Key_Left},
    {"DynamicImage", 3, "Speed Up", "pinwindow.speedUp()", Qt::Key_Up},
    {"DynamicImage", 4, "Speed Down", "pinwindow.speedDown()", Qt::Key_Down},
    {"DynamicImage", 5, "Reset Speed", "pinwindow.resetSpeed()", Qt::Key_R},
    {"Text", 0, "Text Selection Mode", "pinwindow.switchSelectMode(!pinwindow.isSelectMode())", Qt::Key_E},
    {"Text", 1, "Ignore Format", "pinwindow.setIgnoreFormat(!pinwindow.isIgnoreFormat())", Qt::Key_F},
    {"Text", 2, "Select All Text", "pinwindow.selectAllText()", Qt::CTRL | Qt::Key_A},
    {"WinRoi", 82, "Convert to Image Pin", "pinwindow.convertToImagePin()", Qt::Key_P},
    {"WinRoi", 85, "Rotate to the Right", "pinwindow.rotateToRight()", Qt::Key_1},
    {"WinRoi", 86, "Rotate to the left", "pinwindow.rotateToLeft()", Qt::Key_2},
    {"WinRoi", 88, "Horizontal Flip", "pinwindow.horizontalFlip()", Qt::Key_3},
    {"WinRoi", 89, "Vertical Flip", "pinwindow.verticalFlip()", Qt::Key_4},
    {"WinRoi", 87, "Reset All Processing", "pinwindow.resetRotation()", Qt::Key_0},
};

QKeySequence keyOf(int key)
{
    return key ? QKeySequence(key) : QKeySequence();
}

bool isReleaseKey(const QKeySequence& seq)
{
    if (seq.count() != 1) {
        return false;
    }
    switch (seq[0]) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

// The first key in its main-keyboard form: keypad Enter is Return, keypad "+" is "=".
int mainKeyboardForm(int key)
{
    const int mods = key & Qt::KeyboardModifierMask & ~Qt::KeypadModifier;
    int code = key & ~Qt::KeyboardModifierMask;
    if (key & Qt::KeypadModifier) {
        if (code == Qt::Key_Enter) {
            code = Qt::Key_Return;
        } else if (code == Qt::Key_Plus) {
            code = Qt::Key_Equal;
        }
    }
    return code | mods;
}

int keypadForm(int mainKey)
{
    const int mods = mainKey & Qt::KeyboardModifierMask;
    const int code = mainKey & ~Qt::KeyboardModifierMask;
    if (code == Qt::Key_Return) {
        return Qt::Key_Enter | mods | Qt::KeypadModifier;
    }
    if (code == Qt::Key_Equal) {
        return Qt::Key_Plus | mods | Qt::KeypadModifier;
    }
    return mainKey | Qt::KeypadModifier;
}

bool mixingKeypad()
{
    return GlobalSettings::instance().shortcuts.mixingKeypadMainKeyboard;
}

} // namespace

BuiltInShortcutManage* BuiltInShortcutManage::instance()
{
    if (!gInstance) {
        gInstance = new BuiltInShortcutManage();
        gInstance->registerDefaults();
    }
    return gInstance;
}

void BuiltInShortcutManage::release()
{
    delete gInstance;
    gInstance = nullptr;
}

const ScriptPreset* BuiltInShortcutManage::shotPresets()
{
    return kShotPresets;
}

const ScriptPreset* BuiltInShortcutManage::pinPresets()
{
    return kPinPresets;
}

const ScriptPreset* BuiltInShortcutManage::longShotPresets()
{
    return kLongShotPresets;
}

BuiltInShortcutManage::BuiltInShortcutManage() = default;

void BuiltInShortcutManage::registerDefaults()
{
    VelmoScript::instance();
    for (const DefaultItem& d : kShotAndPinItems) {
        addShotAndPinItem(d.id, d.title, keyOf(d.key));
    }
    for (const DefaultItem& d : kShotItems) {
        addShotItem(d.id, d.title, keyOf(d.key));
    }
    addShotItem(81, "Start Refresh", QKeySequence(Qt::Key_F5), true);
    for (const DefaultItem& d : kPinItems) {
        addPinItem(d.id, d.title, keyOf(d.key));
    }
    for (const DefaultItem& d : kLongShotItems) {
        addLongShotItem(d.id, d.title, keyOf(d.key));
    }
    for (const ClassItem& c : kClassItems) {
        addPinClassItem(QLatin1String(c.className), c.id, keyOf(c.key), c.name, c.script);
    }
}

BuiltInShortcutItem* BuiltInShortcutManage::createItem(int id, const QKeySequence& defaultKey, const QString& name,
                                                       const QString& className)
{
    auto item = std::make_unique<BuiltInShortcutItem>();
    item->id = id;
    item->shortcut = defaultKey;
    item->name = name;
    item->className = className;
    BuiltInShortcutItem* raw = item.get();
    mItems.push_back(std::move(item));
    ConfStorage* store = ConfStorage::instance();
    const QString key = raw->configKey();
    store->registerConf(key, &raw->shortcut);
    store->setFlag(key, ConfStorage::FlagSystemIndependent, true);
    return raw;
}

void BuiltInShortcutManage::addShotItem(int id, const char* title, const QKeySequence& defaultKey,
                                        bool swallowAutoRepeat)
{
    const ScriptPreset* preset = findScriptPreset(title, kShotPresets);
    if (!preset) {
        qWarning().noquote() << "[BuiltInShortcutManage::addShotItem] addShotItem presetName not found"
                             << QLatin1String(title);
        return;
    }
    BuiltInShortcutItem* item = createItem(id, defaultKey, QLatin1String(title), QString());
    item->scripts.insert(kScopeScreenShot, QString::fromUtf8(preset->script));
    if (swallowAutoRepeat) {
        item->flags |= BuiltInShortcutItem::FlagSwallowAutoRepeat;
    }
    add(item);
}

void BuiltInShortcutManage::addPinItem(int id, const char* title, const QKeySequence& defaultKey)
{
    const ScriptPreset* preset = findScriptPreset(title, kPinPresets);
    if (!preset) {
        qWarning().noquote() << "[BuiltInShortcutManage::addPinItem] addShotItem presetName not found"
                             << QLatin1String(title);
        return;
    }
    BuiltInShortcutItem* item = createItem(id, defaultKey, QLatin1String(title), QString());
    item->scripts.insert(kScopePinWindow, QString::fromUtf8(preset->script));
    add(item);
}

void BuiltInShortcutManage::addShotAndPinItem(int id, const char* title, const QKeySequence& defaultKey)
{
    const ScriptPreset* shot = findScriptPreset(title, kShotPresets);
    if (!shot) {
        qWarning().noquote() << "[BuiltInShortcutManage::addShotAndPinItem] addShotAndPinItem shotPresetItem not found"
                             << QLatin1String(title);
        return;
    }
    const ScriptPreset* pin = findScriptPreset(title, kPinPresets);
    if (!pin) {
        qWarning().noquote() << "[BuiltInShortcutManage::addShotAndPinItem] addShotAndPinItem pinPresetItem not found"
                             << QLatin1String(title);
        return;
    }
    BuiltInShortcutItem* item = createItem(id, defaultKey, QLatin1String(title), QString());
    item->scripts.insert(kScopeScreenShot, QString::fromUtf8(shot->script));
    item->scripts.insert(kScopePinWindow, QString::fromUtf8(pin->script));
    add(item);
}

void BuiltInShortcutManage::addLongShotItem(int id, const char* title, const QKeySequence& defaultKey)
{
    const ScriptPreset* preset = findScriptPreset(title, kLongShotPresets);
    if (!preset) {
        qWarning().noquote() << "[BuiltInShortcutManage::addLongShotItem] presetName not found:" << QLatin1String(title);
        return;
    }
    BuiltInShortcutItem* item = createItem(id, defaultKey, QLatin1String(title), QString());
    item->scripts.insert(kScopeLongShot, QString::fromUtf8(preset->script));
    add(item);
}

void BuiltInShortcutManage::addPinClassItem(const QString& className, int id, const QKeySequence& defaultKey,
                                            const char* name, const char* script)
{
    BuiltInShortcutItem* item = createItem(id, defaultKey, QString::fromUtf8(name), className);
    item->scripts.insert(kScopePinWindow, QString::fromUtf8(script));
    add(item);
}

void BuiltInShortcutManage::add(BuiltInShortcutItem* item)
{
    // Decided from the default key: a lone modifier, Space or Esc fires on release.
    if (isReleaseKey(item->shortcut)) {
        item->flags &= ~BuiltInShortcutItem::FlagOnPress;
    } else {
        item->flags |= BuiltInShortcutItem::FlagOnPress;
    }
    if (item->id == -1) {
        qCritical().noquote() << "[BuiltInShortcutManage::add] BuiltInShortcutManage::add id not set" << item->name;
        return;
    }
    QList<BuiltInShortcutItem*>* list = &mCommon;
    if (!item->className.isEmpty()) {
        if (!mPinClassShortcutListMap.contains(item->className)) {
            mClassOrder.append(item->className);
        }
        list = &mPinClassShortcutListMap[item->className];
    }
    for (BuiltInShortcutItem* other : *list) {
        if (other->id == item->id) {
            qCritical().noquote() << "[BuiltInShortcutManage::add] BuiltInShortcutManage::add id conflict"
                                  << other->name + QStringLiteral(", ") + item->name;
            break;
        }
    }
    list->append(item);
}

BuiltInShortcutItem* BuiltInShortcutManage::findItem(int id, const QString& className) const
{
    const QList<BuiltInShortcutItem*> list =
        className.isEmpty() ? mCommon : mPinClassShortcutListMap.value(className);
    for (BuiltInShortcutItem* item : list) {
        if (item->id == id) {
            return item;
        }
    }
    return nullptr;
}

QKeySequence BuiltInShortcutManage::getShortcut(int id, const QString& className) const
{
    const BuiltInShortcutItem* item = findItem(id, className);
    return item ? item->shortcut : QKeySequence();
}

QString BuiltInShortcutManage::getShortcutText(int id, const QString& className) const
{
    const BuiltInShortcutItem* item = findItem(id, className);
    return item ? KeySequenceEdit::QKeySeqToStr(item->shortcut) : QString();
}

QList<BuiltInShortcutItem*> BuiltInShortcutManage::getClassItems(const QString& className) const
{
    return mPinClassShortcutListMap.value(className);
}

namespace {

QList<BuiltInShortcutItem*> itemsWithScopes(const QList<BuiltInShortcutItem*>& items, const QStringList& scopes)
{
    QList<BuiltInShortcutItem*> out;
    for (BuiltInShortcutItem* item : items) {
        if (item->scripts.keys() == scopes) {
            out.append(item);
        }
    }
    return out;
}

} // namespace

QList<BuiltInShortcutItem*> BuiltInShortcutManage::getShotAndPinItems() const
{
    // QMap keys come sorted: "PinWindow" before "ScreenShot".
    return itemsWithScopes(mCommon, {kScopePinWindow, kScopeScreenShot});
}

QList<BuiltInShortcutItem*> BuiltInShortcutManage::getShotItems() const
{
    return itemsWithScopes(mCommon, {kScopeScreenShot});
}

QList<BuiltInShortcutItem*> BuiltInShortcutManage::getPinItems() const
{
    return itemsWithScopes(mCommon, {kScopePinWindow});
}

QList<BuiltInShortcutItem*> BuiltInShortcutManage::getLongShotItems() const
{
    return itemsWithScopes(mCommon, {kScopeLongShot});
}

QList<QPair<QString, BuiltInShortcutItem*>> BuiltInShortcutManage::findConflicts(const QKeySequence& key,
                                                                               const QStringList& scopes,
                                                                               const QString& className) const
{
    QList<QPair<QString, BuiltInShortcutItem*>> out;
    if (key.isEmpty()) {
        return out;
    }
    const int first = key[0];
    auto sameKey = [first](const QKeySequence& other) {
        if (other.isEmpty()) {
            return false;
        }
        if (other[0] == first) {
            return true;
        }
        return mixingKeypad() && mainKeyboardForm(other[0]) == mainKeyboardForm(first);
    };
    auto visit = [&](const QString& listClass, const QList<BuiltInShortcutItem*>& list) {
        for (BuiltInShortcutItem* item : list) {
            if (!sameKey(item->shortcut)) {
                continue;
            }
            if (!className.isEmpty() && !listClass.isEmpty() && listClass != className) {
                continue;
            }
            const bool inScope = std::any_of(scopes.begin(), scopes.end(),
                                             [item](const QString& s) { return item->scripts.contains(s); });
            if (inScope) {
                out.append(qMakePair(listClass, item));
            }
        }
    };
    visit(QString(), mCommon);
    for (auto it = mPinClassShortcutListMap.constBegin(); it != mPinClassShortcutListMap.constEnd(); ++it) {
        visit(it.key(), it.value());
    }
    return out;
}

void BuiltInShortcutManage::restoreAllDefault()
{
    ConfStorage* store = ConfStorage::instance();
    for (const auto& item : mItems) {
        store->setToDefault(item->configKey(), true);
    }
}

bool BuiltInShortcutManage::loadConfig()
{
    const QString path = getBuiltInShortcutFilePath();
    QFile file(path);
    if (!file.exists()) {
        return false;
    }
    QJsonDocument doc;
    if (file.open(QIODevice::ReadOnly)) {
        doc = QJsonDocument::fromJson(file.readAll());
    }
    if (doc.isNull()) {
        qWarning().noquote() << "[BuiltInShortcutManage::loadConfig] BuiltInShortcutManage::loadConfig readJsonFromFile error"
                             << describePathForLog(path);
        return false;
    }
    ConfStorage* store = ConfStorage::instance();
    auto apply = [store](const QJsonArray& list, const QString& keyPattern) {
        for (const QJsonValue& v : list) {
            const QJsonObject entry = v.toObject();
            const QKeySequence seq =
                QKeySequence::fromString(entry.value(QLatin1String("shortcut")).toString(), QKeySequence::NativeText);
            store->set(keyPattern.arg(entry.value(QLatin1String("id")).toInt()), seq);
        }
    };
    const QJsonObject root = doc.object();
    apply(root.value(QLatin1String("builtInShortcutList")).toArray(), QStringLiteral("BIShortcut.velmo.%1"));
    const QJsonValue classes = root.value(QLatin1String("builtInClassPin"));
    if (classes.isObject()) {
        const QJsonObject obj = classes.toObject();
        for (auto it = obj.constBegin(); it != obj.constEnd(); ++it) {
            if (!it.value().isArray()) {
                continue;
            }
            if (!mPinClassShortcutListMap.contains(it.key())) {
                qCritical().noquote() << "[BuiltInShortcutManage::loadConfig] mPinClassShortcutListMap don't has class: "
                                      << it.key();
                continue;
            }
            apply(it.value().toArray(), QStringLiteral("BIShortcut.") + it.key() + QStringLiteral(".%1"));
        }
    }
    return true;
}

// --- dispatch -----------------------------------------------------------------------------

QList<QKeySequence> BuiltInShortcutManage::keyForms(const QKeySequence& key) const
{
    if (key.isEmpty()) {
        return {};
    }
    if (!mixingKeypad()) {
        return {key};
    }
    const int main = mainKeyboardForm(key[0]);
    return {QKeySequence(main), QKeySequence(keypadForm(main))};
}

BuiltInShortcutItem* BuiltInShortcutManage::findScopeItem(const QString& scope, const QKeySequence& key,
                                                          bool onPress) const
{
    for (const QKeySequence& form : keyForms(key)) {
        for (BuiltInShortcutItem* item : mCommon) {
            if (item->firesOnPress() == onPress && item->shortcut == form && item->scripts.contains(scope)) {
                return item;
            }
        }
    }
    return nullptr;
}

BuiltInShortcutItem* BuiltInShortcutManage::findPinWindowItem(BuiltInShortcutTarget* window, const QKeySequence& key,
                                                              bool onPress) const
{
    if (!window) {
        return nullptr;
    }
    const auto classIt = mPinClassShortcutListMap.constFind(window->kindName());
    for (const QKeySequence& form : keyForms(key)) {
        if (classIt != mPinClassShortcutListMap.constEnd()) {
            for (BuiltInShortcutItem* item : classIt.value()) {
                if (item->firesOnPress() == onPress && item->shortcut == form) {
                    return item;
                }
            }
        }
        for (BuiltInShortcutItem* item : mCommon) {
            if (item->firesOnPress() == onPress && item->shortcut == form && item->scripts.contains(kScopePinWindow)) {
                return item;
            }
        }
    }
    return nullptr;
}

namespace {

// False for a release whose press this window did not see (BuiltInShortcutTarget).
bool ownKeyStroke(BuiltInShortcutTarget* target, const QKeySequence& key, bool onPress)
{
    if (!target) {
        return true;
    }
    const int code = key.isEmpty() ? 0 : (key[0] & ~Qt::KeyboardModifierMask);
    if (onPress) {
        target->notePressedKey(code);
        return true;
    }
    return target->takeReleasedKey(code);
}

} // namespace

bool BuiltInShortcutManage::onScreenShotShortCut(const QKeySequence& key, BuiltInShortcutTarget* view, bool onPress)
{
    if (!ownKeyStroke(view, key, onPress)) {
        return false;
    }
    BuiltInShortcutItem* item = findScopeItem(kScopeScreenShot, key, onPress);
    if (!item) {
        return false;
    }
    if (item->id == 9 && GlobalSettings::instance().screenshot.showAuxiliaryTiming == 0) {
        return true;
    }
    if (item->id == 10 && onPress && view && view->copyScreenColorAndApplyToMark()) {
        return true;
    }
    const QString script = item->scripts.value(kScopeScreenShot);
    const QJSValue result =
        runScriptWithShotView(VelmoScript::instance(), view ? view->scriptObject() : nullptr, script);
    if (!result.isError()) {
        return true;
    }
    qCritical().noquote() << "[BuiltInShortcutManage::onScreenShotShortCut] build-in Shortcut" << item->name
                          << "onScreenShotShortCut error" << describeTextForLog(result.toString());
    qCritical().noquote() << "[BuiltInShortcutManage::onScreenShotShortCut] Script:" << describeTextForLog(script);
    return false;
}

bool BuiltInShortcutManage::onPinWindowShortCut(const QKeySequence& key, BuiltInShortcutTarget* window, bool onPress)
{
    if (!ownKeyStroke(window, key, onPress)) {
        return false;
    }
    if (onPress && window && !key.isEmpty() && (key[0] & ~Qt::KeyboardModifierMask) == Qt::Key_Alt &&
        window->kindName() == QLatin1String("WinRoi")) {
        window->showUnsupportedMagnifierToast();
        return true;
    }
    BuiltInShortcutItem* item = findPinWindowItem(window, key, onPress);
    if (!item) {
        return false;
    }
    if (item->id == 10 && item->className.isEmpty() && onPress && window->copyScreenColorAndApplyToMark()) {
        return true;
    }
    const QJSValue result =
        runScriptWithPinWindow(VelmoScript::instance(), window->scriptObject(), item->scripts.value(kScopePinWindow));
    if (!result.isError()) {
        return true;
    }
    qCritical().noquote() << "[BuiltInShortcutManage::onPinWindowShortCut] build-in Shortcut" << item->name
                          << "onPinWindowShortCut error" << describeTextForLog(result.toString());
    return false;
}

bool BuiltInShortcutManage::onLongShotShortCut(const QKeySequence& key, BuiltInShortcutTarget* widget, bool onPress)
{
    if (!ownKeyStroke(widget, key, onPress)) {
        return false;
    }
    BuiltInShortcutItem* item = findScopeItem(kScopeLongShot, key, onPress);
    if (item) {
        if (!widget || widget->activateForShortcut()) {
            const QString script = item->scripts.value(kScopeLongShot);
            const QJSValue result =
                runScriptWithLongShot(VelmoScript::instance(), widget ? widget->scriptObject() : nullptr, script);
            if (result.isError()) {
                qCritical().noquote() << "[BuiltInShortcutManage::onLongShotShortCut] build-in Shortcut" << item->name
                                      << "onLongShotShortCut error" << describeTextForLog(result.toString());
                qCritical().noquote() << "[BuiltInShortcutManage::onLongShotShortCut] Script:"
                                      << describeTextForLog(script);
                return false;
            }
        }
        return true;
    }
    item = findScopeItem(kScopeScreenShot, key, onPress);
    if (!item || !widget || !widget->isShortcutActionEnabled(item->id)) {
        return false;
    }
    if (widget->activateForShortcut()) {
        return widget->runShortcutAction(item->id);
    }
    return true;
}

bool BuiltInShortcutManage::matchesKeyPress(const QString& scope, QKeyEvent* event, bool onPress) const
{
    if (!event || !event->isAutoRepeat()) {
        return false;
    }
    const QKeySequence seq(event->key() | static_cast<int>(event->modifiers()));
    const BuiltInShortcutItem* item = findScopeItem(scope, seq, onPress);
    return item && (item->flags & BuiltInShortcutItem::FlagSwallowAutoRepeat);
}
