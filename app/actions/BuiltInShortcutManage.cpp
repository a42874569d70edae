#include "actions/BuiltInShortcutManage.h"

#include "actions/BuiltInShortcutTarget.h"
#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "configuration/KeySequenceEdit.h"
#include "base/ScriptPreset.h"
#include "base/seams/ScriptSeam.h"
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
    {QT_TRANSLATE_NOOP("QObject", "Close"), "shotview.close()"},
    {QT_TRANSLATE_NOOP("QObject", "Copy"), "shotview.runAction(ShotAction.Copy)"},
    {QT_TRANSLATE_NOOP("QObject", "Save To File"), "shotview.runAction(ShotAction.Save)"},
    {QT_TRANSLATE_NOOP("QObject", "Quick Save"), "shotview.runAction(ShotAction.QuickSave)"},
    {QT_TRANSLATE_NOOP("QObject", "Print"), "shotview.runAction(ShotAction.Print)"},
    {QT_TRANSLATE_NOOP("QObject", "Detect Text And Copy"), "shotview.copyOcrText()"},
    {QT_TRANSLATE_NOOP("QObject", "Undo Mark"), "shotview.undoMark()"},
    {QT_TRANSLATE_NOOP("QObject", "Redo Mark"), "shotview.redoMark()"},
    {QT_TRANSLATE_NOOP("QObject", "Clear All Marks"), "shotview.clearAllMark()"},
    {QT_TRANSLATE_NOOP("QObject", "Enable/Disable Editing Marks"),
     "shotview.setMarkItemReoperateEnable(!shotview.isMarkItemReoperateEnable())"},
    {QT_TRANSLATE_NOOP("QObject", "Show Magnifier/Auxiliary"),
     "shotview.setShowAuxiliary(!shotview.isShowAuxiliary())"},
    {QT_TRANSLATE_NOOP("QObject", "Copy Color"), "shotview.copyColor()"},
    {QT_TRANSLATE_NOOP("QObject", "Copy Mouse Coordinates"), "shotview.copyMouseCoordinate()"},
    {QT_TRANSLATE_NOOP("QObject", "Switch Color Format"), "shotview.switchColorFormat()"},
    {QT_TRANSLATE_NOOP("QObject", "Translate"), "shotview.runAction(ShotAction.Translate)"},
    {QT_TRANSLATE_NOOP("QObject", "Forms Recognition"), "shotview.runAction(ShotAction.OcrTable)"},
    {QT_TRANSLATE_NOOP("QObject", "LaTeX Recognition"), "shotview.runAction(ShotAction.LatexRecognition)"},
    {QT_TRANSLATE_NOOP("QObject", "Move Cursor Up"), "velmo.moveCursorBy(0, -1)"},
    {QT_TRANSLATE_NOOP("QObject", "Move Cursor Down"), "velmo.moveCursorBy(0, 1)"},
    {QT_TRANSLATE_NOOP("QObject", "Move Cursor Left"), "velmo.moveCursorBy(-1, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Move Cursor Right"), "velmo.moveCursorBy(1, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Geometry"), "shotview.switchMarkEditTypeTo('Geometry')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Broken Line"),
     "shotview.switchMarkEditTypeTo('BrokenLine')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Arrow"), "shotview.switchMarkEditTypeTo('Arrow')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Serial "), "shotview.switchMarkEditTypeTo('Serial')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Pencil"), "shotview.switchMarkEditTypeTo('Pencil')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Marker"), "shotview.switchMarkEditTypeTo('Marker')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Mosaic"), "shotview.switchMarkEditTypeTo('Mosaic')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Text"), "shotview.switchMarkEditTypeTo('Text')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Eraser"), "shotview.switchMarkEditTypeTo('Eraser')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Spotlight"),
     "shotview.switchMarkEditTypeTo('HighLight')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Watermark"),
     "shotview.switchMarkEditTypeTo('Watermark')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Magnifier"),
     "shotview.switchMarkEditTypeTo('Magnifier')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Auto Mosaic"),
     "shotview.switchMarkEditTypeTo('AutoMosaic')"},
    {QT_TRANSLATE_NOOP("QObject", "Simulate scroll wheel up"), "shotview.simulateWheel(1)"},
    {QT_TRANSLATE_NOOP("QObject", "Simulate scroll wheel down"), "shotview.simulateWheel(-1)"},
    {QT_TRANSLATE_NOOP("QObject", "Pin Image"), "shotview.runAction(ShotAction.Pin)"},
    {QT_TRANSLATE_NOOP("QObject", "Copy Image"), "shotview.runAction(ShotAction.Copy)"},
    {QT_TRANSLATE_NOOP("QObject", "Show/hide Cursor"),
     "shotview.setCursorVisible(!shotview.isCursorVisible())"},
    {QT_TRANSLATE_NOOP("QObject", "Select Screen Or All"), "shotview.selectScreenOrAll()"},
    {QT_TRANSLATE_NOOP("QObject", "Previous screenshot area"), "shotview.setHistoryShotRect(-1)"},
    {QT_TRANSLATE_NOOP("QObject", "Next screenshot area"), "shotview.setHistoryShotRect(1)"},
    {QT_TRANSLATE_NOOP("QObject", "Previous screenshot"), "shotview.setHistoryShot(-1)"},
    {QT_TRANSLATE_NOOP("QObject", "Next screenshot"), "shotview.setHistoryShot(1)"},
    {QT_TRANSLATE_NOOP("QObject", "Enable/Disable QR Code Detection"),
     "shotview.setQRCodeDetectEnable(!shotview.qrCodeDetectEnable())"},
    {QT_TRANSLATE_NOOP("QObject", "Long Screenshot"), "shotview.longShot()"},
    {QT_TRANSLATE_NOOP("QObject", "Screen Recording"), "shotview.gifShot()"},
    {QT_TRANSLATE_NOOP("QObject", "Pause/Continue Recording"), "velmo.gifShotPause()"},
    {QT_TRANSLATE_NOOP("QObject", "Move Select Up"), "shotview.moveSelectBy(0, -1)"},
    {QT_TRANSLATE_NOOP("QObject", "Move Select Down"), "shotview.moveSelectBy(0, 1)"},
    {QT_TRANSLATE_NOOP("QObject", "Move Select Left"), "shotview.moveSelectBy(-1, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Move Select Right"), "shotview.moveSelectBy(1, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Shrink Select Up"), "shotview.adjustSelectBy(0, 1, 0, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Shrink Select Down"), "shotview.adjustSelectBy(0, 0, 0, -1)"},
    {QT_TRANSLATE_NOOP("QObject", "Shrink Select Left"), "shotview.adjustSelectBy(1, 0, 0, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Shrink Select Right"), "shotview.adjustSelectBy(0, 0, -1, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Expand Select Up"), "shotview.adjustSelectBy(0, -1, 0, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Expand Select Down"), "shotview.adjustSelectBy(0, 0, 0, 1)"},
    {QT_TRANSLATE_NOOP("QObject", "Expand Select Left"), "shotview.adjustSelectBy(-1, 0, 0, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Expand Select Right"), "shotview.adjustSelectBy(0, 0, 1, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Toggle detection window/element"), "shotview.switchDetWinOrEle()"},
    {QT_TRANSLATE_NOOP("QObject", "Switch screenshot mode"), "shotview.switchSelectModeFromShortcut()"},
    {QT_TRANSLATE_NOOP("QObject", "Switch to previous screenshot mode"),
     "shotview.switchPreviousSelectModeFromShortcut()"},
    {QT_TRANSLATE_NOOP("QObject", "Hide Mark Bar"),
     "shotview.setMarkBarVisible(!shotview.isMarkBarVisible())"},
    {QT_TRANSLATE_NOOP("QObject", "Pin Window Region"), "shotview.runAction(ShotAction.WinRoi)"},
    {QT_TRANSLATE_NOOP("QObject", "Switch Coordinate Mode"), "shotview.switchCoordinateMode()"},
    {QT_TRANSLATE_NOOP("QObject", "Start Refresh"), "shotview.startRefreshFromShortcut()"},
    {nullptr, nullptr},
};

