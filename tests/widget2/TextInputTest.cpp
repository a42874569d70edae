#include "widget2/SearchLineEdit.h"
#include "widget2/SingleRowInput.h"

#include "InputTestSupport.h"
#include "ScreenRatio.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using JuxWidget2::SearchLineEdit;
using JuxWidget2::SingleRowInput;
using widget2test::ActiveHost;
using widget2test::centreOf;
using widget2test::AnimationSwitch;

namespace {

void sendPreedit(QWidget* editor, const QString& preedit)
{
    QInputMethodEvent event(preedit, {});
    QApplication::sendEvent(editor, &event);
}

void sendCommit(QWidget* editor, const QString& commit)
{
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(editor, &event);
}

// Records signals by name and argument, in the order they arrive.
struct SignalLog
{
    QStringList entries;
    QObject context;
    std::function<void(QString)> recorder(const char* name)
    {
        return [this, name](const QString& text) { entries << QStringLiteral("%1(%2)").arg(name, text); };
    }
};

} // namespace

TEST(TextInputs, SizesFollowThePixelRatio)
{
    const struct
    {
        const char* name;
        double ratio;
        std::function<QWidget*()> make;
        QSize size;
    } rows[] = {
        {"single-row input", 1.5, [] { return new SingleRowInput; }, QSize(248, 36)},
        {"embedded single-row input", 1.5,
         [] {
             auto* input = new SingleRowInput;
             input->setEmbedded(true);
             return input;
         },
         QSize(248, 42)},
        {"search field", 1.25, [] { return new SearchLineEdit; }, QSize(256, 40)},
    };
    for (const auto& row : rows) {
        ScreenRatio ratio(row.ratio);
        std::unique_ptr<QWidget> widget(row.make());
        widget->resize(widget->sizeHint());
        EXPECT_EQ(widget->size(), row.size) << row.name;
    }
}

TEST(TextInputs, FirstCharacterMakesRoomForTheClearIcon)
{
    ScreenRatio ratio(1.0);
    SingleRowInput input;
    input.setClearIconVisible(true);
    const int fullWidth = input.editor()->width();
    EXPECT_EQ(fullWidth, input.width() - 2 * 9) << "padding on both sides only";
    EXPECT_FALSE(input.isClearButtonShown());
    input.setText(QStringLiteral("a"));
    EXPECT_TRUE(input.isClearButtonShown());
    EXPECT_EQ(input.editor()->width(), fullWidth - 20);
    input.setReadOnly(true);
    EXPECT_FALSE(input.isClearButtonShown()) << "a read-only field never offers clearing";
    EXPECT_EQ(input.editor()->width(), fullWidth);

    SearchLineEdit search;
    const int searchWidth = search.editor()->width();
    search.setText(QStringLiteral("a"));
    EXPECT_TRUE(search.isClearButtonVisible());
    EXPECT_EQ(search.editor()->width(), searchWidth - 27);
    search.clear();
    EXPECT_EQ(search.editor()->width(), searchWidth);
}

TEST(TextInputs, ClearIconEmptiesTheFieldAndKeepsFocus)
{
    ScreenRatio ratio(1.0);
    ActiveHost host;
    auto* input = new SingleRowInput(QStringLiteral("hello"), &host.window);
    input->setClearIconVisible(true);
    input->show();
    SignalLog log;
    QObject::connect(input, &SingleRowInput::sigTextChanged, &log.context, log.recorder("changed"));
    QObject::connect(input, &SingleRowInput::sigTextEdited, &log.context, log.recorder("edited"));
    const QPoint icon = centreOf(input->clearButtonRect());

    // Pressed on the icon, released elsewhere: nothing happens.
    QTest::mousePress(input, Qt::LeftButton, Qt::NoModifier, icon);
    QTest::mouseRelease(input, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(input->text(), QStringLiteral("hello"));
    EXPECT_TRUE(log.entries.isEmpty());

    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, icon);
    EXPECT_EQ(input->text(), QString());
    EXPECT_EQ(log.entries, QStringList({"changed()", "edited()"}));
    EXPECT_TRUE(input->editor()->hasFocus());

    SearchLineEdit* search = new SearchLineEdit(&host.window);
    search->move(0, 60);
    search->show();
    search->setText(QStringLiteral("query"));
    QStringList order;
    QObject::connect(search, &SearchLineEdit::sigSearchTextChanged,
                     [&](const QString& text) { order << QStringLiteral("changed(%1)").arg(text); });
    QObject::connect(search, &SearchLineEdit::sigSearchTextCleared, [&] { order << QStringLiteral("cleared"); });
    QTest::mouseClick(search, Qt::LeftButton, Qt::NoModifier, centreOf(search->clearButtonRect()));
    EXPECT_EQ(search->text(), QString());
    EXPECT_EQ(order, QStringList({"changed()", "cleared"}));
    EXPECT_TRUE(search->editor()->hasFocus());
}

