#include "style/JuxStyleTheme.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <gtest/gtest.h>

namespace {

QImage drawn(QStyle::PrimitiveElement element, QStyle::State state, QSize size = QSize(20, 20),
             const QWidget* widget = nullptr)
{
    QImage image(size.isEmpty() ? QSize(20, 20) : size, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 10));
    QStyleOption option;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = state;
    QPainter p(&image);
    QApplication::style()->drawPrimitive(element, &option, &p, widget);
    return image;
}

bool near(const QColor& a, const QColor& b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

TEST(ProxyStyle, InstalledByTheTheme)
{
    JuxStyleTheme::instance();
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateCombo));
    EXPECT_TRUE(QApplication::testAttribute(Qt::AA_DisableWindowContextHelpButton));
}

TEST(ProxyStyle, CheckBoxInTheThemeColours)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    theme->setThemeMode(JuxStyleTheme::Light);
    const QImage unchecked = drawn(QStyle::PE_IndicatorCheckBox, QStyle::State_Enabled);
    EXPECT_EQ(unchecked.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(unchecked.pixelColor(10, 0), QColor(10, 200, 10)); // above the box (top inset 2)
    EXPECT_TRUE(near(unchecked.pixelColor(1, 10), theme->colorBg3Border(), 60));

    const QImage checked = drawn(QStyle::PE_IndicatorCheckBox, QStyle::State_Enabled | QStyle::State_On);
    EXPECT_TRUE(near(checked.pixelColor(4, 5), theme->mainColor(), 10));
    int white = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            white += checked.pixelColor(x, y) == QColor(Qt::white);
        }
    }
    EXPECT_GT(white, 3); // the tick

    const QImage disabled = drawn(QStyle::PE_IndicatorCheckBox, QStyle::State_On);
    EXPECT_TRUE(near(disabled.pixelColor(4, 5), theme->disableColorBackground(), 10));
}

TEST(ProxyStyle, RadioButtonRings)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const QImage disabled = drawn(QStyle::PE_IndicatorRadioButton, QStyle::State_On, QSize(32, 32));
    EXPECT_TRUE(near(disabled.pixelColor(16, 16), theme->disableColor(), 10));
    EXPECT_TRUE(near(disabled.pixelColor(16, 6), QColor(188, 193, 204), 10));
    const QImage enabled =
        drawn(QStyle::PE_IndicatorRadioButton, QStyle::State_Enabled | QStyle::State_On, QSize(32, 32));
    EXPECT_EQ(enabled.pixelColor(16, 16), QColor(Qt::white));
    EXPECT_TRUE(near(enabled.pixelColor(16, 6), theme->mainColor(), 20));
}

TEST(ProxyStyle, DropIndicatorLineOrOutline)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    QWidget widget;
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QStyleOption option;
        option.rect = QRect(2, 10, 30, 0);
        QPainter p(&image);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, &p, &widget);
    }
    EXPECT_TRUE(near(image.pixelColor(15, 10), theme->getColor(QStringLiteral("ColorFg0")), 80));
    EXPECT_EQ(qAlpha(image.pixel(15, 15)), 0);
    EXPECT_EQ(qAlpha(image.pixel(15, 4)), 0);
}

TEST(ProxyStyle, OtherElementsAsTheBaseStyle)
{
    JuxStyleTheme::instance();
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    for (QStyle::PrimitiveElement element : {QStyle::PE_FrameFocusRect, QStyle::PE_IndicatorArrowDown,
                                             QStyle::PE_PanelButtonCommand, QStyle::PE_Frame}) {
        QImage viaProxy(30, 30, QImage::Format_ARGB32);
        QImage viaBase(30, 30, QImage::Format_ARGB32);
        viaProxy.fill(Qt::white);
        viaBase.fill(Qt::white);
        QStyleOption option;
        option.rect = QRect(2, 2, 26, 26);
        option.state = QStyle::State_Enabled;
        option.palette = QApplication::palette();
        {
            QPainter p(&viaProxy);
            proxy->drawPrimitive(element, &option, &p);
        }
        {
            QPainter p(&viaBase);
            proxy->baseStyle()->drawPrimitive(element, &option, &p);
        }
        EXPECT_EQ(viaProxy, viaBase) << element;
    }
}
