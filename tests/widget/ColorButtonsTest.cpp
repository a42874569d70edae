#include "widget/ColorRadioButton.h"
#include "widget/ColorSelectButton.h"
#include "widget/DialogUtils.h"
#include "widget/FloatPanel.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void onColorDialog(std::function<void(QDialog*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QDialog* dialog = currentColorDialog(); dialog && dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start();
}

} // namespace

TEST(ColorSelectButton, DisplayStatesAndSignals)
{
    ColorSelectButton b;
    EXPECT_EQ(b.text(), QStringLiteral("Change Color"));
    EXPECT_TRUE(b.icon().isNull());
    QSignalSpy spy(&b, &ColorSelectButton::sigColorChanged);
    b.setDisplayState(QColor(), Qt::red);
    EXPECT_EQ(b.text(), QStringLiteral("Default Color"));
    EXPECT_FALSE(b.icon().isNull());
    EXPECT_EQ(spy.count(), 0);
    b.setColor(Qt::blue);
    b.setColor(Qt::blue);
    EXPECT_EQ(b.text(), QStringLiteral("Change Color"));
    EXPECT_EQ(spy.count(), 1);
}

TEST(ColorSelectButton, CaptionSetByTheCallerSurvivesColourChanges)
{
    ColorSelectButton b;
    b.setText(QStringLiteral("Key Text"));
    b.setColor(Qt::blue);
    b.setDisplayState(QColor(), Qt::red);
    b.setColor(Qt::green);
    EXPECT_EQ(b.text(), QStringLiteral("Key Text"));
    EXPECT_FALSE(b.icon().isNull());
}

TEST(ColorSelectButton, PresetMenu)
{
    ColorSelectButton b;
    b.setColor(Qt::green);
    b.addPresetColor("Red", Qt::red);
    b.addPresetColor("Green", Qt::green);
    b.addPresetColor("Blue", Qt::blue);
    QStringList texts;
    for (QAction* a : b.menu()->actions()) {
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    EXPECT_EQ(texts, (QStringList{"Red", "Green", "Blue", "-", "Custom Color"}));
    QSignalSpy spy(&b, &ColorSelectButton::sigColorChanged);
    b.menu()->actions().at(1)->trigger();
    EXPECT_EQ(spy.count(), 0);
    b.menu()->actions().at(2)->trigger();
    EXPECT_EQ(b.color(), QColor(Qt::blue));
}

TEST(ColorSelectButton, CancelRestoresTheShownColour)
{
    ColorSelectButton b;
    b.setDisplayState(QColor(), Qt::red);
    onColorDialog([](QDialog* d) { d->reject(); });
    b.click();
    EXPECT_EQ(b.color(), QColor(Qt::red));
}

TEST(ColorRadioButton, CustomModeOpensChooserKeepingThePanel)
{
    FloatPanel panel;
    auto* content = new QWidget;
    panel.setCentralWidget(content);
    auto* b = new ColorRadioButton(content);
    EXPECT_EQ(b->relatePanel(), &panel);
    b->setColorMode(ColorRadioButton::ColorModeCustom);
    b->setColor(Qt::red);
    b->resize(40, 20);
    QSignalSpy spy(b, &ColorRadioButton::sigColorChanged);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(spy.count(), 1);
    bool opened = false;
    onColorDialog([&](QDialog* d) {
        opened = true;
        d->reject();
    });
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    QTRY_VERIFY_WITH_TIMEOUT(opened, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 2000);
    EXPECT_EQ(spy.last().first().value<QColor>(), QColor(Qt::red));
}
