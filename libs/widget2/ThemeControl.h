#pragma once

#include "widget2/JuxWidget2Global.h"
#include "widget2/SemanticTheme.h"

#include <QFont>
#include <QObject>
#include <QSet>

class QWidget;

namespace JuxWidget2 {

// The process-wide theme of the second control set: a light and a dark colour record, the current
// mode, the accent colour that the accent fields of both records are derived from, the font, a UI
// scale factor that multiplies every pixel ratio of the set, and the switch for animations.
// Every BaseWindow registers itself here while it lives. GUI thread only.
class JUXWIDGET2_EXPORT ThemeControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double uiScaleFactor READ uiScaleFactor WRITE setUiScaleFactor NOTIFY sigUiScaleFactorChanged)
public:
    enum ColorThemeMode
    {
        Light = 0,
        Dark = 1,
    };

    static ThemeControl* instance();

    void setThemeMode(ColorThemeMode mode);
    ColorThemeMode currentThemeMode() const { return ColorThemeMode(mMode); }
    // An invalid colour is refused with a warning; the colour is stored opaque.
    void setAccentColor(const QColor& color);
    QColor accentColor() const { return mAccentColor; }
    // The record of the nearest enclosing BaseWindow (its own mode), else the current one.
    const SemanticTheme& colorTheme(const QWidget* widget) const;
    const SemanticTheme& colorTheme(ColorThemeMode mode) const;
    const SemanticTheme& currentColorTheme() const;
    void setFont(const QFont& font);
    const QFont& currentFont() const { return mFont; }
    // A non-finite factor or one not above zero is refused with a warning.
    void setUiScaleFactor(double factor);
    double uiScaleFactor() const { return mUiScaleFactor; }
    void setAnimationEnable(bool enable);
    bool animationEnable() const { return mAnimationEnable; }
    void addWindowToManage(QWidget* window);
    void removeWindowFromManage(QWidget* window);
    bool isManaged(QWidget* window) const { return mManagedWindows.contains(window); }

signals:
    void sigThemeChanged();
    void sigFontChanged(QFont font);
    void sigUiScaleFactorChanged(double factor);
    void sigAnimationEnableChanged(bool enabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ThemeControl();
    void applyAccentColor();
    void applyAccentColor(SemanticTheme& theme, ColorThemeMode mode);
    void refreshAllWindows();

    int mMode = Light;
    QSet<QWidget*> mManagedWindows;
    SemanticTheme mLightTheme;
    SemanticTheme mDarkTheme;
    QColor mAccentColor;
    QFont mFont;
    bool mAnimationEnable = true;
    double mUiScaleFactor = 1.0;
};

namespace Internal {
// WCAG 2 relative luminance and contrast ratio, alpha ignored.
JUXWIDGET2_EXPORT double relativeLuminance(const QColor& color);
JUXWIDGET2_EXPORT double contrastRatio(const QColor& a, const QColor& b);
} // namespace Internal

} // namespace JuxWidget2