const ScriptPreset kPinPresets[] = {
    {QT_TRANSLATE_NOOP("QObject", "Close"), "pinwindow.closePin()"},
    {QT_TRANSLATE_NOOP("QObject", "Copy"), "pinwindow.copy()"},
    {QT_TRANSLATE_NOOP("QObject", "Save To File"), "pinwindow.saveToFile()"},
    {QT_TRANSLATE_NOOP("QObject", "Quick Save"), "pinwindow.quickSave()"},
    {QT_TRANSLATE_NOOP("QObject", "Print"), "pinwindow.print()"},
    {QT_TRANSLATE_NOOP("QObject", "Detect Text And Copy"), "pinwindow.copyOcrText()"},
    {QT_TRANSLATE_NOOP("QObject", "Undo Mark"), "pinwindow.undoMark()"},
    {QT_TRANSLATE_NOOP("QObject", "Redo Mark"), "pinwindow.redoMark()"},
    {QT_TRANSLATE_NOOP("QObject", "Clear All Marks"), "pinwindow.clearAllMark()"},
    {QT_TRANSLATE_NOOP("QObject", "Enable/Disable Editing Marks"),
     "pinwindow.setMarkItemReoperateEnable(!pinwindow.isMarkItemReoperateEnable())"},
    {QT_TRANSLATE_NOOP("QObject", "Show Magnifier/Auxiliary"),
     "pinwindow.setMagnifierVisible(!pinwindow.isMagnifierVisible())"},
    {QT_TRANSLATE_NOOP("QObject", "Copy Color"), "pinwindow.copyMagnifierColor()"},
    {QT_TRANSLATE_NOOP("QObject", "Copy Mouse Coordinates"), "pinwindow.copyMagnifierCoordinate()"},
    {QT_TRANSLATE_NOOP("QObject", "Switch Color Format"), "pinwindow.switchMagnifierColorFormat()"},
    {QT_TRANSLATE_NOOP("QObject", "Translate"), "pinwindow.translate(!pinwindow.isTranslateState())"},
    {QT_TRANSLATE_NOOP("QObject", "Forms Recognition"), "pinwindow.ocrTable()"},
    {QT_TRANSLATE_NOOP("QObject", "LaTeX Recognition"), "pinwindow.latexRecongnition()"},
    {QT_TRANSLATE_NOOP("QObject", "Move Cursor Up"), "velmo.moveCursorBy(0, -1)"},
    {QT_TRANSLATE_NOOP("QObject", "Move Cursor Down"), "velmo.moveCursorBy(0, 1)"},
    {QT_TRANSLATE_NOOP("QObject", "Move Cursor Left"), "velmo.moveCursorBy(-1, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Move Cursor Right"), "velmo.moveCursorBy(1, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Geometry"), "pinwindow.switchMarkEditTypeTo('Geometry')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Broken Line"),
     "pinwindow.switchMarkEditTypeTo('BrokenLine')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Arrow"), "pinwindow.switchMarkEditTypeTo('Arrow')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Serial "), "pinwindow.switchMarkEditTypeTo('Serial' )"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Pencil"), "pinwindow.switchMarkEditTypeTo('Pencil')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Marker"), "pinwindow.switchMarkEditTypeTo('Marker')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Mosaic"), "pinwindow.switchMarkEditTypeTo('Mosaic')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Text"), "pinwindow.switchMarkEditTypeTo('Text')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Eraser"), "pinwindow.switchMarkEditTypeTo('Eraser')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Spotlight"),
     "pinwindow.switchMarkEditTypeTo('HighLight')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Watermark"),
     "pinwindow.switchMarkEditTypeTo('Watermark')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Magnifier"),
     "pinwindow.switchMarkEditTypeTo('Magnifier')"},
    {QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Auto Mosaic"),
     "pinwindow.switchMarkEditTypeTo('AutoMosaic')"},
    {QT_TRANSLATE_NOOP("QObject", "Simulate scroll wheel up"), "pinwindow.simulateWheel(1)"},
    {QT_TRANSLATE_NOOP("QObject", "Simulate scroll wheel down"), "pinwindow.simulateWheel(-1)"},
    {QT_TRANSLATE_NOOP("QObject", "Destroy Pin"), "pinwindow.destoryPin()"},
    {QT_TRANSLATE_NOOP("QObject", "Lock"), "pinwindow.setLocked(!pinwindow.isLocked())"},
    {QT_TRANSLATE_NOOP("QObject", "Paste"), "pinwindow.replaceWithClipboardData()"},
    {QT_TRANSLATE_NOOP("QObject", "Stays On Top"), "pinwindow.setStaysOnTop(!pinwindow.isStaysOnTop())"},
    {QT_TRANSLATE_NOOP("QObject", "Show Mark Bar"), "pinwindow.setMarkEnable(!pinwindow.isMarkEnable())"},
    {QT_TRANSLATE_NOOP("QObject", "Window Shadow"), "pinwindow.setWindowShodow(!pinwindow.isWindowShodow())"},
    {QT_TRANSLATE_NOOP("QObject", "Configuration"), "velmo.openConfigurationWindow()"},
    {QT_TRANSLATE_NOOP("QObject", "Destroy"), "pinwindow.destory()"},
    {QT_TRANSLATE_NOOP("QObject", "Move Window Up"), "pinwindow.moveWindowBy(0, -1)"},
    {QT_TRANSLATE_NOOP("QObject", "Move Window Down"), "pinwindow.moveWindowBy(0, 1)"},
    {QT_TRANSLATE_NOOP("QObject", "Move Window Left"), "pinwindow.moveWindowBy(-1, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Move Window Right"), "pinwindow.moveWindowBy(1, 0)"},
    {QT_TRANSLATE_NOOP("QObject", "Copy Plain Text"), "pinwindow.copyPlainText()"},
    {QT_TRANSLATE_NOOP("QObject", "Copy HTML Text"), "pinwindow.copyHtmlText()"},
    {QT_TRANSLATE_NOOP("QObject", "Thumbnail"), "pinwindow.setDisplayRoiMode(!pinwindow.isDisplayRoiMode())"},
    {QT_TRANSLATE_NOOP("QObject", "Set Title"), "pinwindow.enterChangeTitleState()"},
    {QT_TRANSLATE_NOOP("QObject", "Hide Mark"), "pinwindow.setHideMark(!pinwindow.isHideMark())"},
    {QT_TRANSLATE_NOOP("QObject", "Move to New Group"), "pinwindow.moveToNewGroup()"},
    {QT_TRANSLATE_NOOP("QObject", "Hide Other Pins"), "pinwindow.hideOtherPins()"},
    {QT_TRANSLATE_NOOP("QObject", "Switch Pin"), "pinwindow.switchToNextPin()"},
    {nullptr, nullptr},
};

