#include "widget/VelmoIconTable.h"

#include <QHash>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

using Table = QHash<ushort, QString>;

void addRun(Table& table, ushort first, std::initializer_list<const char*> names)
{
    ushort code = first;
    for (const char* name : names) {
        table.insert(code++, QString::fromLatin1(name));
    }
}

Table buildTable()
{
    Table table;
    addRun(table, 0xE600,
           {"BrokenLine",
            "Dot",
            "Ellipse",
            "Edit",
            "EllipseOutline",
            "ExpandVertical",
            "ExpandHorizontal",
            "Copy",
            "Eraser",
            "EllipseFill",
            "TextUnderLine",
            "FontSize",
            "Geometry",
            "FPS",
            "CancelLongShot",
            "Mosaic",
            "Italics",
            "FontFamily",
            "Marker",
            "Rectangle",
            "Move",
            "RectangleOutline",
            "Config",
            "Pin",
            "RectangleFill",
            "Outline",
            "LongShot",
            "Right",
            "Redo",
            "Save",
            "RePlay",
            "SerialInc",
            "Serial",
            "Thickness",
            "Pause",
            "MoveMarker",
            "Play",
            "ReRecord",
            "StartLongShot",
            "Undo",
            "Timer",
            "SerialDec",
            "Arrow",
            "ArrowDown",
            "Blod",
            "ArrowUp",
            "Close",
            "Record",
            "CancelRecord",
            "PenSize",
            "FormatWebP",
            "FormatPng",
            "FormatGif",
            "Image",
            "ConfigPin",
            "ConfigAppearance",
            "ConfigSave",
            "ConfigScreenshot",
            "Stop",
            "ConfigReset"});
    addRun(table, 0xE63D,
           {"ConfigShortcuts", "ConfigAbout",    "ConfigSystem", "rounded",   "BuiltInShortcut",
            "ChangeDirection", "Account",        "Curve",        "blend",     "Change",
            "QuickSave",       "fontBackground", "GlobalMouse",  "tableOCR",  "CropImgLeft",
            "cursor",          "WebpFormat",     "Mp4Format",    "GifFormat", "Mouse",
            "Feedback",        "star_fill",      "empty",        "addImage"});
    addRun(table, 0xE656, {"wechat", "textA", "arrow_left", "TextIndicateLine"});
    addRun(table, 0xE65B,
           {"Keyboard", "More", "Dropdown", "checked", "FreeDraw", "Line", "windowsROI", "Invisible",
            "IconCirclePlus"});
    addRun(table, 0xE665,
           {"IconArrowsAllSides2", "print", "IconArrowsRepeatRightLeftOff", "right_fill", "IconBlackpoint",
            "IconCmd", "Rotate", "IconHand4Finger", "IconImageAltText", "IconImagineAi", "IconRocket",
            "IconImagesSparkle", "IconBubbleWideSparkle", "TextMark", "IconScanTextSparkle", "IconTable",
            "IconScissors1", "KeyboardMouse"});
    addRun(table, 0xE678,
           {"IconVectorAnchorPointStraight",
            "IconZap",
            "IconTranslate",
            "IconMagicEdit",
            "IconClapperboard",
            "IconCloudSync",
            "IconLock",
            "ColorPick",
            "IconKeyboardCable",
            "IconDevices",
            "IconFileSparkle",
            "IconFormula",
            "IconSparkle2",
            "RecommendLeft",
            "RecommendRight",
            "IconTopMostEmpty",
            "IconTopMostFill",
            "IconThumbsUp",
            "IconVoiceHigh",
            "IconThumbsDown",
            "IconSwitchVoice",
            "IconCloseDot",
            "IconExpand",
            "IconLock1",
            "IconPrinter",
            "IconFolder1",
            "StopRecord",
            "fillarea",
            "IconReset",
            "IconSettings",
            "IconVideoTrim",
            "IconVibeCodingStar",
            "IconHd",
            "IconEyeOpen",
            "IconCmdBox",
            "IconCircleInfo",
            "IconScreenshot",
            "IconHistory",
            "IconTimer",
            "IconImageEdit",
            "IconTrashRounded",
            "Progress",
            "IconGlobe",
            "IconAutoMosaic",
            "IconFourPointedStar",
            "IconFormCircle",
            "IconMagicWand2",
            "IconScanCode",
            "formula",
            "IconQrCodeSmall",
            "IconInitiatives",
            "IconClipboard2Sparkle",
            "IconVelmo",
            "IconCamera",
            "highlight",
            "IconPictureInPicture",
            "IconPerson",
            "IconExcel",
            "IconAirDrop",
            "IconPremissionCamera",
            "IconPremissionAccessible",
            "IconPremissionScreen",
            "IconPremissionMircophone",
            "IconUnlock",
            "IconCopyAsAsciiMath",
            "IconCopyAsMathML",
            "translate",
            "IconCopyAsWord",
            "IconCopyAsCode",
            "IconCopyAsImage",
            "IconCopyAsText",
            "IconCopyAsTypst",
            "IconMinus",
            "IconCutHorizontal",
            "IconFlipHorizontal",
            "IconCutVertical",
            "WindowIconWindowPin",
            "WindowIconWindowRestore",
            "WindowIconWindowMinimize",
            "WindowIconWindowMaximize",
            "WindowIconWindowClose",
            "IconCheck",
            "DropdownSelectChevron",
            "ConfigIconShortcutConflict",
            "ConfigIconShortcutReset",
            "ConfigIconShortcutClear",
            "ImageScaleModeIconSlot",
            "ImageFitToWindowIconSlot",
            "IconImageZoomIn",
            "CloudSync",
            "IconImageZoomOut",
            "ConfigIconAppearance",
            "ConfigIconManagement",
            "ConfigIconSystem",
            "ConfigIconPinImage",
            "ConfigIconSearchClear",
            "ConfigIconSave",
            "ConfigIconBuiltInShortcut"});
    addRun(table, 0xE6DB,
           {"ConfigIconScreenshot",
            "ConfigIconGlobalShortcut",
            "ConfigIconAnnotation",
            "ConfigIconBuiltInMouseAction",
            "ConfigIconGlobalMouse",
            "ConfigIconAbout",
            "icon_multi_window_capture",
            "icon_polyline_capture",
            "icon_rectangle_capture",
            "icon_freeform_capture",
            "icon_add_capture_area",
            "icon_remove_capture_area",
            "IconExchange",
            "IconRefresh",
            "IconFileCode",
            "IconSidebarLeft",
            "IconTrash",
            "IconPlus",
            "IconColor",
            "IconScreenshot1",
            "IconSidebarRight",
            "IconClock",
            "IconFilter",
            "IconMatchAll",
            "TextWavyLine",
            "IconMatchAny",
            "IconMatchExact",
            "IconChevronRight",
            "IconDot",
            "IconFolder"});
    addRun(table, 0xEB0A, {"moveUp", "moveLeft", "moveDown", "moveRight"});
    addRun(table, 0xF301,
           {"AspectRatio", "SolidCircle", "arrow_right", "CropImgRight", "CropImgTop", "CropImgBottom",
            "Text", "RectSelection"});
    const std::pair<ushort, const char*> singles[] = {
        {0xE70D, "Error"},         {0xE71B, "Warning"},   {0xE725, "Correct"},      {0xE745, "CropImage"},
        {0xE76E, "QRcode"},        {0xE772, "link"},      {0xE7A6, "RecordScreen"}, {0xE7DF, "star_outline"},
        {0xE80E, "stroke"},        {0xE831, "Watermark"}, {0xE848, "magnifier"},    {0xE8C0, "shadow"},
        {0xE8C7, "yunduanxiazai"}, {0xE9CE, "ocr"},       {0xEA49, "fillPlay"},     {0xEA5C, "fillPause"},
        {0xEACE, "focus"},         {0xEAF3, "add"},       {0xEAFB, "del"},          {0xECA6, "sound"},
        {0xECA9, "sound_off"},     {0xEE1B, "Zoom"},      {0xF408, "autoScroll"}};
    for (const auto& single : singles) {
        table.insert(single.first, QString::fromLatin1(single.second));
    }
    return table;
}

const Table& table()
{
    static const Table t = buildTable();
    return t;
}

} // namespace

bool VelmoIconTable::contains(const QChar& glyph)
{
    return table().contains(glyph.unicode());
}

QString VelmoIconTable::name(const QChar& glyph)
{
    return table().value(glyph.unicode());
}

QList<QChar> VelmoIconTable::glyphs()
{
    QList<QChar> result;
    const QList<ushort> keys = table().keys();
    for (ushort code : keys) {
        result << QChar(code);
    }
    std::sort(result.begin(), result.end());
    return result;
}
