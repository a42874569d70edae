#include "style/JuxStyleTheme.h"
#include "style/SharedStyles.h"

#include "style/FontUtils.h"
#include "style/JuxProxyStyle.h"
#include "style/PixelRatio.h"
#include "style/ProgramStyleSheet.h"
#include "style/QssPreprocessor.h"
#include "style/ThemeTables.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/AppBound.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QStyle>

#include <memory>
#include <mutex>

namespace {

const QString kCommonWindowQssFile = QStringLiteral("res/qss/CommonWindow.qss");
const QString kCommonWindowQssResource = QStringLiteral(":/JuxStyle/CommonWindowQss");
const QString kMainQssFile = QStringLiteral("res/qss/main.qss");
const QString kMainQssResource = QStringLiteral(":/JuxStyle/MainQss");

constexpr char kStyledSheetsProperty[] = "velmoStyledSheets";
constexpr char kStyledRatioProperty[] = "velmoStyledRatio";
constexpr char kStyledTextProperty[] = "velmoStyledText";

} // namespace

JuxStyleTheme* JuxStyleTheme::instance()
{
    return AppBound<JuxStyleTheme>::get([] { return new JuxStyleTheme(); });
}

JuxStyleTheme::JuxStyleTheme()
{
    velmo::style::fillColorTokens(mLightVars, mDarkVars);
    velmo::style::fillLegacyVariables(mLightVars, mDarkVars);
    refreshHoverPressColor();
    setMainFont(GetDefaultFontFamily());
    connect(this, &JuxStyleTheme::sigThemeChanged, this, &JuxStyleTheme::loadMainQss);
    connect(this, &JuxStyleTheme::sigThemeChanged, this, &JuxStyleTheme::restyleStyled);
    mLoadMainQssTimer.setSingleShot(true);
    mLoadMainQssTimer.setInterval(100);
    connect(&mLoadMainQssTimer, &QTimer::timeout, this, &JuxStyleTheme::realLoadMainQss);
    QApplication::setStyle(new JuxProxyStyle());
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QApplication::setAttribute(Qt::AA_DisableWindowContextHelpButton, true);
}

void JuxStyleTheme::restyleStyled()
{
    // Connected first, so an owner that restyles its widget itself still has the last word.
    for (QWidget* widget : QApplication::allWidgets()) {
        const QStringList sheets = widget->property(kStyledSheetsProperty).toStringList();
        // Left alone once something else set the widget another sheet.
        if (sheets.isEmpty() || widget->styleSheet() != widget->property(kStyledTextProperty).toString()) {
            continue;
        }
        handleQssFile(widget, sheets, widget->property(kStyledRatioProperty).toDouble());
        widget->setProperty(kStyledTextProperty, widget->styleSheet());
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}

QMap<QString, QString>& JuxStyleTheme::currentVars()
{
    return mMode == Light ? mLightVars : mDarkVars;
}

void JuxStyleTheme::setThemeMode(ThemeMode mode)
{
    if (mode == mMode) {
        return;
    }
    mMode = mode;
    emit sigThemeChanged();
}

QString JuxStyleTheme::getVar(QString name)
{
    return currentVars()[name];
}

QColor JuxStyleTheme::getColor(QString name)
{
    return QColor(currentVars()[name]);
}

QFont JuxStyleTheme::getMainFont()
{
    return QFont(currentVars()[QStringLiteral("FontMain")], -1, -1, false);
}

QColor JuxStyleTheme::mainColor()
{
    return getColor(QStringLiteral("ColorMain"));
}

QColor JuxStyleTheme::mainColorFg()
{
    return getColor(QStringLiteral("ColorMainFg"));
}

QColor JuxStyleTheme::colorBg3()
{
    return getColor(QStringLiteral("ColorBg3"));
}

QColor JuxStyleTheme::colorBg3Border()
{
    return getColor(QStringLiteral("ColorBg3Border"));
}

QColor JuxStyleTheme::disableColor()
{
    return getColor(QStringLiteral("ColorDisable"));
}

QColor JuxStyleTheme::disableColorBackground()
{
    return getColor(QStringLiteral("ColorDisableBack"));
}

QColor JuxStyleTheme::disableColorBorder()
{
    return getColor(QStringLiteral("ColorDisableBorder"));
}

void JuxStyleTheme::setIconSizeScale(double scale)
{
    if (qFuzzyCompare(mIconSizeScale, scale)) {
        return;
    }
    mIconSizeScale = scale;
    emit sigThemeChanged();
}

void JuxStyleTheme::setWindowTitleStyle(QWidget* window)
{
    SetWindowDarkTitlebar(window, mMode == Dark);
}

void JuxStyleTheme::refreshHoverPressColor()
{
    const QColor main(currentVars()[QStringLiteral("ColorMain")]);
    for (QMap<QString, QString>* vars : {&mLightVars, &mDarkVars}) {
        vars->insert(QStringLiteral("ColorMainHover"), main.lighter(110).name());
        vars->insert(QStringLiteral("ColorMainPress"), main.darker(110).name());
        vars->insert(QStringLiteral("ColorMainFg"), QStringLiteral("#ffffff"));
    }
}

void JuxStyleTheme::setLightMainColor(QColor color)
{
    const QString text = color.name();
    const auto it = mLightVars.constFind(QStringLiteral("ColorMain"));
    if (it != mLightVars.constEnd() && *it == text) {
        return;
    }
    mLightVars.insert(QStringLiteral("ColorMain"), text);
    refreshHoverPressColor();
    if (mMode == Light) {
        emit sigThemeChanged();
    }
}

void JuxStyleTheme::setDarkMainColor(QColor color)
{
    const QString text = color.name();
    const auto it = mDarkVars.constFind(QStringLiteral("ColorMain"));
    if (it != mDarkVars.constEnd() && *it == text) {
        return;
    }
    mDarkVars.insert(QStringLiteral("ColorMain"), text);
    refreshHoverPressColor();
    if (mMode == Dark) {
        emit sigThemeChanged();
    }
}

void JuxStyleTheme::setMainFont(QString family)
{
    if (!family.startsWith(QLatin1Char('"'))) {
        family = QLatin1Char('"') + family + QLatin1Char('"');
    }
    const auto it = mLightVars.constFind(QStringLiteral("FontMain"));
    if (it != mLightVars.constEnd() && *it == family) {
        return;
    }
    mLightVars.insert(QStringLiteral("FontMain"), family);
    mDarkVars.insert(QStringLiteral("FontMain"), family);
    emit sigThemeChanged();
}

QString JuxStyleTheme::handleQss(const QString& qss, double ratio)
{
    currentVars().insert(QStringLiteral("PixelRatio"), QString::number(ratio, 'f', 3));
    return handleQss(qss, ratio, currentVars());
}

QString JuxStyleTheme::handleQss(const QString& qss, double ratio, const QMap<QString, QString>& vars)
{
    return velmo::style::removeOtherModeLines(velmo::style::handleQssCore(qss, ratio, vars), mMode == Light);
}

int JuxStyleTheme::ptToPx(double pt, double ratio)
{
    return velmo::style::roundHalfUp(pt * ratio / 1.0666666666666667);
}

QString JuxStyleTheme::handleQssFile(const QString& path, double ratio)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        file.close();
        return {};
    }
    file.close();
    return handleQss(QString::fromUtf8(bytes), ratio);
}

