// The cards of message boxes, notice cards and toasts: opaque cards whose text stands out from
// their background in both modes, see-through windows only where a compositing manager blends
// them, square and without a see-through margin where none runs.
#include "notification/JuxMsgBox.h"
#include "notification/JuxNotification.h"
#include "notification/JuxNotificationWindow.h"
#include "notification/JuxToastsMessage.h"
#include "notification/NoticeCardSurface.h"
#include "notification/NotificationSound.h"
#include "style/JuxStyleTheme.h"

#include "support/Readability.h"
#include "support/fakes/FakeWindowStateService.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Notice
{
    QPointer<QWidget> window;
    QPointer<QLabel> text;
    // The widget that paints the card.
    QPointer<QWidget> card;
    std::function<void()> discard;
};

Notice messageBox()
{
    auto* box = new JuxMsgBox;
    box->setTitle(QStringLiteral("Close Confirmation"));
    box->setMessage(QStringLiteral("Confirm to exit the screenshot?"));
    box->setButton(JuxMsgBox::ButtonConfirm, QStringLiteral("Yes"), JuxMsgBox::ButtonColorMain);
    box->updateQSS();
    return {box, box->messageLabel(), box->findChild<QWidget*>(QStringLiteral("centralwidget")),
            [box] { delete box; }};
}

Notice noticeCard()
{
    JuxNotificationParams params;
    params.title = QStringLiteral("Save Failed");
    params.text = QStringLiteral("The folder cannot be written.");
    params.displayTime = 60000;
    JuxNotificationShow(params);
    JuxNotificationWindow* card = JuxNotificationWindow::sharedWindow();
    return {card, card ? card->textLabel() : nullptr, card ? card->centralWidget() : nullptr,
            [] { JuxNotificationClear(); }};
}

Notice toast()
{
    JuxToastsMessage::Params params;
    params.text = QStringLiteral("Copied to clipboard");
    params.type = JuxToastsMessage::ToastSuccess;
    params.displayTime = 0;
    auto* toast = new JuxToastsMessage(params, nullptr);
    return {toast, toast->label(), toast->frame(), [toast] { delete toast; }};
}

class NoticeSurface : public ::testing::Test
{
protected:
    void SetUp() override { NotificationSound::setPlayerForTest([] {}); }
    void TearDown() override
    {
        NotificationSound::setPlayerForTest({});
        JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Dark);
    }
    velmo::test::FakeWindowStateService windows;
};

const struct
{
    const char* name;
    std::function<Notice()> make;
} kNotices[] = {{"message box", messageBox}, {"notice card", noticeCard}, {"toast", toast}};

} // namespace

TEST_F(NoticeSurface, TextStandsOutFromAnOpaqueCardInBothModes)
{
    for (const auto mode : {JuxStyleTheme::Light, JuxStyleTheme::Dark}) {
        JuxStyleTheme::instance()->setThemeMode(mode);
        for (const auto& kind : kNotices) {
            const Notice notice = kind.make();
            ASSERT_TRUE(notice.window && notice.text) << kind.name;
            const QImage image = notice.window->grab().toImage();
            const QRect text(notice.text->mapTo(notice.window, QPoint()), notice.text->size());
            const velmo::test::AreaColours colours = velmo::test::areaColours(image, text);
            EXPECT_EQ(colours.background.alpha(), 255) << kind.name << " in mode " << mode;
            EXPECT_GT(colours.contrasting, 60) << kind.name << " in mode " << mode;
            notice.discard();
        }
    }
}

TEST_F(NoticeSurface, SeeThroughOnlyWhereACompositorBlends)
{
    for (const bool compositor : {false, true}) {
        windows.setCompositorRunning(compositor);
        for (const auto& kind : kNotices) {
            const Notice notice = kind.make();
            ASSERT_TRUE(notice.window) << kind.name;
            EXPECT_EQ(notice.window->testAttribute(Qt::WA_TranslucentBackground), compositor) << kind.name;
            EXPECT_EQ(NoticeCardSurface::isSquare(notice.window), !compositor) << kind.name;
            if (!compositor) {
                // No see-through margin around the card: it would show black.
                notice.window->layout()->setGeometry(notice.window->rect());
                EXPECT_EQ(notice.card->geometry(), notice.window->rect()) << kind.name;
            }
            notice.discard();
        }
    }
}