const ScriptPreset kLongShotPresets[] = {
    {QT_TRANSLATE_NOOP("QObject", "Auto Scroll Screenshot"), "longshot.toggleAutoScroll()"},
    {QT_TRANSLATE_NOOP("QObject", "Crop top/left"), "longshot.cropStart()"},
    {QT_TRANSLATE_NOOP("QObject", "Crop bottom/right"), "longshot.cropEnd()"},
    {QT_TRANSLATE_NOOP("QObject", "Start/Stop"), "longshot.startStop()"},
    {QT_TRANSLATE_NOOP("QObject", "Edit"), "longshot.edit()"},
    {nullptr, nullptr},
};

struct DefaultItem
{
    int id;
    const char* title;
    int key; // Qt key code with modifiers; 0 for none
};

const DefaultItem kShotAndPinItems[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Close"), Qt::Key_Escape},
    {1, QT_TRANSLATE_NOOP("QObject", "Close"), Qt::CTRL | Qt::Key_W},
    {2, QT_TRANSLATE_NOOP("QObject", "Copy"), Qt::CTRL | Qt::Key_C},
    {3, QT_TRANSLATE_NOOP("QObject", "Save To File"), Qt::CTRL | Qt::Key_S},
    {4, QT_TRANSLATE_NOOP("QObject", "Quick Save"), Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {73, QT_TRANSLATE_NOOP("QObject", "Print"), Qt::CTRL | Qt::Key_P},
    {59, QT_TRANSLATE_NOOP("QObject", "Detect Text And Copy"), Qt::SHIFT | Qt::Key_C},
    {5, QT_TRANSLATE_NOOP("QObject", "Undo Mark"), Qt::CTRL | Qt::Key_Z},
    {6, QT_TRANSLATE_NOOP("QObject", "Redo Mark"), Qt::CTRL | Qt::Key_Y},
    {7, QT_TRANSLATE_NOOP("QObject", "Clear All Marks"), Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
    {8, QT_TRANSLATE_NOOP("QObject", "Enable/Disable Editing Marks"), Qt::CTRL | Qt::Key_E},
    {9, QT_TRANSLATE_NOOP("QObject", "Show Magnifier/Auxiliary"), Qt::Key_Alt},
    {10, QT_TRANSLATE_NOOP("QObject", "Copy Color"), Qt::Key_C},
    {99, QT_TRANSLATE_NOOP("QObject", "Copy Mouse Coordinates"), Qt::ALT | Qt::Key_C},
    {11, QT_TRANSLATE_NOOP("QObject", "Switch Color Format"), Qt::Key_Shift},
    {67, QT_TRANSLATE_NOOP("QObject", "Translate"), Qt::CTRL | Qt::Key_Q},
    {70, QT_TRANSLATE_NOOP("QObject", "Forms Recognition"), Qt::SHIFT | Qt::Key_Q},
    {76, QT_TRANSLATE_NOOP("QObject", "LaTeX Recognition"), Qt::SHIFT | Qt::Key_F},
    {12, QT_TRANSLATE_NOOP("QObject", "Move Cursor Up"), Qt::Key_W},
    {13, QT_TRANSLATE_NOOP("QObject", "Move Cursor Down"), Qt::Key_S},
    {14, QT_TRANSLATE_NOOP("QObject", "Move Cursor Left"), Qt::Key_A},
    {15, QT_TRANSLATE_NOOP("QObject", "Move Cursor Right"), Qt::Key_D},
    {49, QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Geometry"), Qt::SHIFT | Qt::Key_1},
    {50, QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Broken Line"), Qt::SHIFT | Qt::Key_2},
    {51, QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Arrow"), Qt::SHIFT | Qt::Key_3},
    {56, QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Serial "), Qt::SHIFT | Qt::Key_4},
    {48, QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Pencil"), Qt::SHIFT | Qt::Key_5},
    {52, QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Marker"), Qt::SHIFT | Qt::Key_6},
    {53, QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Mosaic"), Qt::SHIFT | Qt::Key_7},
    {54, QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Text"), Qt::SHIFT | Qt::Key_8},
    {55, QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Eraser"), Qt::SHIFT | Qt::Key_9},
    {71, QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Spotlight"), Qt::SHIFT | Qt::Key_0},
    {74, QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Watermark"), Qt::SHIFT | Qt::Key_Minus},
    {77, QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Magnifier"), Qt::SHIFT | Qt::Key_Equal},
    {83, QT_TRANSLATE_NOOP("QObject", "Set Mark Mode To Auto Mosaic"), Qt::SHIFT | Qt::Key_BracketLeft},
    {68, QT_TRANSLATE_NOOP("QObject", "Simulate scroll wheel up"), Qt::Key_Equal},
    {69, QT_TRANSLATE_NOOP("QObject", "Simulate scroll wheel down"), Qt::Key_Minus},
};

const DefaultItem kShotItems[] = {
    {16, QT_TRANSLATE_NOOP("QObject", "Pin Image"), Qt::CTRL | Qt::Key_T},
    {17, QT_TRANSLATE_NOOP("QObject", "Copy Image"), Qt::Key_Return},
    {19, QT_TRANSLATE_NOOP("QObject", "Show/hide Cursor"), Qt::Key_QuoteLeft},
    {20, QT_TRANSLATE_NOOP("QObject", "Select Screen Or All"), Qt::CTRL | Qt::Key_A},
    {21, QT_TRANSLATE_NOOP("QObject", "Previous screenshot area"), Qt::Key_R},
    {22, QT_TRANSLATE_NOOP("QObject", "Next screenshot area"), Qt::SHIFT | Qt::Key_R},
    {57, QT_TRANSLATE_NOOP("QObject", "Previous screenshot"), Qt::Key_Comma},
    {58, QT_TRANSLATE_NOOP("QObject", "Next screenshot"), Qt::Key_Period},
    {60, QT_TRANSLATE_NOOP("QObject", "Enable/Disable QR Code Detection"), Qt::Key_Q},
    {23, QT_TRANSLATE_NOOP("QObject", "Long Screenshot"), Qt::Key_L},
    {24, QT_TRANSLATE_NOOP("QObject", "Screen Recording"), Qt::Key_G},
    {98, QT_TRANSLATE_NOOP("QObject", "Pause/Continue Recording"), 0},
    {25, QT_TRANSLATE_NOOP("QObject", "Move Select Up"), Qt::Key_Up},
    {26, QT_TRANSLATE_NOOP("QObject", "Move Select Down"), Qt::Key_Down},
    {27, QT_TRANSLATE_NOOP("QObject", "Move Select Left"), Qt::Key_Left},
    {28, QT_TRANSLATE_NOOP("QObject", "Move Select Right"), Qt::Key_Right},
    {29, QT_TRANSLATE_NOOP("QObject", "Shrink Select Up"), Qt::SHIFT | Qt::Key_Up},
    {30, QT_TRANSLATE_NOOP("QObject", "Shrink Select Down"), Qt::SHIFT | Qt::Key_Down},
    {31, QT_TRANSLATE_NOOP("QObject", "Shrink Select Left"), Qt::SHIFT | Qt::Key_Left},
    {32, QT_TRANSLATE_NOOP("QObject", "Shrink Select Right"), Qt::SHIFT | Qt::Key_Right},
    {33, QT_TRANSLATE_NOOP("QObject", "Expand Select Up"), Qt::CTRL | Qt::Key_Up},
    {34, QT_TRANSLATE_NOOP("QObject", "Expand Select Down"), Qt::CTRL | Qt::Key_Down},
    {35, QT_TRANSLATE_NOOP("QObject", "Expand Select Left"), Qt::CTRL | Qt::Key_Left},
    {36, QT_TRANSLATE_NOOP("QObject", "Expand Select Right"), Qt::CTRL | Qt::Key_Right},
    {37, QT_TRANSLATE_NOOP("QObject", "Toggle detection window/element"), Qt::Key_Tab},
    {96, QT_TRANSLATE_NOOP("QObject", "Switch screenshot mode"), Qt::CTRL | Qt::Key_Tab},
    {97, QT_TRANSLATE_NOOP("QObject", "Switch to previous screenshot mode"),
     Qt::CTRL | Qt::SHIFT | Qt::Key_Tab},
    {64, QT_TRANSLATE_NOOP("QObject", "Hide Mark Bar"), Qt::Key_Space},
    {80, QT_TRANSLATE_NOOP("QObject", "Pin Window Region"), Qt::ALT | Qt::Key_W},
    {90, QT_TRANSLATE_NOOP("QObject", "Switch Coordinate Mode"), Qt::Key_P},
};

const DefaultItem kPinItems[] = {
    {62, QT_TRANSLATE_NOOP("QObject", "Destroy Pin"), Qt::CTRL | Qt::Key_D},
    {38, QT_TRANSLATE_NOOP("QObject", "Lock"), Qt::Key_L},
    {65, QT_TRANSLATE_NOOP("QObject", "Paste"), Qt::CTRL | Qt::Key_V},
    {61, QT_TRANSLATE_NOOP("QObject", "Stays On Top"), Qt::Key_T},
    {39, QT_TRANSLATE_NOOP("QObject", "Show Mark Bar"), Qt::Key_Space},
    {72, QT_TRANSLATE_NOOP("QObject", "Window Shadow"), Qt::Key_Y},
    {40, QT_TRANSLATE_NOOP("QObject", "Configuration"), Qt::CTRL | Qt::SHIFT | Qt::Key_P},
    {41, QT_TRANSLATE_NOOP("QObject", "Destroy"), Qt::SHIFT | Qt::Key_Escape},
    {42, QT_TRANSLATE_NOOP("QObject", "Move Window Up"), Qt::Key_Up},
    {43, QT_TRANSLATE_NOOP("QObject", "Move Window Down"), Qt::Key_Down},
    {44, QT_TRANSLATE_NOOP("QObject", "Move Window Left"), Qt::Key_Left},
    {45, QT_TRANSLATE_NOOP("QObject", "Move Window Right"), Qt::Key_Right},
    {46, QT_TRANSLATE_NOOP("QObject", "Copy Plain Text"), Qt::CTRL | Qt::SHIFT | Qt::Key_C},
    {47, QT_TRANSLATE_NOOP("QObject", "Copy HTML Text"), Qt::CTRL | Qt::ALT | Qt::Key_C},
    {63, QT_TRANSLATE_NOOP("QObject", "Thumbnail"), Qt::Key_R},
    {66, QT_TRANSLATE_NOOP("QObject", "Set Title"), Qt::Key_F2},
    {75, QT_TRANSLATE_NOOP("QObject", "Hide Mark"), Qt::Key_H},
    {78, QT_TRANSLATE_NOOP("QObject", "Move to New Group"), Qt::Key_G},
    {79, QT_TRANSLATE_NOOP("QObject", "Hide Other Pins"), Qt::Key_V},
    {84, QT_TRANSLATE_NOOP("QObject", "Switch Pin"), Qt::Key_Tab},
};

const DefaultItem kLongShotItems[] = {
    {91, QT_TRANSLATE_NOOP("QObject", "Auto Scroll Screenshot"), Qt::ALT | Qt::Key_1},
    {92, QT_TRANSLATE_NOOP("QObject", "Crop top/left"), Qt::ALT | Qt::Key_2},
    {93, QT_TRANSLATE_NOOP("QObject", "Crop bottom/right"), Qt::ALT | Qt::Key_3},
    {94, QT_TRANSLATE_NOOP("QObject", "Start/Stop"), Qt::ALT | Qt::Key_4},
    {95, QT_TRANSLATE_NOOP("QObject", "Edit"), Qt::ALT | Qt::Key_5},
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
    {QT_TRANSLATE_NOOP("QObject", "Image"), 9, QT_TRANSLATE_NOOP("QObject", "Select all recognized text"),
     "pinwindow.selectAllText()", Qt::CTRL | Qt::Key_A},
    {QT_TRANSLATE_NOOP("QObject", "Image"), 1, QT_TRANSLATE_NOOP("QObject", "Rotate to the Right"),
     "pinwindow.rotateToRight()", Qt::Key_1},
    {QT_TRANSLATE_NOOP("QObject", "Image"), 0, QT_TRANSLATE_NOOP("QObject", "Rotate to the left"),
     "pinwindow.rotateToLeft()", Qt::Key_2},
    {QT_TRANSLATE_NOOP("QObject", "Image"), 2, QT_TRANSLATE_NOOP("QObject", "Horizontal Flip"),
     "pinwindow.horizontalFlip()", Qt::Key_3},
    {QT_TRANSLATE_NOOP("QObject", "Image"), 3, QT_TRANSLATE_NOOP("QObject", "Vertical Flip"),
     "pinwindow.verticalFlip()", Qt::Key_4},
    {QT_TRANSLATE_NOOP("QObject", "Image"), 4, QT_TRANSLATE_NOOP("QObject", "Gray Scale"),
     "pinwindow.imgProcessGrayscale()", Qt::Key_5},
    {QT_TRANSLATE_NOOP("QObject", "Image"), 5, QT_TRANSLATE_NOOP("QObject", "Reverse Color"),
     "pinwindow.imgProcessReverseColor()", Qt::Key_6},
    {QT_TRANSLATE_NOOP("QObject", "Image"), 6, QT_TRANSLATE_NOOP("QObject", "Brightness Increased by 10%"),
     "pinwindow.imgProcessAddBrightness(0.1)", Qt::Key_7},
    {QT_TRANSLATE_NOOP("QObject", "Image"), 7, QT_TRANSLATE_NOOP("QObject", "Brightness Reduced by 10%"),
     "pinwindow.imgProcessAddBrightness(-0.1)", Qt::Key_8},
    {QT_TRANSLATE_NOOP("QObject", "Image"), 10, QT_TRANSLATE_NOOP("QObject", "Opacity Increased by 10%"),
     "pinwindow.addOpacity(0.1)", Qt::Key_BracketRight},
    {QT_TRANSLATE_NOOP("QObject", "Image"), 11, QT_TRANSLATE_NOOP("QObject", "Opacity Reduced by 10%"),
     "pinwindow.addOpacity(-0.1)", Qt::Key_BracketLeft},
    {QT_TRANSLATE_NOOP("QObject", "Image"), 8, QT_TRANSLATE_NOOP("QObject", "Reset All Processing"),
     "pinwindow.resetAllProcessing()", Qt::Key_0},
    {QT_TRANSLATE_NOOP("QObject", "Image"), 12, QT_TRANSLATE_NOOP("QObject", "Text Selectable"),
     "pinwindow.setTextSelectable(!pinwindow.isTextSelectable())", Qt::Key_E},
    {QT_TRANSLATE_NOOP("QObject", "Image"), 13, QT_TRANSLATE_NOOP("QObject", "QR Code Recognition"),
     "pinwindow.qrcodeRecognition()", Qt::SHIFT | Qt::Key_D},
    {"DynamicImage", 0, QT_TRANSLATE_NOOP("PinWindowDynamicPicture", "Play/Pause"),
     "pinwindow.togglePlayPause()", Qt::Key_Space},
    {"DynamicImage", 1, QT_TRANSLATE_NOOP("PinWindowDynamicPicture", "Next Frame"), "pinwindow.nextFrame()",
     Qt::Key_Right},
    {"DynamicImage", 2, QT_TRANSLATE_NOOP("PinWindowDynamicPicture", "Previous Frame"),
     "pinwindow.prevFrame()", Qt::Key_Left},
    {"DynamicImage", 3, QT_TRANSLATE_NOOP("PinWindowDynamicPicture", "Speed Up"), "pinwindow.speedUp()",
     Qt::Key_Up},
    {"DynamicImage", 4, QT_TRANSLATE_NOOP("PinWindowDynamicPicture", "Speed Down"), "pinwindow.speedDown()",
     Qt::Key_Down},
    {"DynamicImage", 5, QT_TRANSLATE_NOOP("PinWindowDynamicPicture", "Reset Speed"), "pinwindow.resetSpeed()",
     Qt::Key_R},
    {QT_TRANSLATE_NOOP("QObject", "Text"), 0, QT_TRANSLATE_NOOP("QObject", "Text Selection Mode"),
     "pinwindow.switchSelectMode(!pinwindow.isSelectMode())", Qt::Key_E},
    {QT_TRANSLATE_NOOP("QObject", "Text"), 1, QT_TRANSLATE_NOOP("QObject", "Ignore Format"),
     "pinwindow.setIgnoreFormat(!pinwindow.isIgnoreFormat())", Qt::Key_F},
    {QT_TRANSLATE_NOOP("QObject", "Text"), 2, QT_TRANSLATE_NOOP("QObject", "Select All Text"),
     "pinwindow.selectAllText()", Qt::CTRL | Qt::Key_A},
    {"WinRoi", 82, QT_TRANSLATE_NOOP("QObject", "Convert to Image Pin"), "pinwindow.convertToImagePin()",
     Qt::Key_P},
    {"WinRoi", 85, QT_TRANSLATE_NOOP("QObject", "Rotate to the Right"), "pinwindow.rotateToRight()",
     Qt::Key_1},
    {"WinRoi", 86, QT_TRANSLATE_NOOP("QObject", "Rotate to the left"), "pinwindow.rotateToLeft()", Qt::Key_2},
    {"WinRoi", 88, QT_TRANSLATE_NOOP("QObject", "Horizontal Flip"), "pinwindow.horizontalFlip()", Qt::Key_3},
    {"WinRoi", 89, QT_TRANSLATE_NOOP("QObject", "Vertical Flip"), "pinwindow.verticalFlip()", Qt::Key_4},
    {"WinRoi", 87, QT_TRANSLATE_NOOP("QObject", "Reset All Processing"), "pinwindow.resetRotation()",
     Qt::Key_0},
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
    ScriptSeam::current().prepare();
    for (const DefaultItem& d : kShotAndPinItems) {
        addShotAndPinItem(d.id, d.title, keyOf(d.key));
    }
    for (const DefaultItem& d : kShotItems) {
        addShotItem(d.id, d.title, keyOf(d.key));
    }
    addShotItem(81, QT_TRANSLATE_NOOP("QObject", "Start Refresh"), QKeySequence(Qt::Key_F5), true);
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
        ScriptSeam::current().runWithShotView(view ? view->scriptObject() : nullptr, script);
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
        ScriptSeam::current().runWithPinWindow(window->scriptObject(), item->scripts.value(kScopePinWindow));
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
                ScriptSeam::current().runWithLongShot(widget ? widget->scriptObject() : nullptr, script);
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
