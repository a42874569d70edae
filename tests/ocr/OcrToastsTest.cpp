// The copy-success and no-text toasts switch themselves off: closed by hand they ask whether
// they should stop, the answer sticks, and a toast that closes by itself asks nothing.
#include "OcrTestSupport.h"

#include "ocr/OcrConfirmedDialog.h"
#include "support/MsgBoxAnswerer.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace OcrToastsTest {

using OcrTestSupport::OcrLocalStorage;

struct ToastCase
{
    const char* name;
    void (*show)();
    const char* text;
    const char* showKey;
    const char* dontAskKey;
    const char* question;
};

struct AnswerCase
{
    const char* name;
    JuxMsgBox::ButtonType button;
    bool tick;
    bool showAfter;
    bool dontAskAfter;
};

struct Case
{
    ToastCase toast;
    AnswerCase answer;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.toast.name << "_" << c.answer.name;
}

JuxToastsMessage* shownToast(const QString& text)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* toast = qobject_cast<JuxToastsMessage*>(w);
        if (toast && toast->isVisible() && toast->label()->text() == text) {
            return toast;
        }
    }
    return nullptr;
}

bool stored(const char* key, bool fallback)
{
    return LocalStorage.get(QLatin1String(key), fallback).toBool();
}

const ToastCase kCopied{"CopySuccess", &OcrConfirmedDialog::showCopySuccessToast, "Text copied successfully",
                        "Ocr.SuccessToast.ShowToast", "Ocr.SuccessToast.DontAskAgain",
                        "Do you want to stop showing text copy success notifications in the future?"};
const ToastCase kNoText{"NoText", &OcrConfirmedDialog::showNoTextToast, "No text detected",
                        "Ocr.NoTextToast.ShowToast", "Ocr.NoTextToast.DontAskAgain",
                        "Do you want to stop showing notifications when no text is detected?"};

class OcrToastClosedByHand : public ::testing::TestWithParam<Case>
{
};

TEST_P(OcrToastClosedByHand, AsksAndKeepsTheAnswer)
{
    const Case c = GetParam();
    OcrLocalStorage storage;
    c.toast.show();
    QPointer<JuxToastsMessage> toast = shownToast(QLatin1String(c.toast.text));
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->closeButtonVisible());
    MsgBoxAnswerer answer(c.answer.button, c.answer.tick);
    toast->closeButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answer.messages.isEmpty(); }, 5000)) << "no question came";
    EXPECT_EQ(answer.messages, QStringList{QLatin1String(c.toast.question)});
    QTest::qWait(50);
    EXPECT_EQ(stored(c.toast.showKey, true), c.answer.showAfter);
    EXPECT_EQ(stored(c.toast.dontAskKey, false), c.answer.dontAskAfter);

    // The next toast follows the answer, and asks again only when allowed to.
    EXPECT_TRUE(QTest::qWaitFor([&] { return toast.isNull(); }, 3000));
    c.toast.show();
    QPointer<JuxToastsMessage> next = shownToast(QLatin1String(c.toast.text));
    EXPECT_EQ(next != nullptr, c.answer.showAfter);
    if (next) {
        next->closeButton()->click();
        const int expected = c.answer.dontAskAfter ? 1 : 2;
        // The fade-out and the pause before the question are well within the wait.
        const bool askedAgain = QTest::qWaitFor([&] { return answer.messages.size() > 1; }, 2000);
        EXPECT_EQ(askedAgain, !c.answer.dontAskAfter);
        EXPECT_EQ(answer.messages.size(), expected);
    }
}

const AnswerCase kStop{"DontShowAgain", JuxMsgBox::ButtonConfirm, false, false, false};
const AnswerCase kKeep{"ContinueToShow", JuxMsgBox::ButtonCancel, false, true, false};
const AnswerCase kKeepAndNeverAsk{"ContinueToShowAndDontAskAgain", JuxMsgBox::ButtonCancel, true, true, true};

INSTANTIATE_TEST_SUITE_P(Answers, OcrToastClosedByHand,
                         ::testing::Values(Case{kCopied, kStop}, Case{kCopied, kKeep}, Case{kCopied, kKeepAndNeverAsk},
                                           Case{kNoText, kStop}, Case{kNoText, kKeepAndNeverAsk}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.toast.name) + "_" + info.param.answer.name;
                         });

TEST(OcrToast, ClosingByItselfAsksNothing)
{
    OcrLocalStorage storage;
    MsgBoxAnswerer answer(JuxMsgBox::ButtonConfirm, false);
    OcrConfirmedDialog::showCopySuccessToast();
    QPointer<JuxToastsMessage> toast = shownToast(QStringLiteral("Text copied successfully"));
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast.isNull(); }, 10000));
    QTest::qWait(300);
    EXPECT_TRUE(answer.messages.isEmpty());
    EXPECT_TRUE(stored("Ocr.SuccessToast.ShowToast", true));
}

} // namespace OcrToastsTest
