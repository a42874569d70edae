// The playback controls on a real X server: the speed list opens while the pointer rests on the
// speed label and a click in it chooses; the ready-made bar takes its style sheet at every
// screen ratio, ratio 1 included.
#include "movie/widgets/FloatPlanePlaySpeed.h"
#include "movie/widgets/PlaySpeedLabel.h"
#include "style/JuxStyleTheme.h"

#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"

#include <QCursor>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(PlaySpeedX11, ThePointerOpensTheListAndAClickChooses)
{
    ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new PlaySpeedLabel(&window);
    layout->addWidget(label);
    window.setGeometry(200, 200, 200, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FloatPlanePlaySpeed* panel = label->speedPanel();
    QCursor::setPos(window.mapToGlobal(QPoint(5, 5)) + QPoint(300, 300));
    QTest::qWait(100);
    EXPECT_FALSE(panel->isVisible());

    QCursor::setPos(label->mapToGlobal(label->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 5000));
    QListWidget* list = panel->listWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    // Every speed is in view, none cut off.
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(i)))) << i;
    }

    QSignalSpy chosen(label, &PlaySpeedLabel::sigSpeedChanged);
    QListWidgetItem* half = list->findItems(QStringLiteral("0.5X"), Qt::MatchExactly).value(0);
    ASSERT_NE(half, nullptr);
    const QPoint at = list->visualItemRect(half).center();
    QCursor::setPos(list->viewport()->mapToGlobal(at));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_DOUBLE_EQ(chosen.first().at(0).toDouble(), 0.5);
    EXPECT_EQ(label->text(), QStringLiteral("0.5X"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 3000));
}

TEST(PlayCtrlStyleX11, TheBarIsStyledAtTheScreensRatio)
{
    const struct
    {
        const char* dpi;
        const char* ratio;
        int barHeight;
    } cases[] = {{"96", "1.000", 12}, {"144", "1.500", 18}, {"120", "1.250", 15}};
    const QString colour = JuxStyleTheme::instance()->getColor(QStringLiteral("ColorMain")).name();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_FONT_DPI"), QString::fromLatin1(c.dpi));
        const velmo::test::ChildResult run = velmo::test::runChild(
            velmo::test::TestEnvironment::binDir() + QStringLiteral("/velmo_widgets_demo"),
            {QStringLiteral("--playctrl"), QStringLiteral("--print-style"), QStringLiteral("--shot"),
             dir.filePath(QStringLiteral("shot.png"))},
            env, 120000); // a bound only: a sanitized child on a busy machine takes long to start
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QRegularExpressionMatch style =
            QRegularExpression(QStringLiteral("style ratio=([\\d.]+) barHeight=(\\d+) playedColor=(#\\w+)"))
                .match(run.out);
        ASSERT_TRUE(style.hasMatch()) << run.out.toStdString();
        EXPECT_EQ(style.captured(1), QString::fromLatin1(c.ratio));
        EXPECT_EQ(style.captured(2).toInt(), c.barHeight);
        EXPECT_EQ(style.captured(3), colour);
    }
}

} // namespace
