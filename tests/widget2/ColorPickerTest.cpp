#include "widget2/ColorPicker.h"

#include "support/LogCapture.h"
#include "widget/DialogUtils.h"

#include "InputTestSupport.h"
#include "ScreenRatio.h"

#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using JuxWidget2::ColorPicker;
using widget2test::ActiveHost;
using widget2test::AnimationSwitch;

namespace {

// Types into the editor as the user does, starting from an empty field.
void typeInto(ColorPicker& picker, const QString& text)
{
    picker.editor()->clear();
    QTest::keyClicks(picker.editor(), text);
}

struct StandardColourDialog
{
    StandardColourDialog() : previous(colorDialogConfigStyle) { colorDialogConfigStyle = 0; }
    ~StandardColourDialog() { colorDialogConfigStyle = previous; }
    int previous;
};

void answerColourDialog(const QColor& colour)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, colour] {
        auto* dialog = qobject_cast<QColorDialog*>(currentColorDialog());
        if (!dialog || !dialog->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (colour.isValid()) {
            dialog->setCurrentColor(colour);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    timer->start();
}

} // namespace

TEST(ColorPicker, SizeAndEditorSpan)
{
    ScreenRatio ratio(1.0);
    ColorPicker picker;
    EXPECT_EQ(picker.size(), QSize(108, 24));
    EXPECT_EQ(picker.editor()->x(), 30);
    EXPECT_EQ(picker.editor()->x() + picker.editor()->width(), 102);
    EXPECT_EQ(picker.color(), QColor(0x33, 0x9C, 0xFF));
    EXPECT_EQ(picker.editor()->text(), QStringLiteral("#339CFF"));
}

TEST(ColorPicker, HexTyping)
{
    AnimationSwitch animations(false);
    const struct
    {
        const char* name;
        const char* typed;
        QColor colour;
        const char* textAfterEditing;
    } rows[] = {
        {"six digits without the number sign", "FF0000", QColor(255, 0, 0), "#FF0000"},
        {"lower case with the sign", "#00ff7f", QColor(0, 255, 127), "#00FF7F"},
        {"eight digits give alpha", "#80FF0000", QColor(255, 0, 0, 128), "#80FF0000"},
        {"five digits change nothing", "12345", QColor(0x33, 0x9C, 0xFF), "#339CFF"},
        {"junk is refused by the validator", "zz#q!", QColor(0x33, 0x9C, 0xFF), "#339CFF"},
    };
    for (const auto& row : rows) {
        ColorPicker picker;
        QSignalSpy changes(&picker, &ColorPicker::sigColorChanged);
        typeInto(picker, QString::fromLatin1(row.typed));
        EXPECT_EQ(picker.color(), row.colour) << row.name;
        if (row.colour == QColor(0x33, 0x9C, 0xFF)) {
            EXPECT_EQ(changes.count(), 0) << row.name;
        } else {
            ASSERT_FALSE(changes.isEmpty()) << row.name;
            EXPECT_EQ(changes.last().at(0).value<QColor>(), row.colour) << row.name << ": reported at once";
        }
        QTest::keyClick(picker.editor(), Qt::Key_Return);
        EXPECT_EQ(picker.editor()->text(), QString::fromLatin1(row.textAfterEditing)) << row.name;
    }
}

TEST(ColorPicker, PastedText)
{
    AnimationSwitch animations(false);
    const struct
    {
        const char* pasted;
        const char* text;
        QColor colour;
    } rows[] = {
        {"rgb(1,2,3)", "#339CFF", QColor(0x33, 0x9C, 0xFF)},
        {"#1234567", "#1234567", QColor(0x33, 0x9C, 0xFF)},
        {"12345", "12345", QColor(0x33, 0x9C, 0xFF)},
        {"#123456789", "#12345678", QColor::fromRgba(0x12345678)}, // cut at the maximum length
        {"#80FF0000", "#80FF0000", QColor(255, 0, 0, 128)},
    };
    for (const auto& row : rows) {
        ColorPicker picker;
        picker.editor()->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(row.pasted));
        picker.editor()->paste();
        EXPECT_EQ(picker.editor()->text(), QString::fromLatin1(row.text)) << row.pasted;
        EXPECT_EQ(picker.color(), row.colour) << row.pasted;
    }
}

