#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// Every setting of the main program in one process-wide record. The members hold their defaults
// from construction on; the group registrations bind them to their keys, so the store writes
// them on load and on change and readers use them directly.
struct GlobalSettings
{
    struct Screenshot
    {
        int uiDetection = 2;
        int elementDetectionPadding = 0;
        int polygonCornerRadius = 5;
        bool autoDetectBoundaries = true;
        int cursorCaptureType = 1;
        int showAuxiliaryTiming = 1;
        int auxiliaryItem = 15;
        bool showInfoBar = true;
        bool showMagnifying = true;
        int magnifierContent = 239;
        int magnifierPower = 11;
        bool magnifyingShortCutTips = true;
        QColor magnifyingGridLinesColor = QColor(128, 128, 128, 128);
        QString magnifierColorFormat = QStringLiteral(
            "1:RGB:rgb(%Re, %Gr, %Bl);0:BGR:bgr(%Bl, %Gr, %Re);0:HEX:%Rex%Grx%Blx;1:#HEX:#%Rex%Grx%Blx;"
            "0:HSV:hsv(%Hu, %Sb%, %Va%);0:HSL:hsl(%Hu, %Sl%, %Li%)");
        bool magnifierSmoothZoom = false;
        bool confirmOnCloseByKey = true;
        bool showShortCutTips = true;
        int qrCodeDetect = 2;
        int maxHistoryScreenshotCount = 100;
        int maxHistoryScreenshotAreasCount = 100;
        bool saveAndCopy = false;
        bool pasteAfterCopy = false;
        int screenshotMode = 2;
        int hdrScreenshotFilter = 2;
        int screenShotSoundTiming = 0;
        int leftDoubleClickAction = 1;
        int midClickAction = 2;
        int wheelFunction = 3;
        int afterLongShotInitAction = 1;
        bool longShotAutoCrop = false;
        bool longShotRespondToShortcuts = true;
        int zoomOutOnCopy = 0;
        bool displaySecondaryButton = true;
        bool enableRoundRect = false;
        double roundRectRatio = 0.0;
        int sizeUnit = 0;
        int sizeDisplayItems = 7;
    } screenshot;

    struct Mark
    {
        QString paletteCommon = QStringLiteral("#d84a2f,#e3c363,#6aac61,#5e91e6,#191919,#ffffff");
        QString paletteMark = QStringLiteral("#ffff00,#55ff7f,#ffaa00,#55ffff,#aaaaff,#ffaaff");
        int paletteLayout = 0;
        bool useTheSameColorForAllTools = true;
        int markSecondaryEditing = 1;
        int quicklySetMarkRect = 1;
        int pencilCursorType = 3;
        int maxPencilWidth = 50;
        bool rememberLastToolInPin = false;
        bool rememberLastToolInScreenShot = false;
        bool limitContentToSelection = true;
        bool disableMouseWheelAdjustTool = false;
        int quickMarkPadding = 0;
        int geometryControlPointDisplay = 2;
        bool serialAutoUpdate = true;
        bool serialStartFromZero = false;
        bool serialGlobalCounting = false;
        QString serialOutlineColorMode = QStringLiteral("auto");
        QColor serialOutlineColor = QColor(Qt::white);
        int serialTextSizeLevel = 1;
        int serialArrowSizeLevel = 1;
        int pencilShiftMode = 0;
        bool pencilSmoothHandwriting = true;
        int brokenLineJoinStyle = 1;
        int brokenLineCapStyle = 1;
        bool arrowDisableDoubleClickComment = false;
        bool arrowDisableCurveControlPoint = false;
        int highlighterDefaultMode = 0;
        int textAutoLineWrap = 4;
        bool eraserReEditing = false;
        bool autoProcessPrivacyMosaic = true;
        bool autoAddWatermarkInScreenShot = false;
    } mark;

    struct GlobalMouse
    {
        // Read as one array in this order; keep the nine members together.
        int actions[9] = {0x10000080, 0x10000200, 0x10000100, 0, 0, 0, 0, 0, 0};
        bool displayMaskOnShot = false;
        QString ignoreProcessList;
    } globalMouse;

    struct System
    {
        QString language = QStringLiteral("auto");
        bool ignoreCopyMacros = true;
        int copyImageFileFormat = 4;
        int ocrLayout = 0;
        int copyTextConfirmation = 7;
        int punctuationProcessing = 0;
        QString ocrLanguage = QStringLiteral("follow_software");
        bool ocrRemoveSpaces = false;
        QString translateLanguage = QStringLiteral("follow_software");
        int translationMode = 1;
        bool enableFallbackLanguage = true;
        QString fallbackLanguage = QStringLiteral("en-us");
        // Sealed form of the translation key; see SealedSetting.
        QString translateKey;
        int traySingleClickAction = 1;
        int trayDoubleClickAction = 0;
        int trayMidClickAction = 2;
        bool runAfterBoot = false;
        bool runAsAdmin = false;
        int explorerContextMenu = 1;
        int desktopToolBar = 0;
        int upgradeMode = 1;
        int upgradeType = 0;
        // Proxy configuration with its password sealed; see NetworkProxyConfig.
        QString networkProxy;
        bool uploadCrashInformation = true;
    } system;

