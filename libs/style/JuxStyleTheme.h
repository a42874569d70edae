#pragma once

#include "style/JuxStyleGlobal.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTimer>

class QComboBox;
class QMenu;
class QWidget;

// How appleStyleTo styles a widget from sheet files.
struct JUXSTYLE_EXPORT AppleStyleParams
{
    QStringList qssFiles;
    // 0: the pixel ratio of the widget's screen.
    double pixelRatio = 0;
    // Put the common window sheet first when the widget is a top-level window.
    bool withCommonWindowQss = false;
    // 0: the theme's mode; 1: light; any other value: dark.
    int themeMode = 0;
};

// The process-wide theme: light or dark mode, one table of style variables per mode (colour
// tokens such as "foreground/muted" and the older "ColorMain", "FontMain" ...), the style-sheet
// pre-processor every sheet passes through, and the application's main style sheet, reloaded
// 100 ms after the last change. GUI thread only.
class JUXSTYLE_EXPORT JuxStyleTheme : public QObject
{
    Q_OBJECT
public:
    enum ThemeMode : qint32
    {
        Light = 0,
        Dark = 1,
    };

    // Created on the first call (which installs the proxy style as the application style).
    static JuxStyleTheme* instance();

    ThemeMode mode() const { return mMode; }
    void setThemeMode(ThemeMode mode);

    // Lookups in the current mode's table. An unknown name gives an empty text or an invalid
    // colour and is entered into that table with an empty text.
    QColor getColor(QString name);
    QString getVar(QString name);
    QFont getMainFont();
    QColor mainColor();
    QColor mainColorFg();
    QColor colorBg3();
    QColor colorBg3Border();
    QColor disableColor();
    QColor disableColorBackground();
    QColor disableColorBorder();

    double iconSizeScale() const { return mIconSizeScale; }
    void setIconSizeScale(double scale);

    // Dark native title bar exactly in dark mode.
    void setWindowTitleStyle(QWidget* window);
    // Derives "ColorMainHover", "ColorMainPress" and "ColorMainFg" in both tables from the current
    // mode's main colour.
    void refreshHoverPressColor();
    void setLightMainColor(QColor color);
    void setDarkMainColor(QColor color);
    void setMainFont(QString family);

    // Style-sheet pre-processing: sca(N) scaled by the ratio, var(Name) from the variables
    // (unknown names stay as written), point sizes to pixels, lines for another system than
    // "win" and for the other mode emptied. This form also stores "PixelRatio" in the current
    // table and uses that table.
    QString handleQss(const QString& qss, double ratio);
    QString handleQss(const QString& qss, double ratio, const QMap<QString, QString>& vars);
    void appleStyleTo(QWidget* widget, AppleStyleParams params);
    // Qt's own dialogs (print, file) in the theme's common window sheet, following the theme.
    void appleCommonStyleTo(QWidget* window);
    QString getCommonWindowQssPath();
    static int ptToPx(double pt, double ratio);
    void preProcess(QComboBox* combo);
    void preProcess(QMenu* menu, bool isSubMenu);

    // Reloads the main style sheet 100 ms after the last call.
    void loadMainQss();
    // A reload still waiting for its 100 ms runs now; nothing when none waits.
    void loadPendingMainQss();

signals:
    void sigThemeChanged();

private:
    JuxStyleTheme();

    QMap<QString, QString>& currentVars();
    QString handleQssFile(const QString& path, double ratio);
    void handleQssFile(QWidget* widget, const QString& path, double ratio);
    void handleQssFile(QWidget* widget, const QStringList& paths, double ratio);
    void realLoadMainQss();
    // Every widget styled in the current mode takes a new theme, open or not yet shown (a window
    // no owner restyles, a submenu made with its menu): each keeps the sheets it was styled with.
    void restyleStyled();

    ThemeMode mMode = Dark;
    double mIconSizeScale = 1.0;
    QMap<QString, QString> mLightVars;
    QMap<QString, QString> mDarkVars;
    QTimer mLoadMainQssTimer;
};
