// The settings' questions asked with the program's message box: which answer each way of closing
// the box gives, and how the caller's buttons and roles land on the box.
#include "base/ProgramConfDialogs.h"
#include "notification/JuxMsgBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

enum class Close
{
    First,  // the box's cancel button, or its only button
    Second, // the box's confirm button
    Glyph,
    Escape,
};

struct QuestionCase
{
    const char* name;
    QStringList buttons;
    QList<int> roles;
    Close close;
    int expected;
};

JuxMsgBox* openBox()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<JuxMsgBox*>(w); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

QString colourOf(const QPushButton* button)
{
    if (button->property("MainButton").isValid()) {
        return QStringLiteral("main");
    }
    return button->property("DangerButton").isValid() ? QStringLiteral("danger") : QStringLiteral("plain");
}

class ProgramQuestion : public ::testing::TestWithParam<QuestionCase>
{
protected:
    // Waits on a zero-delay timer for the box to be up, notes what it shows, then closes it.
    int ask(const QuestionCase& c)
    {
        QTimer driver;
        driver.setInterval(0);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            JuxMsgBox* box = openBox();
            if (!box) {
                return;
            }
            driver.stop();
            for (auto type : {JuxMsgBox::ButtonCancel, JuxMsgBox::ButtonConfirm}) {
                QPushButton* b = box->button(type);
                shown << (b->isVisibleTo(box) ? b->text() + QLatin1Char('/') + colourOf(b) : QString());
            }
            const bool single = !box->button(JuxMsgBox::ButtonCancel)->isVisibleTo(box);
            switch (c.close) {
            case Close::First:
                box->button(single ? JuxMsgBox::ButtonConfirm : JuxMsgBox::ButtonCancel)->click();
                break;
            case Close::Second:
                box->button(JuxMsgBox::ButtonConfirm)->click();
                break;
            case Close::Glyph:
                box->closeGlyph()->click();
                break;
            case Close::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            }
        });
        driver.start();
        ProgramConfDialogs dialogs;
        return dialogs.question(nullptr, QStringLiteral("Title"), QStringLiteral("Message"), 1, c.buttons,
                                c.roles);
    }

    QStringList shown; // "text/colour" of the cancel and confirm places, empty when hidden
};

TEST_P(ProgramQuestion, AnswersWithTheIndexOfTheChosenButton)
{
    const QuestionCase& c = GetParam();
    EXPECT_EQ(ask(c), c.expected);
}

const QList<int> kPlainDanger{ZuvConf::ConfDialogs::RolePlain, ZuvConf::ConfDialogs::RoleDanger};

INSTANTIATE_TEST_SUITE_P(
    Closing, ProgramQuestion,
    ::testing::Values(
        QuestionCase{"TwoFirst", {"No", "Yes"}, kPlainDanger, Close::First, 0},
        QuestionCase{"TwoSecond", {"No", "Yes"}, kPlainDanger, Close::Second, 1},
        QuestionCase{"TwoGlyph", {"No", "Yes"}, kPlainDanger, Close::Glyph, ZuvConf::ConfDialogs::kNoAnswer},
        QuestionCase{
            "TwoEscape", {"No", "Yes"}, kPlainDanger, Close::Escape, ZuvConf::ConfDialogs::kNoAnswer},
        QuestionCase{"OneButton", {"OK"}, {ZuvConf::ConfDialogs::RoleMain}, Close::First, 0},
        QuestionCase{"OneEscape",
                     {"OK"},
                     {ZuvConf::ConfDialogs::RoleMain},
                     Close::Escape,
                     ZuvConf::ConfDialogs::kNoAnswer}),
    [](const ::testing::TestParamInfo<QuestionCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramQuestion, TwoButtonsGoCancelThenConfirmWithTheirRolesColours)
{
    ask({"", {"Keep", "Delete"}, kPlainDanger, Close::Glyph, 0});
    EXPECT_EQ(shown, QStringList({"Keep/plain", "Delete/danger"}));
}

TEST_F(ProgramQuestion, OneButtonIsTheConfirmButtonAlone)
{
    ask({"", {"OK"}, {ZuvConf::ConfDialogs::RoleMain}, Close::Glyph, 0});
    EXPECT_EQ(shown, QStringList({"", "OK/main"}));
}

TEST(ProgramQuestionRefusal, MoreButtonsThanTheBoxHoldsAreNotAskedAndAnswerNothing)
{
    ProgramConfDialogs dialogs;
    EXPECT_EQ(dialogs.question(nullptr, "T", "M", 0, {"A", "B", "C"}, {}), ZuvConf::ConfDialogs::kNoAnswer);
    EXPECT_EQ(openBox(), nullptr);
}

} // namespace
