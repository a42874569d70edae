// The card and the mark of a code found in a screenshot: the mark is a ring in the theme's accent
// colour, the text box grows with the text up to its limit and then scrolls, the link button
// shows only for web addresses, Ctrl+C copies a selection, the close button keeps the card shut
// until the cursor leaves, and a card near the screen's edge stays on it.
#include "platform/kits/JuxIconButton.h"
#include "platform/kits/QRCodeResult.h"
#include "screenshot/QRCodeLayer.h"
#include "screenshot/QRCodePopupWidget.h"
#include "screenshot/QRCodeWidget.h"
#include "style/JuxStyleTheme.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <QGraphicsProxyWidget>
#include <gtest/gtest.h>

namespace QRCodeCardTest {

TEST(QRCodeMark, IsARingInTheThemesAccentColour)
{
    QRCodeWidget mark(QRect(100, 100, 80, 80), QStringLiteral("code"), 1.0, 0);
    EXPECT_EQ(mark.size(), QSize(32, 32));
    EXPECT_EQ(mark.indicatorColor(), JuxStyleTheme::instance()->getColor(QStringLiteral("accent/accent")));
    EXPECT_EQ(mark.indicatorDiameter(), 28);
    EXPECT_EQ(mark.indicatorBorderWidth(), 2);
    const QImage shown = mark.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(16, 16)), mark.indicatorColor()) << "the centre";
    EXPECT_EQ(QColor(shown.pixel(16, 1)), QColor(Qt::white)) << "the ring";
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << "outside the ring";
    // At 150 % the mark and its ring grow with the screen.
    QRCodeWidget large(QRect(100, 100, 80, 80), QStringLiteral("code"), 1.5, 0);
    EXPECT_EQ(large.size(), QSize(48, 48));
    EXPECT_EQ(large.indicatorDiameter(), 42);
}

TEST(QRCodeCard, TheTextBoxGrowsWithTheTextAndThenScrolls)
{
    const struct
    {
        const char* name;
        QString text;
        int height;
        bool scrolls;
    } cases[] = {
        {"one line", QStringLiteral("https://example.org"), 24, false},
        {"past the limit", QString(600, QLatin1Char('W')), 150, true},
    };
    for (const auto& c : cases) {
        QRCodePopupWidget card(c.text, 1.0, 0);
        card.adjustHeights();
        if (c.scrolls) {
            EXPECT_EQ(card.textEdit()->height(), c.height) << c.name;
        } else {
            EXPECT_GE(card.textEdit()->height(), c.height) << c.name;
            EXPECT_LT(card.textEdit()->height(), 60) << c.name;
        }
        EXPECT_EQ(card.textEdit()->verticalScrollBarPolicy(),
                  c.scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff)
            << c.name;
        EXPECT_EQ(card.width(), 360 + 2 * card.margin()) << c.name;
        EXPECT_EQ(card.height(), card.containerSize().height() + 2 * card.margin()) << c.name;
    }
}

TEST(QRCodeCard, OnlyWebAddressesGetTheLinkButton)
{
    const struct
    {
        const char* text;
        bool link;
    } cases[] = {{"https://example.org/a?b=c", true}, {"http://x.y", true},      {"HTTPS://EXAMPLE.ORG", false},
                 {"www.example.org", false},          {"ftp://files.org", false}, {"http://a b", false},
                 {"plain text", false}};
    for (const auto& c : cases) {
        QRCodePopupWidget card(QLatin1String(c.text), 1.0, 0);
        EXPECT_EQ(!card.linkButton()->isHidden(), c.link) << c.text;
    }
}

TEST(QRCodeCard, CopiesTheSelectionWithCtrlCAndTheWholeTextWithTheButton)
{
    QRCodePopupWidget card(QStringLiteral("first line\nsecond line"), 1.0, 0);
    QSignalSpy finished(&card, &QRCodePopupWidget::sigActionFinish);
    card.show();
    QTextCursor cursor = card.textEdit()->textCursor();
    cursor.setPosition(6);
    cursor.setPosition(17, QTextCursor::KeepAnchor);
    card.textEdit()->setTextCursor(cursor);
    QTest::keyClick(card.textEdit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("line\nsecond"));
    EXPECT_EQ(finished.count(), 1);
    // Without a selection Ctrl+C is the text box's own and finishes nothing.
    cursor.clearSelection();
    card.textEdit()->setTextCursor(cursor);
    QTest::keyClick(card.textEdit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(finished.count(), 1);
    card.copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("first line\nsecond line"));
    EXPECT_EQ(finished.count(), 2);
    EXPECT_TRUE(card.copyButton()->isChecked()) << "the copy button keeps its accent look";
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("qrCopyButtonText"))->text(), QStringLiteral("Copy text"));
    EXPECT_EQ(card.findChild<JuxIconButton*>(QStringLiteral("qrCopyButtonIcon"))->iconChar(), QChar(0xE607));
}

class QRCodeCardInScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view.setScene(&scene);
        scene.setSceneRect(0, 0, 1000, 800);
        view.setFixedSize(1000, 800);
    }
    // One code whose card is in the scene.
    void addCode(const QRect& codeRect)
    {
        QRCodeResult result;
        QRCodeResult::Code code;
        code.type = QRCodeResult::QRCode;
        code.corners = {QPointF(codeRect.topLeft()), QPointF(codeRect.topRight()), QPointF(codeRect.bottomRight()),
                        QPointF(codeRect.bottomLeft())};
        result.append(QStringLiteral("https://example.org"), code);
        layer = new QRCodeLayer(nullptr, &view);
        layer->setResultJson(result.toJson());
        layer->setDetectEnable(true);
        layer->setDisplayRect(QRect(0, 0, 1000, 800));
    }

    QGraphicsScene scene;
    QGraphicsView view;
    QRCodeLayer* layer = nullptr;
};

TEST_F(QRCodeCardInScene, ACardClosedByItsButtonStaysShutUntilTheCursorLeaves)
{
    addCode(QRect(100, 100, 80, 80));
    layer->onHover(QPointF(140, 140));
    ASSERT_TRUE(layer->popupProxy(0)->isVisible());
    auto* card = qobject_cast<QRCodePopupWidget*>(layer->popupProxy(0)->widget());
    ASSERT_NE(card, nullptr);
    card->closeButton()->click();
    EXPECT_FALSE(layer->popupProxy(0)->isVisible());
    layer->onHover(QPointF(141, 141));
    EXPECT_FALSE(layer->popupProxy(0)->isVisible());
    layer->onHover(QPointF(700, 700));
    layer->onHover(QPointF(140, 140));
    EXPECT_TRUE(layer->popupProxy(0)->isVisible());
}

TEST_F(QRCodeCardInScene, ACardNearTheRightEdgeStaysOnTheScreen)
{
    view.show();
    const QRect screen = view.screen()->geometry();
    const QPointF right = view.mapToScene(view.mapFromGlobal(QPoint(screen.right(), screen.center().y())));
    addCode(QRect(int(right.x()) - 60, 300, 50, 50));
    layer->onHover(QPointF(right.x() - 35, 325));
    ASSERT_TRUE(layer->popupProxy(0)->isVisible());
    auto* card = qobject_cast<QRCodePopupWidget*>(layer->popupProxy(0)->widget());
    const QRectF shown(layer->popupProxy(0)->pos() + QPointF(card->margin(), card->margin()),
                       QSizeF(card->containerSize()));
    EXPECT_LE(shown.right(), right.x() + 1.0);
    EXPECT_GT(shown.width(), 300);
}

TEST_F(QRCodeCardInScene, TheCardClosesShortlyAfterTheCursorLeavesMarkAndCard)
{
    addCode(QRect(100, 100, 80, 80));
    QRCodeWidget* mark = layer->indicator(0);
    auto* card = qobject_cast<QRCodePopupWidget*>(layer->popupProxy(0)->widget());
    ASSERT_NE(card, nullptr);
    QSignalSpy shown(layer, &QRCodeLayer::sigPopupVisibleChanged);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);

    QApplication::sendEvent(mark, &enter);
    ASSERT_TRUE(layer->popupProxy(0)->isVisible());
    // From the mark onto the card: the card stays open as long as the cursor rests on it.
    QApplication::sendEvent(mark, &leave);
    EXPECT_TRUE(mark->isHideTimerActive());
    QApplication::sendEvent(card, &enter);
    EXPECT_FALSE(mark->isHideTimerActive());
    QTest::qWait(3 * QRCodeWidget::kHideDelayMs);
    EXPECT_TRUE(layer->popupProxy(0)->isVisible());
    // Off the card: it closes once the delay has passed.
    QApplication::sendEvent(card, &leave);
    EXPECT_TRUE(layer->popupProxy(0)->isVisible()) << "not at once";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !layer->popupProxy(0)->isVisible(); }, 2000));
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(shown.count(), 2) << "opened and closed, once each";
}

TEST_F(QRCodeCardInScene, ACardOpensBesideItsMarkOrOverItInDirectModeWhereClosingLasts)
{
    addCode(QRect(300, 300, 80, 80));
    QRCodeWidget* mark = layer->indicator(0);
    QGraphicsProxyWidget* proxy = layer->popupProxy(0);
    auto* card = qobject_cast<QRCodePopupWidget*>(proxy->widget());
    ASSERT_NE(card, nullptr);
    const QRect r = mark->indicatorRect();
    for (const bool direct : {false, true}) {
        mark->setDirectMode(direct);
        mark->showPopup();
        ASSERT_TRUE(proxy->isVisible()) << direct;
        const QRectF shown(proxy->pos() + QPointF(card->margin(), card->margin()), QSizeF(card->containerSize()));
        if (direct) {
            EXPECT_NEAR(shown.center().x(), r.center().x(), 1.0);
            EXPECT_NEAR(shown.center().y(), r.center().y(), 1.0);
        } else {
            EXPECT_EQ(shown.topLeft(), QPointF(r.x() + r.width(), r.y())) << "beside the mark's top right";
        }
        mark->hidePopup();
    }
    // Direct mode: the cursor leaving changes nothing, and a card closed by hand stays closed.
    mark->setDirectMode(true);
    mark->showPopup();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(mark, &leave);
    EXPECT_FALSE(mark->isHideTimerActive());
    card->closeButton()->click();
    mark->showPopup();
    EXPECT_FALSE(proxy->isVisible());
    mark->setDirectMode(false);
    mark->showPopup();
    EXPECT_TRUE(proxy->isVisible()) << "closing lasts only while direct mode does";
}

} // namespace QRCodeCardTest