TEST(TextInputs, DisabledClearIconDoesNotReact)
{
    ScreenRatio ratio(1.0);
    SingleRowInput input(QStringLiteral("keep"), nullptr);
    input.setClearIconVisible(true);
    input.setEnabled(false);
    const QPoint icon = centreOf(input.clearButtonRect());
    QTest::mouseMove(&input, icon);
    EXPECT_FALSE(input.isClearHovered());
    QTest::mouseClick(&input, Qt::LeftButton, Qt::NoModifier, icon);
    EXPECT_EQ(input.text(), QStringLiteral("keep"));

    SearchLineEdit search;
    search.setText(QStringLiteral("keep"));
    search.setEnabled(false);
    QTest::mouseClick(&search, Qt::LeftButton, Qt::NoModifier, centreOf(search.clearButtonRect()));
    EXPECT_EQ(search.text(), QStringLiteral("keep"));
}

TEST(TextInputs, ReturnDuringCompositionIsTheInputMethods)
{
    ActiveHost host;
    auto* input = new SingleRowInput(&host.window);
    input->show();
    input->setFocus();
    QSignalSpy returns(input, &SingleRowInput::sigReturnPressed);
    sendPreedit(input->editor(), QStringLiteral("ni"));
    EXPECT_TRUE(input->isComposing());
    QTest::keyClick(input->editor(), Qt::Key_Return);
    EXPECT_EQ(returns.count(), 0);
    sendCommit(input->editor(), QStringLiteral("你"));
    EXPECT_FALSE(input->isComposing());
    EXPECT_EQ(input->text(), QStringLiteral("你"));
    QTest::keyClick(input->editor(), Qt::Key_Return);
    EXPECT_EQ(returns.count(), 1);
}

TEST(TextInputs, FrameFollowsKeyboardFocus)
{
    AnimationSwitch animations(false);
    ActiveHost host;
    auto* input = new SingleRowInput(&host.window);
    auto* search = new SearchLineEdit(&host.window);
    search->move(0, 60);
    input->show();
    search->show();
    const JuxWidget2::SemanticTheme theme = JuxWidget2::ThemeControl::instance()->colorTheme(input);
    EXPECT_EQ(input->displayBorderColor(), theme.border);
    QSignalSpy focus(input, &SingleRowInput::sigFocusChanged);
    input->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(input->displayBorderColor(), theme.textPrimary);
    search->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(input->displayBorderColor(), theme.border);
    EXPECT_EQ(search->displayBorderColor(), theme.textPrimary);
    ASSERT_EQ(focus.count(), 2);
    EXPECT_TRUE(focus.at(0).at(0).toBool());
    EXPECT_FALSE(focus.at(1).at(0).toBool());
}

TEST(TextInputs, HugePasteHonoursTheMaximumLength)
{
    ActiveHost host;
    auto* input = new SingleRowInput(&host.window);
    input->setMaxLength(500);
    input->show();
    input->setFocus();
    QSignalSpy changes(input, &SingleRowInput::sigTextChanged);
    QGuiApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('x')));
    input->editor()->paste();
    EXPECT_EQ(input->text().size(), 500);
    EXPECT_EQ(changes.count(), 1);
}
