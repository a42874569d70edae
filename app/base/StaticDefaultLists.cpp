#include "base/StaticDefaultLists.h"

#include <QFileInfo>

namespace StaticDefaults {

const char* const kDesktopToolBarSetting = "System.DesktopToolBar";
const char* const kDesktopBarCloseUntil = "JuxDesktopBar.CloseUntil";
const char* const kDesktopBarToolbarPosX = "JuxDesktopBar.ToolbarPosX";
const char* const kDesktopBarToolbarPosY = "JuxDesktopBar.ToolbarPosY";
const char* const kDesktopBarIdleOpacity = "JuxDesktopBar/IdleOpacity";
const char* const kDesktopBarToolBallPosX = "JuxDesktopBar/ToolBallPosX";
const char* const kDesktopBarToolBallPosY = "JuxDesktopBar/ToolBallPosY";
const char* const kNoAdminDragDropWarning = "NoAdminDragDropWarning";

const char* const kMultiWindowRegionEditGuideDismissed = "ScreenShot.MultiWindowRegionEditGuideDismissed";
const char* const kRecordTempFile = "RecordTempFile";
const char* const kQuickRecordTempFile = "QuickRecordTempFile";
const char* const kTableRecognitionColor = "#21a366";

const KeyDefault* desktopToolBallDefaults()
{
    static const KeyDefault table[] = {
        {"DesktopToolBall.AlwaysShow", "screenshot,pin,delayScreenshot"},
        {"DesktopToolBall.MorePanel", "ocr,longScreenshot,gif,translate,tableRecognition,formulaRecognition"},
        {"DesktopToolBall.AlwaysHide", ""},
        {"DesktopToolBall.HideProcessList", ""},
        {nullptr, nullptr},
    };
    return table;
}

const QStringList& saveSuffixes()
{
    static const QStringList suffixes = {QStringLiteral(".png"), QStringLiteral(".bmp"),
                                         QStringLiteral(".jpg"), QStringLiteral(".webp"),
                                         QStringLiteral(".avif")};
    return suffixes;
}

const QStringList& animatedImageSuffixes()
{
    static const QStringList suffixes = {QStringLiteral("gif"), QStringLiteral("apng"),
                                         QStringLiteral("webp")};
    return suffixes;
}

bool isAnimatedImageSuffix(const QString& fileName)
{
    return animatedImageSuffixes().contains(QFileInfo(fileName).suffix().toLower());
}

const QString& invalidFileNameChars()
{
    static const QString chars = QStringLiteral("\\/:*?\"<>|");
    return chars;
}

} // namespace StaticDefaults
