#include "widget2/ThemeControl.h"
#include "utils/AppBound.h"

#include "widget2/BaseWidget.h"
#include "widget2/BaseWindow.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QWidget>
#include <cmath>

namespace JuxWidget2 {

namespace Internal {

double relativeLuminance(const QColor& color)
{
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace Internal

namespace {

const QColor kDarkText(0x18, 0x18, 0x1B);
const QColor kLightText(0xFC, 0xFC, 0xFC);

// The text colour that reads best on c; a tie gives the dark one.
QColor readableOn(const QColor& c)
{
    return Internal::contrastRatio(c, kDarkText) >= Internal::contrastRatio(c, kLightText) ? kDarkText
                                                                                           : kLightText;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() * (1 - t) + b.redF() * t, a.greenF() * (1 - t) + b.greenF() * t,
                            a.blueF() * (1 - t) + b.blueF() * t, 1.0);
}

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(alpha);
    return c;
}

} // namespace

ThemeControl* ThemeControl::instance()
{
    return AppBound<ThemeControl>::get([] { return new ThemeControl; });
}

ThemeControl::ThemeControl()
    : mLightTheme(Internal::defaultLightTheme()), mDarkTheme(Internal::defaultDarkTheme()),
      mAccentColor(Internal::defaultLightTheme().accent)
{
    applyAccentColor();
    if (QCoreApplication::instance()) {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            mFont = QApplication::font();
        }
        QCoreApplication::instance()->installEventFilter(this);
    }
}

void ThemeControl::setThemeMode(ColorThemeMode mode)
{
    if (mode == mMode) {
        return;
    }
    mMode = mode;
    emit sigThemeChanged();
    refreshAllWindows();
}

void ThemeControl::setAccentColor(const QColor& color)
{
    if (!color.isValid()) {
        qWarning() << "[ThemeControl::setAccentColor] Invalid accent color";
        return;
    }
    QColor opaque = color;
    opaque.setAlpha(255);
    if (opaque == mAccentColor) {
        return;
    }
    mAccentColor = opaque;
    applyAccentColor();
    emit sigThemeChanged();
    refreshAllWindows();
}

const SemanticTheme& ThemeControl::colorTheme(const QWidget* widget) const
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* window = qobject_cast<const BaseWindow*>(w)) {
            return window->ColorTheme();
        }
    }
    return currentColorTheme();
}

const SemanticTheme& ThemeControl::colorTheme(ColorThemeMode mode) const
{
    return mode == Light ? mLightTheme : mDarkTheme;
}

const SemanticTheme& ThemeControl::currentColorTheme() const
{
    return colorTheme(ColorThemeMode(mMode));
}

void ThemeControl::setFont(const QFont& font)
{
    if (font == mFont) {
        return;
    }
    mFont = font;
    for (QWidget* window : qAsConst(mManagedWindows)) {
        window->setFont(mFont);
    }
    emit sigFontChanged(mFont);
}

void ThemeControl::setUiScaleFactor(double factor)
{
    if (!std::isfinite(factor) || factor <= 0) {
        qWarning() << "[ThemeControl::setUiScaleFactor] UI scale factor must be finite and greater than zero";
        return;
    }
    if (qFuzzyCompare(factor, mUiScaleFactor)) {
        return;
    }
    mUiScaleFactor = factor;
    emit sigUiScaleFactorChanged(factor);
}

void ThemeControl::setAnimationEnable(bool enable)
{
    if (enable == mAnimationEnable) {
        return;
    }
    mAnimationEnable = enable;
    emit sigAnimationEnableChanged(enable);
}

void ThemeControl::addWindowToManage(QWidget* window)
{
    if (!window || mManagedWindows.contains(window)) {
        return;
    }
    mManagedWindows.insert(window);
    window->setFont(mFont);
    window->setStyleSheet(window->styleSheet());
}

void ThemeControl::removeWindowFromManage(QWidget* window)
{
    mManagedWindows.remove(window);
}

void ThemeControl::applyAccentColor()
{
    applyAccentColor(mLightTheme, Light);
    applyAccentColor(mDarkTheme, Dark);
}

void ThemeControl::applyAccentColor(SemanticTheme& theme, ColorThemeMode mode)
{
    const SemanticTheme d = mode == Light ? Internal::defaultLightTheme() : Internal::defaultDarkTheme();
    const QColor a = mAccentColor;
    if (a == d.accent) {
        theme.accentForeground = d.accentForeground;
        theme.accent = d.accent;
        theme.accentHover = d.accentHover;
        theme.accentSubtle = d.accentSubtle;
        theme.accentText = d.accentText;
        theme.accentSubtleHover = d.accentSubtleHover;
        theme.focusRing = d.focusRing;
        return;
    }
    theme.accent = a;

    const QColor p = readableOn(a);
    QColor hover = p;
    for (double t = 0.12; t <= 0.60 + 1e-9; t += 0.04) {
        const QColor m = mix(a, p, t);
        if (Internal::contrastRatio(m, a) >= 1.2) {
            hover = m;
            break;
        }
    }
    theme.accentHover = hover;
    theme.accentForeground = Internal::contrastRatio(a, kLightText) >= 3.0 ? d.accentForeground : p;
    theme.accentSubtle = withAlpha(a, 0.15);
    const QColor composite = mix(theme.surface, a, 0.15);
    theme.accentText = Internal::contrastRatio(a, composite) >= 3.0 ? withAlpha(a, 1.0) : theme.textPrimary;
    theme.accentSubtleHover = withAlpha(a, 0.2);
    theme.focusRing = Internal::contrastRatio(a, theme.surface) >= 3.0 ? a : readableOn(theme.surface);
}

void ThemeControl::refreshAllWindows()
{
    for (QWidget* window : qAsConst(mManagedWindows)) {
        window->update();
        window->setStyleSheet(window->styleSheet());
    }
}

bool ThemeControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::ParentChange) {
            BaseWidget::refreshTheme(widget);
        } else if (event->type() == QEvent::StyleChange) {
            for (QWidget* w = widget; w; w = w->parentWidget()) {
                if (auto* window = qobject_cast<BaseWindow*>(w)) {
                    window->scheduleThemeRefresh();
                    break;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace JuxWidget2
