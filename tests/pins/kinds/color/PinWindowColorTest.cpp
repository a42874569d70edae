#include "PinTestSupport.h"

#include "pins/PinWindowRoute.h"
#include "pins/kinds/color/PinWindowColor.h"
#include "pins/kinds/color/QGraphicsColorItem.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace {

class ColorPinTest : public PinFixture
{
protected:
    PinWindow* pinText(const QString& text)
    {
        QMimeData mime;
        mime.setText(text);
        return route()->LoadPinWindowFromMimeData(&mime, nullptr);
    }
};

} // namespace

TEST(ColorPinParse, ReadsCssAndListsOnly)
{
    struct Case
    {
        const char* text;
        QColor expected;
    };
    const Case cases[] = {
        {"255,0,0", QColor(255, 0, 0)},
        {"255, 0, 0", QColor(255, 0, 0)},
        {" 1 ,2,3 ", QColor(1, 2, 3)},
        {"255,0,0,128", QColor(255, 0, 0, 128)},
        {"rgba(255, 0, 0, 0.5)", QColor(255, 0, 0, 128)},
        {"#00ff00", QColor(0, 255, 0)},
        {"256,0,0", QColor()},
        {"-1,0,0", QColor()},
        {"+1,0,0", QColor()},
        {"1,2", QColor()},
        {"1,2,3,4,5", QColor()},
        {"1.5,2,3", QColor()},
        {"a,b,c", QColor()},
        {"hello world", QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QColor got = PinWindowColor::parseColorText(QString::fromLatin1(c.text));
        EXPECT_EQ(got.isValid(), c.expected.isValid());
        if (c.expected.isValid()) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST_F(ColorPinTest, OnlyColourTextBecomesAColourPin)
{
    EXPECT_EQ(qobject_cast<PinWindowColor*>(pinText(QStringLiteral("256,0,0"))), nullptr);
    EXPECT_EQ(qobject_cast<PinWindowColor*>(pinText(QStringLiteral("1,2,3,4,5"))), nullptr);
    auto* pin = qobject_cast<PinWindowColor*>(pinText(QStringLiteral("255,0,0,128")));
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->record().type(), QStringLiteral("Color"));
    EXPECT_EQ(pin->pinData().value(QStringLiteral("Color")).value<QColor>(), QColor(255, 0, 0, 128));
    EXPECT_EQ(pin->pinData().value(QStringLiteral("MimeText")).toString(), QStringLiteral("255,0,0,128"));
}

TEST_F(ColorPinTest, SwatchShowsFourNotations)
{
    auto* pin = qobject_cast<PinWindowColor*>(pinText(QStringLiteral("255,0,0")));
    ASSERT_NE(pin, nullptr);
    const QStringList lines = pin->colorItem()->valueText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("RGB"))) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral("255"))) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(3).contains(QStringLiteral("FF0000"))) << lines.at(3).toStdString();
    // The bar spans the swatch, with the text below it.
    EXPECT_GT(pin->colorItem()->boundingRect().height(), 20.0);
}

TEST_F(ColorPinTest, CopyEntriesPutEachNotationOnTheClipboard)
{
    auto* pin = qobject_cast<PinWindowColor*>(pinText(QStringLiteral("255,0,0")));
    ASSERT_NE(pin, nullptr);
    std::unique_ptr<QMenu> menu(pin->buildMenu());
    QList<QAction*> copies;
    for (QAction* action : menu->actions()) {
        // The colour's own entries name their notation ("Copy RGB: ...").
        if (action->text().startsWith(QStringLiteral("Copy ")) && action->text().contains(QLatin1Char(':'))) {
            copies << action;
        }
    }
    ASSERT_EQ(copies.size(), 7);
    EXPECT_EQ(copies.first()->text(), QStringLiteral("Copy RGB: 255,0,0"));
    const QStringList expected{QStringLiteral("255,0,0"), QStringLiteral("1.000,0.000,0.000"),
                               QStringLiteral("0,100,100"), QStringLiteral("0,100,50"),
                               QStringLiteral("0,255,255,0"), QStringLiteral("FF0000"),
                               QStringLiteral("#FF0000")};
    for (int i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(i);
        QApplication::clipboard()->clear();
        copies.at(i)->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), expected.at(i));
    }
}

TEST_F(ColorPinTest, ComesBackAfterARestart)
{
    auto* pin = qobject_cast<PinWindowColor*>(pinText(QStringLiteral("10,20,30,40")));
    ASSERT_NE(pin, nullptr);
    const QRectF swatch = pin->colorItem()->boundingRect();
    pin->saveData();
    PinWindowRoute* next = restart();
    ASSERT_EQ(next->pins().size(), 1);
    auto* back = qobject_cast<PinWindowColor*>(next->pins().first());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->colorItem(), nullptr);
    EXPECT_EQ(back->colorItem()->color(), QColor(10, 20, 30, 40));
    EXPECT_EQ(back->colorItem()->boundingRect(), swatch);
}
