// The code field: what a paste leaves in it, whatever the clipboard holds, and what typing can
// enter.
#include "auth/pages/VerifyCodeLineEdit.h"
#include "auth/pages/VerifyCodeDigits.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using JuxAuth::VerifyCodeLineEdit;

TEST(AuthCodeField, PasteKeepsOnlyTheFirstSixDigits)
{
    struct Case
    {
        const char* name;
        QString before;
        QString clipboard;
        QString after;
    };
    const Case cases[] = {
        {"digits between blanks and dashes", "", "12-34 56 789", "123456"},
        {"seven digits", "", "1234567", "123456"},
        {"no digits", "42", "abc", "42"},
        {"empty clipboard", "42", "", "42"},
        {"replaces the whole field", "123456", " 9 ", "9"},
        {"fullwidth digits", "",
         QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93\xef\xbc\x94\xef\xbc\x95\xef\xbc\x96"),
         "123456"},
        {"Arabic-Indic digits", "", QString::fromUtf8("\xd9\xa0\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4\xd9\xa5"),
         "012345"},
        {"mathematical digits beyond the BMP", "", QString::fromUtf8("\xf0\x9d\x9f\x8f\xf0\x9d\x9f\x90 7"),
         "127"},
        {"superscripts are no decimal digits", "",
         QString::fromUtf8("\xc2\xb2\xc2\xb3"
                           "5"),
         "5"},
        {"lone surrogate", "", QString(QChar(0xd835)) + QStringLiteral("8"), "8"},
    };
    const QKeySequence pasteKeys[] = {QKeySequence(Qt::CTRL | Qt::Key_V),
                                      QKeySequence(Qt::SHIFT | Qt::Key_Insert)};
    for (const Case& c : cases) {
        for (const QKeySequence& keys : pasteKeys) {
            VerifyCodeLineEdit field;
            field.setText(c.before);
            field.setCursorPosition(0);
            QGuiApplication::clipboard()->setText(c.clipboard);
            QTest::keySequence(&field, keys);
            EXPECT_EQ(field.text(), c.after) << c.name << " " << keys.toString().toStdString();
        }
    }
}

TEST(AuthCodeField, HugeClipboardTextStillGivesSixDigits)
{
    const QString noise(4 * 1024 * 1024, QLatin1Char('x'));
    struct Case
    {
        QString text;
        QString digits;
    };
    const Case cases[] = {
        {noise + QStringLiteral("123456789"), QStringLiteral("123456")},
        {QStringLiteral("98765432") + noise, QStringLiteral("987654")},
        {noise, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JuxAuth::verifyCodeDigits(c.text), c.digits);
    }
}

TEST(AuthCodeField, TypingTakesAtMostSixDigits)
{
    VerifyCodeLineEdit field;
    EXPECT_EQ(field.maxLength(), 6);
    QTest::keyClicks(&field, QStringLiteral("12a3-45 678"));
    EXPECT_EQ(field.text(), QStringLiteral("123456"));
}

TEST(AuthCodeField, ContextMenuPasteGoesThroughTheDigitFilter)
{
    VerifyCodeLineEdit field;
    field.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&field));
    QGuiApplication::clipboard()->setText(QStringLiteral("code: 65-43-21"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&field, &event);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 2000));
    bool triggered = false;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"))) {
            action->trigger();
            triggered = true;
        }
    }
    menu->close();
    ASSERT_TRUE(triggered);
    EXPECT_EQ(field.text(), QStringLiteral("654321"));
}
