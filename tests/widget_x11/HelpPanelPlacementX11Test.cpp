// The permission dialog's help panel, wherever the dialog stands on the screen (its own X server,
// 1920x1080): it shows inside
// the screen's work area, beside or below the link it explains (never over the link, nor over the
// path above the link it explains), and its arrow's tip touches the link's text.
#include "widget/FloatPanel.h"
#include "widget/JuxPermissionDialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cmath>

namespace HelpPanelPlacementX11 {

// How far the arrow's tip may stand from the link: the panel's row that touches it.
constexpr int kTouch = 2;

struct DialogPlace
{
    const char* name;
    // Where the dialog's top-left corner goes, as parts of the room the screen leaves it.
    double x;
    double y;
};

void PrintTo(const DialogPlace& p, std::ostream* out)
{
    *out << p.name;
}

// Where a label's text stands on the screen (its link, its words), not the label's whole width.
QRect textOf(const QLabel* label)
{
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setHtml(label->text());
    const int width = qMin(int(std::ceil(document.idealWidth())), label->contentsRect().width());
    int left = label->contentsRect().left();
    if (label->alignment() & Qt::AlignRight) {
        left = label->contentsRect().right() + 1 - width;
    } else if (label->alignment() & Qt::AlignHCenter) {
        left = label->contentsRect().left() + (label->contentsRect().width() - width) / 2;
    }
    return QRect(label->mapToGlobal(QPoint(left, 0)), QSize(width, label->height()));
}

// Where the panel's arrow tip is on the screen: on its edge facing the widget, as far along as
// the panel aims it (kept clear of the bubble's rounded corners).
QPoint arrowTipOf(const FloatPanel* panel, const QRect& towards)
{
    const QRect outer = panel->geometry();
    const int inset = panel->shadowSize() + panel->borderRadius() + panel->arrowSize() / 2;
    const int offset = panel->chosenArrowOffset();
    if (panel->chosenSide() == FloatPanel::PreferDirectionSide) {
        const int y = qBound(outer.top() + inset, outer.top() + offset, outer.bottom() - inset);
        return QPoint(outer.center().x() > towards.center().x() ? outer.left() : outer.right(), y);
    }
    const int x = qBound(outer.left() + inset, outer.left() + offset, outer.right() - inset);
    return QPoint(x, panel->chosenSide() == FloatPanel::PreferDirectionBelow ? outer.top() : outer.bottom());
}

std::string text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// No window manager: the dialog stands exactly where it is put.
class HelpPanelPlacement : public ::testing::TestWithParam<DialogPlace>
{
};

TEST_P(HelpPanelPlacement, StandsBesideOrBelowTheLinkInsideTheScreen)
{
    JuxPermissionDialog dialog({{1, QChar(0xE6B5), QStringLiteral("Screen Recording"),
                                 QStringLiteral("Lets Velmo capture and record what the screen shows.")},
                                {2, QChar(0xE6B6), QStringLiteral("Microphone"),
                                 QStringLiteral("Lets recordings take your voice along.")}},
                               {1});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Sized for its screen once shown: its size stands still before it is placed.
    QSize sized;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QSize now = dialog.frameGeometry().size();
            const bool still = now == sized;
            sized = now;
            return still;
        },
        10000));
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint corner(work.left() + int((work.width() - dialog.frameGeometry().width()) * GetParam().x),
                        work.top() + int((work.height() - dialog.frameGeometry().height()) * GetParam().y));
    dialog.move(corner);
    // Placed once the window manager has moved it where it was asked to stand.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.frameGeometry().topLeft() == corner; }, 10000))
        << text(dialog.frameGeometry());

    auto* link = dialog.findChild<QLabel*>(QStringLiteral("permissionHelpLink"));
    auto* prefix = dialog.findChild<QLabel*>(QStringLiteral("permissionPathPrefixLabel"));
    auto* name = dialog.findChild<QLabel*>(QStringLiteral("permissionPathPermissionLabel"));
    auto* panel = dialog.findChild<FloatPanel*>(QStringLiteral("permissionHelpPanel"));
    ASSERT_TRUE(link && prefix && name && panel);
    emit link->linkActivated(QStringLiteral("help"));
    QRect placed;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QRect now = panel->isVisible() ? panel->geometry() : QRect();
            const bool still = now.isValid() && now == placed;
            placed = now;
            return still;
        },
        10000));

    const QRect linkText = textOf(link);
    const int s = panel->shadowSize();
    const QRect body = placed.adjusted(s, s, -s, -s);
    SCOPED_TRACE("dialog " + text(dialog.frameGeometry()) + ", link " + text(linkText) + ", panel " + text(placed));
    EXPECT_TRUE(work.contains(placed)) << "outside the work area " << text(work);
    EXPECT_FALSE(body.intersects(linkText)) << "over the link";
    EXPECT_FALSE(body.intersects(textOf(prefix))) << "over the path it explains";
    EXPECT_FALSE(body.intersects(textOf(name))) << "over the permission's name";
    EXPECT_NE(panel->chosenSide(), FloatPanel::PreferDirectionAbove) << "above the link, over what it explains";
    const QPoint tip = arrowTipOf(panel, linkText);
    if (panel->chosenSide() == FloatPanel::PreferDirectionSide) {
        // On the link's row, facing it across no more than the path it explains.
        const QRect explained = linkText | textOf(prefix) | textOf(name);
        EXPECT_GE(tip.y(), linkText.top());
        EXPECT_LE(tip.y(), linkText.bottom());
        const bool right = placed.center().x() > linkText.center().x();
        EXPECT_TRUE(right ? tip.x() > linkText.right() && tip.x() <= explained.right() + kTouch
                          : tip.x() < linkText.left() && tip.x() >= explained.left() - kTouch)
            << "the arrow's tip " << tip.x() << "," << tip.y() << " does not point at the link";
    } else {
        EXPECT_GE(tip.x(), linkText.left());
        EXPECT_LE(tip.x(), linkText.right());
        EXPECT_LE(std::abs(tip.y() - linkText.bottom()), kTouch)
            << "the arrow's tip " << tip.x() << "," << tip.y() << " does not touch the link";
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, HelpPanelPlacement,
                         ::testing::Values(DialogPlace{"Middle", 0.5, 0.5}, DialogPlace{"BottomLeft", 0.0, 1.0},
                                           DialogPlace{"BottomRight", 1.0, 1.0}, DialogPlace{"TopLeft", 0.0, 0.0},
                                           DialogPlace{"TopRight", 1.0, 0.0}),
                         [](const ::testing::TestParamInfo<DialogPlace>& info) { return std::string(info.param.name); });

} // namespace HelpPanelPlacementX11