    struct Appearance
    {
        int themeMode = 2;
        QString themeFont;
        QColor themeColor = QColor(51, 136, 255, 255);
        QColor lockColor = QColor(255, 152, 0, 255);
        QColor maskColor = QColor(0, 0, 0, 120);
        QColor mousePenetrationColor = QColor(76, 175, 80, 120);
        QString trayIcon = QStringLiteral("auto");
        QColor trayIconColor = QColor(Qt::white);
        int toolBarIconSize = 1;
        int saveDialogStyle = 1;
        int selectionBorderWidth = 4;
        QString selectionBorderColorMode = QStringLiteral("auto");
        QColor selectionBorderColor = QColor(51, 136, 255, 255);
        int anchorDisplayMode = 2;
        bool showPresetSwitchAnimation = true;
    } appearance;

    struct Shortcuts
    {
        bool disableOnGameFullScreen = false;
        bool mixingKeypadMainKeyboard = true;
    } shortcuts;

    bool nonDefaultConfigItemsFontNotBold = false;

    struct Save
    {
        int saveQuality = 100;
        int afterSaveActions = 0;
        bool writeExif = false;
        QString manualSave = QStringLiteral("Velmo_$yyyy-MM-dd_HH-mm-ss$.png");
        bool rememberLastExt = true;
        QString quickSave;
        bool quickSaveShowNotification = true;
        int quickSaveNotifAction = 0;
        int quickSaveWhenConflict = 1;
        QString quickRecording;
        bool quickRecordingEnable = false;
        int quickRecordingWhenConflict = 1;
        QString autoSave;
        bool autoSaveEnable = false;
        bool autoCleanupEnabled = false;
        int cleanupDays = 7;
        int autoSaveWhenConflict = 1;
        int autoSaveTypes = 127;
    } save;

    struct Pin
    {
        int pinSupportedType = 31;
        bool restoreUnclosedOnStartup = true;
        bool defaultTextSelectable = true;
        int lockType = 15;
        bool showLockTips = true;
        bool showMenuShortcut = true;
        int pinPosition = 0;
        int restorePinRange = 0;
        int confirmationFlags = 15;
        bool showWindowShadow = true;
        int maxHistoryCount = 100;
        int defaultTransparency = 100;
        int wheelScaleStep = 10;
        int wheelScaleStepFine = 1;
        int wheelOpacityStep = 5;
        int maxOpacityMousePenetration = 50;
        bool showMouseThroughToolBar = true;
        int mouseWheelScaleMode = 3;
        int midButtonScaleMode = 1;
        bool resizeByMouseOnBorder = true;
        int actionOnRepeatPin = 1;
        int actionOnReplace = 1;
        int titlePosition = 0;
        int saveCopyImageType = 0;
        bool staysOnTop = true;
        bool showTaskbarIconWhenUnpinned = true;
        bool fitToScreen = true;
        bool hideOthersOnShake = true;
        bool keepOtherPinsHiddenOnNewPin = false;
        bool enableWheelZoomInRoiMode = true;
        bool textSelectableInRoiMode = false;
        int thumbnailZoomMode = 0;
        int imageTransparentLayer = 2;
        bool imageSmoothZoom = true;
        bool imageShowTextPopupMenu = true;
        QString imageTextHighlightColors = QStringLiteral("#FF909C,#B89FFF,#74B4FF,#5AD8A6,#F6BD16");
        int textMaxTextWidth = 800;
        int textMaxTextPadding = 6;
        int textDoubleClickSelection = 0;
        bool textDisplayHtmlStyle = true;
        int textHtmlMaxWidth = 800;
        bool textAdaptiveDpi = true;
        QFont textFont;
        QColor textColor;
        QColor textBackgroundColor;
        bool textLongTextWarning = true;
        int postProcessShotModules = 1;
        bool postProcessShotEnable = false;
        bool postProcessShotEnableForEveryShot = false;
        double postProcessBlurStrength = 8.0;
        QColor postProcessBlurColor = QColor(Qt::gray);
        double postProcessBorderStrength = 8.0;
        QColor postProcessBorderColor = QColor(Qt::white);
    } pin;

    struct PinMouse
    {
        int scale = 64;
        int scaleFineTune = 0x08000040;
        int opacity = 0x04000040;
        int close = 2;
        int copyAndClose = 0;
        int reset = 16;
        int roi = 0x02000002;
        int copyText = 0x02000004;
        int destroy = 0;
        int copy = 0;
        int menu = 4;
        int markBar = 0;
        int adjust = 128;
        int adjustWithoutFloatLayer = 0x08000080;
        int dragContent = 0x04000080;
        int multiSelect = 0x04000001;
        int moveRoiRegion = 0x02000080;
        int selectRoiRegion = 256;
    } pinMouse;

    // Bound by rows that only host a custom widget; nothing reads it.
    bool placeholder = false;

    // Program-wide constants and state, never stored.
    QColor defaultAccentColor = QColor(51, 136, 255, 255);
    QColor frameGreyDark = QColor(100, 100, 100, 255);
    QColor frameGreyLight = QColor(150, 150, 150, 255);
    QColor annotationRed = QColor(231, 63, 50, 255);
    bool shortcutsEnabled = true;
    QString actionListText;
    double annotationDistance = 8.0;
    double annotationScale = 10.0;
    double pinOpacityStep = 0.1;
    int pinSizeFloor = 32;
    int thumbnailEdge = 60;
    int longTextThreshold = 2048;
    bool startupFlag = true;
    bool startupDetectorFlag = true;
    bool oneTimeSaveFlag = false;

    static GlobalSettings& instance();
};