TEST(ColorPicker, TextContrastsWithTheColour)
{
    AnimationSwitch animations(false);
    const struct
    {
        const char* colour;
        QColor text;
    } rows[] = {
        {"#FFFF00", Qt::black},
        {"#202020", Qt::white},
        {"#00000000", Qt::black}, // transparent: the light backdrop decides
        {"#0000FF", Qt::white},
    };
    for (const auto& row : rows) {
        ColorPicker picker;
        picker.setColor(QColor(QString::fromLatin1(row.colour)));
        EXPECT_EQ(picker.editorTextColor(), row.text) << row.colour;
        EXPECT_EQ(picker.editor()->palette().color(QPalette::Text), row.text) << row.colour;
    }
}

TEST(ColorPicker, TranslucentColoursShowTheCheckerboard)
{
    AnimationSwitch animations(false);
    ScreenRatio ratio(1.0);
    ColorPicker picker;
    auto cellsDiffer = [&] {
        const QImage image = picker.grab().toImage();
        // Two neighbouring 4-pixel cells of the box, right of the editor's text.
        return image.pixelColor(104, 10) != image.pixelColor(100, 10) ||
               image.pixelColor(104, 14) != image.pixelColor(104, 10);
    };
    picker.setColor(QColor(255, 0, 0));
    EXPECT_FALSE(cellsDiffer());
    picker.setColor(QColor(255, 0, 0, 128));
    EXPECT_TRUE(cellsDiffer());
}

TEST(ColorPicker, AlphaChannelSwitch)
{
    AnimationSwitch animations(false);
    ColorPicker picker(QColor(0, 0, 255, 100), nullptr);
    EXPECT_EQ(picker.editor()->text(), QStringLiteral("#640000FF"));
    QSignalSpy changes(&picker, &ColorPicker::sigColorChanged);
    picker.setAlphaChannelEnabled(false);
    EXPECT_EQ(picker.color(), QColor(0, 0, 255));
    EXPECT_EQ(picker.editor()->text(), QStringLiteral("#0000FF"));
    EXPECT_EQ(picker.editor()->maxLength(), 7);
    EXPECT_EQ(changes.count(), 1);
    picker.setColor(QColor(0, 255, 0, 10));
    EXPECT_EQ(picker.color().alpha(), 255) << "without the alpha channel every colour is opaque";
    picker.setAlphaChannelEnabled(true);
    EXPECT_EQ(picker.editor()->maxLength(), 9);
}

TEST(ColorPicker, RefusesInvalidColoursAndIgnoresRepeats)
{
    velmo::test::LogCapture log;
    ColorPicker fallback(QColor(), nullptr);
    EXPECT_EQ(fallback.color(), QColor(0x33, 0x9C, 0xFF));
    EXPECT_TRUE(log.contains(QStringLiteral("[ColorPicker::ColorPicker] Invalid initial color")));

    ColorPicker picker(Qt::red, nullptr);
    QSignalSpy changes(&picker, &ColorPicker::sigColorChanged);
    picker.setColor(QColor());
    EXPECT_TRUE(log.contains(QStringLiteral("[ColorPicker::setColor] Invalid color")));
    EXPECT_EQ(picker.color(), QColor(Qt::red));
    picker.editor()->setText(QStringLiteral("#12"));
    picker.setColor(Qt::red);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(picker.editor()->text(), QStringLiteral("#FF0000")) << "the text is still rewritten";
}

TEST(ColorPicker, ColourChangesCrossFade)
{
    ActiveHost host;
    auto* picker = new ColorPicker(Qt::black, &host.window);
    picker->show();
    picker->setColor(Qt::white);
    EXPECT_EQ(picker->color(), QColor(Qt::white));
    EXPECT_EQ(picker->property("displayColor").value<QColor>(), QColor(Qt::black));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return picker->property("displayColor").value<QColor>() == QColor(Qt::white); }, 1000));
}

TEST(ColorPicker, WheelMarkOpensTheColourDialog)
{
    AnimationSwitch animations(false);
    ScreenRatio ratio(1.0);
    StandardColourDialog standard;
    ActiveHost host;
    auto* picker = new ColorPicker(Qt::red, &host.window);
    picker->show();
    QSignalSpy changes(picker, &ColorPicker::sigColorChanged);
    const QPoint wheel = picker->colorWheelRect().center().toPoint();

    answerColourDialog(QColor());
    QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, wheel);
    EXPECT_EQ(picker->color(), QColor(Qt::red)) << "cancelled";

    answerColourDialog(QColor(0, 128, 0));
    QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, wheel);
    EXPECT_EQ(picker->color(), QColor(0, 128, 0));
    EXPECT_EQ(picker->editor()->text(), QStringLiteral("#008000"));
    EXPECT_EQ(changes.count(), 1);
}
