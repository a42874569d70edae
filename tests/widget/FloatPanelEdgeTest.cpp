// A float panel shows against a window of its own surface, light and dark: without a compositor
// its shadow is cut away, and a bubble of the window's colour showed only by its contents, its
// arrow not at all. Every panel the sources derive from FloatPanel paints through it.
#include "widget/FloatPanel.h"

#include "style/JuxStyleTheme.h"
#include "support/SourceTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace {

double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct EdgeCase
{
    const char* name;
    JuxStyleTheme::ThemeMode mode;
    FloatPanel::PreferDirection prefer; // below its widget, or beside it
    const char* backdrop;               // the theme's colour of the window the panel stands over
};

class FloatPanelEdge : public ::testing::TestWithParam<EdgeCase>
{
};

// Along the bubble's outline, arrow and all, the panel as drawn over the window shows an edge of
// at least 1.3:1 contrast to the window's colour (a rounded corner's and the arrow tip's pixels
// are judged by the most covered one beside them).
TEST_P(FloatPanelEdge, ItsOutlineStandsOutFromTheWindowBehindIt)
{
    const EdgeCase& c = GetParam();
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const JuxStyleTheme::ThemeMode before = theme->mode();
    theme->setThemeMode(c.mode);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    auto* widget = new QPushButton(&window);
    widget->setGeometry(300, 200, 40, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* panel = new FloatPanel;
    auto* central = new QWidget;
    central->setFixedSize(120, 60);
    panel->setCentralWidget(central);
    panel->setAttachParentWidget(widget);
    panel->setPreferDirection(c.prefer);
    panel->setPreventHide(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 1000));

    const QColor behind = theme->getColor(QString::fromLatin1(c.backdrop));
    ASSERT_TRUE(behind.isValid());
    QImage drawn(panel->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(behind);
    {
        QPainter painter(&drawn);
        painter.drawPixmap(0, 0, panel->grab());
    }
    const QPainterPath body = panel->bodyPath();
    int faint = 0;
    QString where;
    constexpr int kSamples = 240;
    for (int i = 0; i < kSamples; ++i) {
        const QPoint on = body.pointAtPercent(double(i) / kSamples).toPoint();
        double best = 1.0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p = on + QPoint(dx, dy);
                if (drawn.rect().contains(p) && body.contains(QPointF(p) + QPointF(0.5, 0.5))) {
                    best = std::max(best, contrast(drawn.pixelColor(p), behind));
                }
            }
        }
        if (best < 1.3) {
            ++faint;
            where += QStringLiteral(" (%1,%2) %3").arg(on.x()).arg(on.y()).arg(best, 0, 'f', 2);
        }
    }
    EXPECT_EQ(faint, 0) << qPrintable(where);
    // The arrow points at the widget from the side asked for.
    EXPECT_EQ(panel->chosenSide(), c.prefer);
    delete panel;
    theme->setThemeMode(before);
}

INSTANTIATE_TEST_SUITE_P(
    Themes, FloatPanelEdge,
    ::testing::Values(EdgeCase{"light_below_surface", JuxStyleTheme::Light, FloatPanel::PreferDirectionBelow,
                               "surface/surface"},
                      EdgeCase{"light_beside_background", JuxStyleTheme::Light, FloatPanel::PreferDirectionSide,
                               "background/background"},
                      EdgeCase{"dark_below_surface", JuxStyleTheme::Dark, FloatPanel::PreferDirectionBelow,
                               "surface/surface"},
                      EdgeCase{"dark_beside_surface", JuxStyleTheme::Dark, FloatPanel::PreferDirectionSide,
                               "surface/surface"},
                      EdgeCase{"dark_below_background", JuxStyleTheme::Dark, FloatPanel::PreferDirectionBelow,
                               "background/background"}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// The edge is FloatPanel's paint: a class of the sources that derives from it, directly or
// through another, and paints itself must paint through it.
TEST(FloatPanelEdge, EveryPanelClassPaintsThroughFloatPanel)
{
    const QString tree = velmo::test::sourceTree();
    QHash<QString, QString> baseOf;   // class -> the class it derives from
    QHash<QString, QString> sourceOf; // class -> its source file
    static const QRegularExpression declared(
        QStringLiteral("class\\s+(?:\\w+_EXPORT\\s+)?(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+(\\w+)"));
    for (const char* top : {"app", "libs", "platform"}) {
        QDirIterator it(QDir(tree).filePath(QLatin1String(top)), {QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString header = it.next();
            QFile file(header);
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = declared.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch one = m.next();
                baseOf.insert(one.captured(1), one.captured(2));
                sourceOf.insert(one.captured(1), header.left(header.size() - 2) + QStringLiteral(".cpp"));
            }
        }
    }
    const auto derives = [&](QString name) {
        for (int depth = 0; depth < 10 && baseOf.contains(name); ++depth) {
            name = baseOf.value(name);
            if (name == QLatin1String("FloatPanel")) {
                return true;
            }
        }
        return false;
    };
    QStringList panels;
    QStringList faults;
    for (auto it = baseOf.cbegin(); it != baseOf.cend(); ++it) {
        if (!derives(it.key())) {
            continue;
        }
        panels << it.key();
        QFile source(sourceOf.value(it.key()));
        if (!source.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString text = QString::fromUtf8(source.readAll());
        const QString own = it.key() + QStringLiteral("::paintEvent(");
        const int at = text.indexOf(own);
        if (at < 0) {
            continue;
        }
        const int end = text.indexOf(QStringLiteral("\n}"), at);
        const QString body = text.mid(at, end - at);
        if (!body.contains(it.value() + QStringLiteral("::paintEvent(")) &&
            !body.contains(QStringLiteral("FloatPanel::paintEvent("))) {
            faults << it.key() + QStringLiteral(" paints itself without its base's paint, which draws the edge");
        }
    }
    std::cout << "[ panels   ] " << panels.size() << " classes derive from FloatPanel" << std::endl;
    ASSERT_TRUE(panels.contains(QStringLiteral("FloatPanelShadow"))) << qPrintable(panels.join(QLatin1Char(' ')));
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
}

} // namespace