void JuxStyleTheme::handleQssFile(QWidget* widget, const QString& path, double ratio)
{
    widget->setStyleSheet(handleQssFile(path, ratio));
    // Only a window has a title bar; asking a child for its native window would make it native.
    if (widget->isWindow()) {
        SetWindowDarkTitlebar(widget, mMode == Dark);
    }
}

void JuxStyleTheme::handleQssFile(QWidget* widget, const QStringList& paths, double ratio)
{
    QString total;
    for (const QString& path : paths) {
        total += QLatin1Char('\n') + handleQssFile(path, ratio);
    }
    widget->setStyleSheet(total);
    if (widget->isWindow() && !widget->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        SetWindowDarkTitlebar(widget, mMode == Dark);
    }
}

void JuxStyleTheme::appleStyleTo(QWidget* widget, AppleStyleParams params)
{
    const double ratio = params.pixelRatio == 0 ? getPixelRatio(widget) : params.pixelRatio;
    if (params.withCommonWindowQss && widget->window() == widget) {
        params.qssFiles.prepend(getCommonWindowQssPath());
    }
    if (params.qssFiles.isEmpty()) {
        return;
    }
    if (params.themeMode == 0) {
        handleQssFile(widget, params.qssFiles, ratio);
        widget->setProperty(kStyledSheetsProperty, params.qssFiles);
        widget->setProperty(kStyledRatioProperty, ratio);
        widget->setProperty(kStyledTextProperty, widget->styleSheet());
        return;
    }
    // A temporary mode, written directly: no change signal and no main sheet reload; the widget
    // keeps that mode when the theme changes.
    widget->setProperty(kStyledSheetsProperty, QVariant());
    const ThemeMode saved = mMode;
    mMode = params.themeMode == 1 ? Light : Dark;
    handleQssFile(widget, params.qssFiles, ratio);
    mMode = saved;
}

void JuxStyleTheme::appleCommonStyleTo(QWidget* window)
{
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/JuxStyle/QtDialogsQss")};
    params.withCommonWindowQss = true;
    appleStyleTo(window, params);
}

QString JuxStyleTheme::getCommonWindowQssPath()
{
    return programStyleSheet(kCommonWindowQssFile, kCommonWindowQssResource);
}

void JuxStyleTheme::preProcess(QComboBox* combo)
{
    auto* view = new QListView();
    // The name its owner gave the list stays, for the sheets that select it.
    view->setObjectName(combo->view()->objectName());
    combo->setView(view);
    QWidget* popup = view->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    if (QStyle* style = SharedStyles::windows()) {
        combo->setStyle(style);
    }
}

void JuxStyleTheme::preProcess(QMenu* menu, bool isSubMenu)
{
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    if (isSubMenu || qobject_cast<QMenu*>(menu->parent())) {
        menu->setProperty("class", QStringLiteral("SecondaryMenu"));
    }
}

void JuxStyleTheme::loadMainQss()
{
    mLoadMainQssTimer.start();
}

void JuxStyleTheme::loadPendingMainQss()
{
    if (mLoadMainQssTimer.isActive()) {
        mLoadMainQssTimer.stop();
        realLoadMainQss();
    }
}

void JuxStyleTheme::realLoadMainQss()
{
    qWarning() << "[JuxStyleTheme::realLoadMainQss] Loading main QSS";
    const QString path = programStyleSheet(kMainQssFile, kMainQssResource);
    qApp->setStyleSheet(handleQssFile(path, getPixelRatio()));
    qWarning() << "[JuxStyleTheme::realLoadMainQss] Main QSS loaded";
}
