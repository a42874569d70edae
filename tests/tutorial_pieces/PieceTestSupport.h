#pragma once

#include "style/PixelRatio.h"
#include "widget2/ThemeControl.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstdlib>

namespace piecetest {

// The fixed blue of the capture pieces.
const QColor kBlue(51, 136, 255);

// One way a piece is looked at: the theme mode and the pixel ratio (through the UI scale, since the
// offscreen screen's ratio is fixed). Restores the light theme at ratio 1 afterwards.
struct Look
{
    bool dark;
    double ratio;
};

class LookScope
{
public:
    explicit LookScope(Look look);
    ~LookScope();
    const JuxWidget2::SemanticTheme& theme() const;
};

inline LookScope::LookScope(Look look)
{
    auto* control = JuxWidget2::ThemeControl::instance();
    control->setThemeMode(look.dark ? JuxWidget2::ThemeControl::Dark : JuxWidget2::ThemeControl::Light);
    control->setUiScaleFactor(look.ratio / getPixelRatio(QGuiApplication::primaryScreen()));
}

inline LookScope::~LookScope()
{
    auto* control = JuxWidget2::ThemeControl::instance();
    control->setThemeMode(JuxWidget2::ThemeControl::Light);
    control->setUiScaleFactor(1.0);
}

inline const JuxWidget2::SemanticTheme& currentTheme();

inline const JuxWidget2::SemanticTheme& LookScope::theme() const
{
    return currentTheme();
}

// The colour record that pieces outside a window use.
inline const JuxWidget2::SemanticTheme& currentTheme()
{
    auto* control = JuxWidget2::ThemeControl::instance();
    return control->colorTheme(control->currentThemeMode());
}

inline const char* lookName(const Look& look)
{
    static const char* names[] = {"light 1", "light 2", "dark 1", "dark 2"};
    return names[(look.dark ? 2 : 0) + (look.ratio > 1.5 ? 1 : 0)];
}

inline const Look kLooks[] = {{false, 1.0}, {false, 2.0}, {true, 1.0}, {true, 2.0}};

// The widget's own pixels (children included) on a transparent image of the widget's size.
inline QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The widget at its size hint, rendered.
inline QImage shown(QWidget& widget)
{
    widget.resize(widget.sizeHint());
    return render(widget);
}

// Whether nothing at all was painted.
inline bool isBlank(const QImage& image)
{
    QImage blank(image.size(), image.format());
    blank.fill(Qt::transparent);
    return image == blank;
}

inline QColor at(const QImage& image, double x, double y)
{
    return image.pixelColor(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

// Source over destination, both straight alpha; the result as an opaque or translucent colour.
inline QColor over(const QColor& src, const QColor& dst)
{
    const double a = src.alphaF() + dst.alphaF() * (1 - src.alphaF());
    if (a <= 0) {
        return QColor(0, 0, 0, 0);
    }
    auto mix = [&](double s, double d) {
        return (s * src.alphaF() + d * dst.alphaF() * (1 - src.alphaF())) / a;
    };
    return QColor::fromRgbF(mix(src.redF(), dst.redF()), mix(src.greenF(), dst.greenF()),
                            mix(src.blueF(), dst.blueF()), a);
}

inline QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

inline bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// Counts the paint events a shown widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) : m_widget(widget)
    {
        widget->installEventFilter(this);
        settle();
    }
    // Delivers what is pending and starts counting afresh.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        paints = 0;
    }
    int after()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return paints;
    }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }

private:
    QWidget* m_widget;
};

} // namespace piecetest

#define EXPECT_COLOUR(actual, expected)                                                                      \
    EXPECT_PRED2([](const QColor& a, const QColor& b) { return piecetest::near(a, b); }, actual, expected)
